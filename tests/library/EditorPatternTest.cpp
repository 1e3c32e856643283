/*
 * Checks the record-file helpers of the library without opening an editor. Each file layout must
 * read and write back the same lines. The name rule must accept and refuse the right characters.
 * Record names must come from a folder's files, and the skill load dialog must list them in name
 * order. An advantage rename must write the new file before it removes the old one. Each test
 * builds its files in its own ProgramFolder, so no state is shared between tests.
 */
#include "library/AdvantageFile.h"
#include "library/EditorPattern.h"
#include "library/GURPSSkillFile.h"
#include "library/GURPSSpellFile.h"
#include "library/RuleDocumentFile.h"
#include "library/Form_LoadSkill.h"
#include "library/SkillFile.h"
#include "platform/ScriptedPrompts.h"
#include "support/Fixture.h"

#include <functional>
#include <gtest/gtest.h>

TEST(RecordFiles, EveryLayoutGivesBackEveryLine)
{
    // Each case pairs a layout's sample lines with a lambda that reads them and writes them back,
    // so one loop can check all five layouts.
    struct Case {
        const char* layout;
        QStringList lines;
        std::function<QStringList(const plat::TextLines&)> roundTrip;
    };
    const QList<Case> cases{
        {"skill", {"Riding", "3", "Travel", "Dexterity", "Line one", "", "Line three"},
         [](const plat::TextLines& l) { return SkillFile::read(l).write(); }},
        {"GURPS skill", {"Riding", "Dexterity", "Average", "Notes", "Text"},
         [](const plat::TextLines& l) { return GURPSSkillFile::read(l).write(); }},
        {"GURPS spell", {"Hedge", "Fire", "Spark", "1", "1 sec", "10 m", "one", "instant", "A", "B"},
         [](const plat::TextLines& l) { return GURPSSpellFile::read(l).write(); }},
        {"advantage", {"Wealth", "10", "Social", "Rich.", "Very."},
         [](const plat::TextLines& l) { return AdvantageFile::read(l).write(); }},
        {"rule document", {"Dragons", "#TABLE", "#DESCRIPTION", "a | b", "", "c | d"},
         [](const plat::TextLines& l) { return RuleDocumentFile::read(l).write(); }},
    };
    for (const Case& c : cases) {
        // The layout name is attached to any failure, since every case shares the single EXPECT
        // below.
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(c.roundTrip(plat::TextLines(c.lines)), c.lines);
    }
    // Short files read missing values as empty and write every fixed line.
    EXPECT_EQ(SkillFile::read(plat::TextLines({"Riding", "3"})).write(), QStringList({"Riding", "3", "", ""}));
    // A one-line rule document comes back with an empty second line and the "#DESCRIPTION" marker.
    // The full case above carries "#TABLE" in that second place.
    EXPECT_EQ(RuleDocumentFile::read(plat::TextLines({"Odd"})).write(), QStringList({"Odd", "", "#DESCRIPTION"}));
}

TEST(RecordFiles, NameRule)
{
    // The empty name passes NameValidity, yet usableName refuses it below, so the two checks
    // disagree on empty input. The hyphen and the apostrophe pass by default.
    for (const char* ok : {"", "Sword Craft", "Fire-Water", "Ogre's Club"}) EXPECT_TRUE(lib::NameValidity(ok)) << ok;
    for (const char* bad : {"a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a.b"})
        EXPECT_FALSE(lib::NameValidity(bad)) << bad;
    // A true second argument adds the hyphen to the refused characters. "Fire-Water" passes above
    // but fails here, and the message below ends with "-" in that mode.
    EXPECT_FALSE(lib::NameValidity("Fire-Water", true));
    EXPECT_FALSE(lib::usableName(""));
    EXPECT_EQ(lib::nameRuleMessage("Spell school", true),
              "Spell school must not contain the following characters: \\ / : * ? \" < > | . -");
}

TEST(RecordFiles, RecordNamesDropTheExtensionAtItsFirstPlace)
{
    ProgramFolder pf;
    pf.write("Skills/b.ski", {"b"});
    pf.write("Skills/A.ski", {"A"});
    pf.write("Skills/x.ski.ski", {"x"});
    pf.write("Skills/readme.txt", {"no"});
    // Only ".ski" files count, and "readme.txt" is skipped. Removing the first ".ski" from
    // "x.ski.ski" leaves "x.ski". A folder that does not exist gives an empty list rather than a
    // failure.
    EXPECT_EQ(lib::recordNames(pf.file("Skills"), ".ski"), QStringList({"A", "b", "x.ski"}));
    EXPECT_TRUE(lib::recordNames(pf.file("Missing"), ".ski").isEmpty());
}

TEST(RecordFiles, LoadDialogListsRecordsInNameOrder)
{
    ProgramFolder pf;
    // As file names "a b.ski" sorts before "a.ski" and "c-d.ski" before
    // "C.ski"; without the extension the order turns.
    for (const char* name : {"a b", "a", "B", "c-d", "C"})
        pf.write(QString("Data/Tavorin/Skills/%1.ski").arg(name), {name});
    plat::ScriptedPrompts prompts;
    // The dialog lists Data/<RuleSystem>/Skills under AppFolder; the files above were written to
    // that path.
    TfrmLoadSkill dlg;
    dlg.AppFolder = pf.root();
    dlg.RuleSystem = "Tavorin";
    // The callback is registered before ShowModal, so it runs while the dialog is modal. It checks
    // the list and then cancels, which lets ShowModal return.
    prompts.onModal<TfrmLoadSkill>([](TfrmLoadSkill* d) {
        // Letter case does not decide this order: "B" falls between "a b" and "C". A name that is
        // a prefix of another comes first, as "a" does before "a b".
        EXPECT_EQ(d->lstLoadSkill->Items(), QStringList({"a", "a b", "B", "C", "c-d"}));
        EXPECT_EQ(d->lstLoadSkill->ItemIndex(), 0);
        EXPECT_TRUE(d->lstLoadSkill->uniformItemSizes());
        d->btnLoadSkillCancel->click();
    });
    dlg.ShowModal();
    // Shown again, the list is rebuilt, not added to.
    prompts.onModal<TfrmLoadSkill>([](TfrmLoadSkill* d) {
        // Five entries, not ten, show that the second ShowModal clears the list before it fills it
        // again.
        EXPECT_EQ(d->lstLoadSkill->count(), 5);
        d->btnLoadSkillCancel->click();
    });
    dlg.ShowModal();
    // This confirms that ScriptedPrompts recorded no unanswered prompt over both showings.
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST(RecordFiles, RenameWritesFirstThenDeletes)
{
    ProgramFolder pf;
    pf.write("Advantages/Old.adv", {"Old", "3", "Mental", "Text"});
    // The third argument becomes the new file's first line, and the rest of the lines are copied
    // unchanged.
    EXPECT_TRUE(renameAdvantageFile(pf.file("Advantages/Old.adv"), pf.file("Advantages/New.adv"), "New"));
    EXPECT_FALSE(pf.exists("Advantages/Old.adv"));
    EXPECT_EQ(pf.read("Advantages/New.adv"), QStringList({"New", "3", "Mental", "Text"}));
    // A target that cannot be written keeps the old file.
    pf.mkdir("Advantages/Blocked.adv");
    // A folder at the target path makes the write fail. The call then returns false and leaves
    // New.adv in place, which shows that the old file is removed only after a successful write.
    EXPECT_FALSE(renameAdvantageFile(pf.file("Advantages/New.adv"), pf.file("Advantages/Blocked.adv"), "Blocked"));
    EXPECT_TRUE(pf.exists("Advantages/New.adv"));
}
