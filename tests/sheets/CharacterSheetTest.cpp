// The character sheet driven as a game master would: opening, pages,
// validation, saving and the play values of a group member.
#include "CharacterTestData.h"
#include "platform/FileFaults.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "sheets/Form_LoadCharacter.h"
#include "sheets/SheetPicture.h"

#include <QFile>
#include <QGroupBox>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// A character whose every line is distinct and valid, with the equipment it names.
cf::CharacterFile richCharacter(SheetApp& app)
{
    cf::CharacterFile f = validCharacter("Aron");
    // next starts at 100 and rises by one per call, so each numeric line gets its own value and a
    // line read into the wrong place shows in the comparison.
    int next = 100;
    auto num = [&] { return QString::number(next++); };
    for (int n : {int(cf::Level), int(cf::Age), int(cf::Weight), int(cf::TotalLife), int(cf::CurrentLife),
                  int(cf::StunDamage), int(cf::Fame), int(cf::Experience), int(cf::NextLevelExperience)})
        f.setLine(n, num());
    for (int n = cf::MovementGround; n <= cf::AimModifier; ++n) f.setLine(n, num());
    f.setLine(cf::MovementWaterClass, "C");
    f.setLine(cf::MovementAirClass, "D");
    f.setLine(cf::Gender, "Female");
    f.setLine(cf::Alignment, "Chaotic good");
    f.setLine(cf::Size, "Large");
    for (int n = cf::BaseArmorClass; n <= cf::ShieldRegeneration; ++n) f.setLine(n, num());
    for (int n = cf::SaveReflex; n <= cf::SaveMagic; ++n) f.setLine(n, num());
    f.setLine(cf::SpecialAttacks, "bites");
    f.setLine(cf::SpecialDefenses, "hides");
    for (int r = 1; r <= 15; ++r) f.setLine(cf::proficiencyLine(r), QStringLiteral("Prof %1").arg(r));
    for (int r = 1; r <= 20; ++r) {
        f.setLine(cf::skillRowLine(r), QStringLiteral("Skill %1").arg(r));
        f.setLine(cf::skillRowLine(r) + 1, num());
        f.setLine(cf::skillRowLine(r) + 2, QStringLiteral("skill note %1").arg(r));
    }
    f.setLine(cf::Languages, "Common, Elvish");
    f.setLine(cf::MaxCarriableWeight, "150.5");
    f.setLine(cf::CarriedWeight, "77.25");  // as stored: shown until an input changes
    for (int n = cf::MovementModifier; n <= cf::EnergyRegeneration; ++n) f.setLine(n, num());
    struct Family {
        const char* folder;
        const char* word;
        int rows;
        int (*line)(int);
        bool inUse;
    };
    // Families with an in-use box start each row with it, so their name is one line further on;
    // wealth and possessions rows start at the name.
    const Family families[] = {{"Armor", "Armor", 14, cf::armorRowLine, true},
                               {"Weapon", "Weapon", 14, cf::weaponRowLine, true},
                               {"Normal", "Wealth", 6, cf::wealthRowLine, false},
                               {"Normal", "Other", 22, cf::otherRowLine, true},
                               {"Construction", "Possession", 20, cf::possessionRowLine, false}};
    for (const Family& fam : families)
        for (int r = 1; r <= fam.rows; ++r) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(fam.word)).arg(r);
            // Each name gets a record in its folder, so the file names only equipment that exists.
            app.item(fam.folder, name);
            const int first = fam.line(r);
            const int nameLine = fam.inUse ? first + 1 : first;
            // Odd rows are in use ("X"), and even rows are not.
            if (fam.inUse) f.setLine(first, r % 2 ? "X" : "");
            f.setLine(nameLine, name);
            f.setLine(nameLine + 1, num());
            f.setLine(nameLine + 2, QStringLiteral("%1 note %2").arg(QLatin1String(fam.word)).arg(r));
        }
    // Each coin has a label line followed by its count, five for coins carried and five for coins
    // not carried.
    for (int k = 1; k <= 5; ++k) {
        f.setLine(cf::carriedCoinLine(k), QStringLiteral("Coin %1").arg(k));
        f.setLine(cf::carriedCoinLine(k) + 1, num());
        f.setLine(cf::uncarriedCoinLine(k), QStringLiteral("Hoard %1").arg(k));
        f.setLine(cf::uncarriedCoinLine(k) + 1, num());
    }
    f.setLine(cf::CoinWeight, "0.25");
    // A derived value stored in the file; it is shown as read when the sheet opens, just like the
    // carried weight.
    f.setLine(cf::ModifiedArmorClass, "-17");
    f.setLine(cf::SpellClass, "Wizard");
    f.setLine(cf::School, "Frost");
    for (int n = cf::QiPoints; n <= cf::PsyonicResistance; ++n) f.setLine(n, num());
    for (int level = 1; level <= 10; ++level)
        for (int r = 1; r <= 16; ++r) {
            f.setLine(cf::spellRowLine(level, r), QStringLiteral("c%1.%2").arg(level).arg(r));
            f.setLine(cf::spellRowLine(level, r) + 1, QStringLiteral("School - Spell %1.%2").arg(level).arg(r));
        }
    for (int r = 1; r <= 32; ++r) {
        f.setLine(cf::immortalRowLine(r), QStringLiteral("i%1").arg(r));
        f.setLine(cf::immortalRowLine(r) + 1, QStringLiteral("Void - Spell %1").arg(r));
    }
    // One list per section, in file order; the empty line in the physical description checks that
    // blank lines survive the trip.
    f.sections = {QStringList{"Tall and lean.", "", "Scar on the chin."}, QStringList{"Prefers the spear."},
                  QStringList{"Speaks with the marsh folk."}, QStringList{"A farm by the river."},
                  QStringList{"Born in the marsh.", "Left at sixteen."}};
    return f;
}

// Marks the sheet changed as a user would who types a letter and takes it back.
void touch(TfrmCharacter* s)
{
    auto* race = ctl(s, "edtCharacterRace");
    race->setFocus();
    // end(false) moves the cursor to the end without selecting, so "x" is appended rather than
    // replacing the race.
    race->end(false);
    QTest::keyClicks(race, "x");
    // Backspace takes the letter back, so the text is as loaded but the sheet still counts as
    // changed; Tab then leaves the field.
    QTest::keyClick(race, Qt::Key_Backspace);
    QTest::keyClick(race, Qt::Key_Tab);
}

} // namespace

TEST(CharacterSheet, OpensFromTheMenuAndClosesUnchangedWithoutAQuestion)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    app.pf.writeBytes("Data/Tavorin/Characters/Aron.jpg", jpegOf(Qt::red));
    app.open<TfrmLoadCharacter>(app.frm->cmdLoadCharacter, [](TfrmLoadCharacter* d) {
        clickItem(d->lstLoadCharacter, "Aron");
        d->btnLoadCharacterOK->click();
    });
    auto* s = app.window<TfrmCharacter>();
    ASSERT_NE(s, nullptr);
    // The title and the read-only name come from the character chosen in the dialog.
    EXPECT_EQ(s->windowTitle(), "CHARACTER - Aron");
    EXPECT_EQ(s->objectName(), "frmCharacter");
    EXPECT_TRUE(s->edtCharacterName->isReadOnly());
    EXPECT_EQ(s->edtCharacterName->text(), "Aron");
    // The picture shown is the one stored beside the record, byte for byte.
    EXPECT_EQ(s->imgCharacter->jpegBytes(), app.pf.bytes("Data/Tavorin/Characters/Aron.jpg"));
    EXPECT_FALSE(s->Changed);
    EXPECT_EQ(s->tabTabSheet->currentWidget(), s->pagCharacterPage1);
    // The load entry is disabled while a sheet is open and comes back when the sheet closes.
    EXPECT_FALSE(app.frm->cmdLoadCharacter->isEnabled());
    EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
    EXPECT_EQ(s->pagCharacterPage1->Color(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(s->GroupBoxes.size(), 21);
    const QStringList before = app.character("Aron");
    // OK on an unchanged sheet closes it without the save question and leaves the file as it was.
    s->btnCharacterOK->click();
    app.settle();
    EXPECT_TRUE(app.windows<TfrmCharacter>().isEmpty());
    EXPECT_TRUE(app.prompts.texts("question").isEmpty());
    EXPECT_EQ(app.character("Aron"), before);
    EXPECT_TRUE(app.frm->cmdLoadCharacter->isEnabled());
}

TEST(CharacterSheet, EveryControlOfTheFileIsOnTheSheet)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    auto* s = app.openSheet("Aron");
    for (int n = 1; n <= 835; ++n) {
        // lineControl(n) must give the widget named controlName(n), and no other child may share
        // that name.
        QWidget* w = s->lineControl(n);
        ASSERT_NE(w, nullptr) << n;
        EXPECT_EQ(w->objectName(), cf::controlName(n)) << n;
        EXPECT_EQ(s->findChildren<QWidget*>(cf::controlName(n)).size(), 1) << n;
    }
}

TEST(CharacterSheet, SavedAndReopenedGivesBackEveryLine)
{
    SheetApp app;
    const cf::CharacterFile rich = richCharacter(app);
    app.writeCharacter(rich);
    auto* s = app.openSheet("Aron");
    // The stored carried weight and armor class are shown as read, not recomputed from the rows.
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "77.25");
    EXPECT_EQ(s->edtCharacterModifiedArmorClass->text(), "-17");
    // touch marks the sheet changed without changing any value, so the saved file must equal the
    // one written.
    touch(s);
    EXPECT_TRUE(s->Changed);
    app.prompts.yes();
    s->btnCharacterOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("message"), QStringList()) << app.prompts.last().toStdString();
    EXPECT_TRUE(app.windows<TfrmCharacter>().isEmpty());
    EXPECT_EQ(app.character("Aron"), rich.toLines());
    // The picture is written beside it: the sheet's own placeholder, since
    // none was chosen; the program's NoImage_Large.jpg only previews in the
    // load dialog.
    EXPECT_EQ(app.pf.bytes("Data/Tavorin/Characters/Aron.jpg"), sheets::placeholderPicture());
    EXPECT_NE(sheets::placeholderPicture(), app.placeholder);

    auto* again = app.openSheet("Aron");
    // Reopening must read back every fixed line and every section as saved.
    EXPECT_EQ(again->currentRecord().toLines(), rich.toLines());
}

TEST(CharacterSheet, AFileThatCannotBeReadLeavesNoSheetOpen)
{
    struct Case {
        const char* what;
        int line;
        QString text;
        QString expect;
    };
    const Case cases[] = {
        {"a coin count that is not a whole number", 262, "many", "Aron.chr, line 262: 'many' is not a valid integer value"},
        {"a file cut short", -1, "", "Aron.chr, line 101: The character file ends before its 835 fixed lines"},
    };
    for (const Case& c : cases) {
        SheetApp app;
        QStringList lines = validCharacter("Aron").toLines();
        if (c.line > 0) lines[c.line - 1] = c.text;
        else lines = lines.mid(0, 100);
        app.write("Characters/Aron.chr", lines);
        // A file that cannot be read leaves no sheet open. The error names the file, and the
        // program is left usable, with the progress window hidden and the load entry enabled.
        app.openSheet("Aron");
        app.settle();
        EXPECT_TRUE(app.windows<TfrmCharacter>().isEmpty()) << c.what;
        ASSERT_EQ(app.prompts.titles("message"), QStringList{"ERROR"}) << c.what;
        EXPECT_TRUE(app.prompts.last().contains(c.expect)) << c.what << app.prompts.last().toStdString();
        EXPECT_TRUE(app.prompts.last().contains("Aron.chr")) << c.what;
        EXPECT_FALSE(app.frm->frmProgressBar->isVisible()) << c.what;
        EXPECT_TRUE(app.frm->cmdLoadCharacter->isEnabled()) << c.what;
    }
}

TEST(CharacterSheet, ValidationShowsTheFirstFailureOnItsPage)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    auto* s = app.openSheet("Aron");
    // Armor row 3: no name, a quantity that is a letter.
    auto* qty = ctl(s, "edtCharacterEquipmentArmorQty03");
    showPageOf(s, qty);
    typeText(qty, "x");
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage1);
    // With the level emptied and the gender typed in lower case, there are three failures on two
    // pages.
    typeText(s->edtCharacterLevel, "");
    typeText(ctl<plat::TComboBox>(s, "cmbCharacterGender"), "male");

    app.prompts.yes();
    // With the save question answered yes, validation stops at the first failure, the level, and
    // shows the page that holds it.
    s->btnCharacterOK->click();
    EXPECT_EQ(app.prompts.texts("message"), QStringList{"Character level must be a round number."});
    EXPECT_EQ(s->tabTabSheet->currentWidget(), s->pagCharacterPage1);
    typeText(s->edtCharacterLevel, "4");

    app.prompts.clear();
    app.prompts.yes();
    s->btnCharacterOK->click();
    // The gender must match an entry of its list, and "male" does not match "Male".
    EXPECT_EQ(app.prompts.texts("message"), QStringList{"Character gender must be a valid value from the selection."});
    typeText(ctl<plat::TComboBox>(s, "cmbCharacterGender"), "Male");

    // A page not shown since opening is filled before the message shows.
    app.item("Armor", "Chain");
    // Every page is marked unfilled and Chain is added after opening, so validation fills page 4.1
    // before reporting there. That is why the armor list then holds Chain.
    s->PageFilled.fill(false);
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage1);
    app.prompts.clear();
    app.prompts.yes();
    s->btnCharacterOK->click();
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList{QString::fromUtf8("Character equipment armor n° 3 quantity must be a round number.")});
    // The failing quantity is on page 4.1, which is brought to the front along with the message.
    EXPECT_EQ(s->tabTabSheet->currentWidget(), s->pagCharacterPage41);
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentArmor01")->Items(), QStringList{"Chain"});
    EXPECT_EQ(app.windows<TfrmCharacter>().size(), 1);
    EXPECT_TRUE(s->Changed);

    // No closes without checking or saving.
    const QStringList before = app.character("Aron");
    // Answering no closes the changed sheet without validating and without writing.
    app.prompts.no();
    s->btnCharacterOK->click();
    app.settle();
    EXPECT_TRUE(app.windows<TfrmCharacter>().isEmpty());
    EXPECT_EQ(app.character("Aron"), before);
}

TEST(CharacterSheet, CancelClosesAtOnceWithoutSaving)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    auto* s = app.openSheet("Aron");
    const QStringList before = app.character("Aron");
    typeText(ctl(s, "edtCharacterRace"), "Elf");
    // Cancel asks nothing even with an edit pending, and the file stays unchanged.
    s->btnCharacterCancel->click();
    app.settle();
    EXPECT_TRUE(app.windows<TfrmCharacter>().isEmpty());
    EXPECT_TRUE(app.prompts.shown.isEmpty());
    EXPECT_EQ(app.character("Aron"), before);
}

TEST(CharacterSheet, ASaveNeverReplacesAnotherCharacter)
{
    SheetApp app;
    // Aron's file names Bela in its first line, and Bela has a file of her own.
    app.write("Characters/Aron.chr", validCharacter("Bela").toLines());
    cf::CharacterFile bela = validCharacter("Bela");
    bela.setLine(cf::Race, "Dwarf");
    app.writeCharacter(bela);
    auto* s = app.openSheet("Aron");
    touch(s);
    app.prompts.yes();
    // The save goes to the name in the first line. Because Bela.chr exists, the save is refused,
    // the sheet stays open, and neither Bela's record nor a picture is written.
    s->btnCharacterOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("message"), QStringList{"A character named \"Bela\" already exists."});
    EXPECT_EQ(app.windows<TfrmCharacter>().size(), 1);
    EXPECT_EQ(app.character("Bela"), bela.toLines());
    EXPECT_FALSE(app.exists("Characters/Bela.jpg"));

    // The same file named in another letter case is the opened file.
    s->btnCharacterCancel->click();
    // Cato.chr holds "cato" in its first line; names that differ only in letter case are no clash.
    app.write("Characters/Cato.chr", validCharacter("cato").toLines());
    s = app.openSheet("Cato");
    typeText(ctl(s, "edtCharacterRace"), "Orc");
    app.prompts.clear();
    app.prompts.yes();
    s->btnCharacterOK->click();
    app.settle();
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    // Only cato.chr is left: the save is written under the first line's name, and no Cato.chr
    // remains beside it.
    const QStringList files = QDir(app.pf.file("Data/Tavorin/Characters")).entryList({"*.chr"}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"Aron.chr", "Bela.chr", "cato.chr"}));
    // value(cf::Race - 1) reads the race, since fixed lines count from 1 and the list counts from
    // 0.
    EXPECT_EQ(app.read("Characters/cato.chr").value(cf::Race - 1), "Orc");
}

TEST(CharacterSheet, ANameWithAFullStopIsSavedUnderThatName)
{
    // The name is the file's and cannot be typed over: the name rule is for
    // names that would make a new file, not for the one opened.
    SheetApp app;
    app.writeCharacter(validCharacter("Dr. Aron"));
    app.open<TfrmLoadCharacter>(app.frm->cmdLoadCharacter, [](TfrmLoadCharacter* d) {
        clickItem(d->lstLoadCharacter, "Dr. Aron");
        QTest::mouseClick(d->btnLoadCharacterOK, Qt::LeftButton);
    });
    auto* s = app.window<TfrmCharacter>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->edtCharacterName->isReadOnly());
    typeText(ctl(s, "edtCharacterRace"), "Elf");
    app.prompts.yes();
    QTest::mouseClick(s->btnCharacterOK, Qt::LeftButton);
    app.settle();
    EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
    EXPECT_TRUE(app.windows<TfrmCharacter>().isEmpty());
    // The record is written back to Dr. Aron.chr with the new race.
    EXPECT_EQ(app.character("Dr. Aron").value(cf::Race - 1), "Elf");

    // A first line that names another file is held to the rule.
    app.write("Characters/Bela.chr", validCharacter("Bela.Two").toLines());
    s = app.openSheet("Bela");
    typeText(ctl(s, "edtCharacterRace"), "Elf");
    app.prompts.clear();
    app.prompts.yes();
    QTest::mouseClick(s->btnCharacterOK, Qt::LeftButton);
    // "Bela.Two" holds a full stop, which is refused here because it is not the opened file's
    // name; no such file is created.
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList{"Character name must not contain the following characters: \\ / : * ? \" < > | ."});
    EXPECT_FALSE(app.exists("Characters/Bela.Two.chr"));
}

TEST(CharacterSheet, AFailedWriteIsReportedAndTheSheetStaysOpen)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    // A folder where the picture goes: nothing can be written.
    app.pf.mkdir("Data/Tavorin/Characters/Aron.jpg");
    auto* s = app.openSheet("Aron");
    const QStringList before = app.character("Aron");
    typeText(ctl(s, "edtCharacterRace"), "Elf");
    app.prompts.yes();
    s->btnCharacterOK->click();
    app.settle();
    // The error names the picture file, with the reason following "could not be written: ".
    ASSERT_EQ(app.prompts.titles("message"), QStringList{"ERROR"});
    EXPECT_TRUE(app.prompts.last().contains("could not be written: ")) << app.prompts.last().toStdString();
    EXPECT_TRUE(app.prompts.last().contains("Aron.jpg"));
    EXPECT_EQ(app.windows<TfrmCharacter>().size(), 1);
    EXPECT_EQ(ctl(s, "edtCharacterRace")->text(), "Elf");
    EXPECT_TRUE(s->Changed);
    // The record is not written either when its picture cannot be, and the sheet keeps the edit
    // and its changed flag so it can be saved again.
    EXPECT_EQ(app.character("Aron"), before);
}

TEST(CharacterSheet, DescriptionsAreSavedAsTheirLogicalLinesAndMarkersRefused)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    auto* s = app.openSheet("Aron");
    // Six sentences joined make one long line, and trimmed drops the final blank. However the memo
    // wraps it on screen, it must be saved as a single line.
    const QString paragraph = QString("The old ranger walks the marsh roads every night. ").repeated(6).trimmed();
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage6);
    s->memCharacterHistoryDescription->setFocus();
    QTest::keyClicks(s->memCharacterHistoryDescription, paragraph);
    QTest::keyClick(s->memCharacterHistoryDescription, Qt::Key_Return);
    // A line equal to a marker is typed as the history's second line, and saving is refused.
    QTest::keyClicks(s->memCharacterHistoryDescription, "##CULTURE_DESCRIPTION##");
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage1);

    app.prompts.yes();
    s->btnCharacterOK->click();
    // The refusal names the section and the marker, and page 6, which holds the history, is
    // brought to the front.
    ASSERT_EQ(app.prompts.texts("message").size(), 1);
    EXPECT_TRUE(app.prompts.last().contains("history")) << app.prompts.last().toStdString();
    EXPECT_TRUE(app.prompts.last().contains("##CULTURE_DESCRIPTION##"));
    EXPECT_EQ(s->tabTabSheet->currentWidget(), s->pagCharacterPage6);
    EXPECT_EQ(app.windows<TfrmCharacter>().size(), 1);

    // Backspace removes the last '#', so the line no longer equals a marker and the save goes
    // through.
    QTest::keyClick(s->memCharacterHistoryDescription, Qt::Key_Backspace);
    app.prompts.clear();
    app.prompts.yes();
    s->btnCharacterOK->click();
    app.settle();
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    const QStringList saved = app.character("Aron");
    // The history is the last section, so everything after its marker is exactly the two lines
    // typed.
    EXPECT_EQ(saved.mid(saved.indexOf("##HISTORY_DESCRIPTION##") + 1),
              QStringList({paragraph, "##CULTURE_DESCRIPTION#"}));
}

TEST(CharacterSheet, PlayValuesComeFromTheLastMemberOfTheSameName)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    app.writeCharacter(validCharacter("Bela"));
    // Every member gets the same play values apart from current life, so the life shown tells
    // which member was used.
    auto member = [](const char* kind, const char* name, int life) {
        GroupMember m;
        m.Kind = kind;
        m.Name = name;
        m.Level = 5;
        m.Experience = 9000;
        m.NextLevelExperience = 12000;
        m.TotalLife = 30;
        m.CurrentLife = life;
        m.Stun = 2;
        m.InitiativeModifier = -1;
        m.TotalShield = 4;
        m.CurrentShield = 3;
        return m;
    };
    Group first = newGroup("Wardens"), second = newGroup("Patrol");
    first.Members << member("Character", "Aron", 11);
    // The second group's first Aron has life 17. A Creature named Aron and a Character named
    // "aron" come later and are passed over, so only a Character of exactly that name counts.
    second.Members << member("Character", "Aron", 17) << member("Creature", "Aron", 1) << member("Character", "aron", 2);
    app.frm->Game.LoadedGroups << first << second;

    auto* s = app.openSheet("Aron");
    const QList<QPair<const char*, QString>> expected{
        {"edtCharacterLevel", "5"},         {"edtCharacterExperience", "9000"},
        {"edtCharacterNextLevelExperience", "12000"}, {"edtCharacterTotalLife", "30"},
        {"edtCharacterCurrentLife", "17"},  {"edtCharacterStunDamage", "2"},
        {"edtCharacterInitiativeModifier", "-1"}, {"edtCharacterTotalShieldPoints", "4"},
        {"edtCharacterCurrentShieldPoints", "3"}};
    // Life 17 rather than the first group's 11 shows that the last matching member, across groups
    // in order, is the one used.
    for (const auto& [name, value] : expected) EXPECT_EQ(ctl(s, name)->text(), value) << name;
    // Filling in play values marks the sheet changed, so OK asks the save question.
    EXPECT_TRUE(s->Changed);
    app.prompts.yes();
    s->btnCharacterOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("question"), QStringList{"The character has changed. Would you like to save it?"});
    EXPECT_EQ(app.character("Aron").value(cf::CurrentLife - 1), "17");
    // The group member still holds 17, the value the sheet took from it and saved.
    EXPECT_EQ(app.frm->Game.LoadedGroups[1].Members[0].CurrentLife, 17);

    // A character of no loaded group opens unchanged.
    auto* bela = app.openSheet("Bela");
    // With no member of that name in any loaded group, nothing is filled in and the sheet stays
    // unchanged.
    EXPECT_FALSE(bela->Changed);
}

TEST(CharacterSheet, EachSheetKeepsItsOwnFlags)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    app.writeCharacter(validCharacter("Bela"));
    auto* aron = app.openSheet("Aron");
    auto* bela = app.openSheet("Bela");
    typeText(ctl(aron, "edtCharacterRace"), "Elf");
    EXPECT_TRUE(aron->Changed);
    EXPECT_FALSE(bela->Changed);
    aron->tabTabSheet->setCurrentWidget(aron->pagCharacterPage2);
    // Showing page 2 fills it for Aron's sheet only; each sheet keeps its own PageFilled flags.
    EXPECT_TRUE(aron->PageFilled[TfrmCharacter::Page2]);
    EXPECT_FALSE(bela->PageFilled[TfrmCharacter::Page2]);
    // The menu entry comes back only when the last sheet closes.
    bela->btnCharacterCancel->click();
    app.settle();
    // Closing one of two sheets leaves the load entry disabled.
    EXPECT_FALSE(app.frm->cmdLoadCharacter->isEnabled());
    aron->btnCharacterCancel->click();
    app.settle();
    EXPECT_TRUE(app.frm->cmdLoadCharacter->isEnabled());
}

TEST(CharacterSheet, PagesFillTheirListsOnceWhenFirstShown)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    app.item("Weapon", "Bow");
    app.item("Weapon", "axe");
    app.item("Armor", "Shield");
    app.item("Armor", "Bow");
    app.item("Transport", "Cart");
    app.write("Skills/Rope Work.ski", {"Rope Work"});
    auto* s = app.openSheet("Aron");
    auto* prof = ctl<plat::TComboBox>(s, "cmbCharacterWeaponProficiency15");
    // Lists stay empty until their page is first shown.
    EXPECT_TRUE(prof->Items().isEmpty());
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage2);
    // Only weapons are listed, sorted without regard to case, so "axe" comes before "Bow".
    EXPECT_EQ(prof->Items(), QStringList({"axe", "Bow"}));
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage1);
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage2);
    // A second showing does not fill the list again, so no name is doubled.
    EXPECT_EQ(prof->Items(), QStringList({"axe", "Bow"}));
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage3);
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterSkill20")->Items(), QStringList{"Rope Work"});
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage41);
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentWeapon14")->Items(), QStringList({"axe", "Bow"}));
    // Armor names come from the Armor folder only, even though Bow is also a weapon.
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentArmor01")->Items(), QStringList({"Bow", "Shield"}));
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage43);
    // Armor names first, then weapons, normal, transport and construction; a name in two folders stands twice.
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentOtherPossessions20")->Items(),
              QStringList({"Bow", "Shield", "axe", "Bow", "Cart"}));
    EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
    EXPECT_TRUE(s->tabTabSheet->isVisibleTo(s));
    // Showing a page changes nothing the user sees in the rows.
    EXPECT_FALSE(s->Changed);
}

TEST(CharacterSheet, TheProgressWindowCountsFromOneByRowsOrSpellLevels)
{
    // Each page's first showing counts its rows, the spell pages their levels.
    struct Case {
        const char* page;  // empty for the opening itself
        int steps;
    } cases[] = {{"", 3},     {"pagCharacterPage2", 15},  {"pagCharacterPage3", 20},  {"pagCharacterPage41", 28},
                 {"pagCharacterPage42", 28}, {"pagCharacterPage43", 20}, {"pagCharacterPage51", 4},
                 {"pagCharacterPage52", 4},  {"pagCharacterPage53", 3}};
    // Opening counts 3 steps. The row pages count rows: 15 proficiencies; 20 skills; 14 armor + 14
    // weapons = 28; 6 wealth + 22 other = 28; and 20 possessions. The spell pages count levels: 4,
    // 4 and 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        SheetApp app;
        app.writeCharacter(validCharacter("Aron"));
        auto* s = app.openSheet("Aron");
        ASSERT_EQ(app.windows<TfrmCharacter>().size(), 1);
        if (*c.page) {
            QTabBar* tabs = s->tabTabSheet->tabBar();
            const int index = s->tabTabSheet->indexOf(ctl<QWidget>(s, c.page));
            // The tab is clicked on the tab bar rather than set in code, so the page is reached as
            // a user reaches it.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
            ASSERT_EQ(s->tabTabSheet->currentIndex(), index);
        }
        const QProgressBar* bar = app.frm->frmProgressBar->barProgress;
        // The bar runs from 1 to the step count, ends full, and is hidden once the work is done.
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->maximum(), c.steps);
        EXPECT_EQ(bar->value(), c.steps);
        EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
    }
    // The refresh of the spell lists counts the four levels of page 5.1.
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    auto* s = app.openSheet("Aron");
    QTest::mouseClick(s->btnCharacterRefreshSpellList, Qt::LeftButton);
    const QProgressBar* bar = app.frm->frmProgressBar->barProgress;
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 4);
    EXPECT_EQ(bar->value(), 4);
}

TEST(CharacterSheet, RefreshFillsTheSpellListsOfTheChosenClass)
{
    SheetApp app;
    cf::CharacterFile f = validCharacter("Aron");
    f.setLine(cf::SpellClass, "Wizard");
    f.setLine(cf::spellRowLine(3, 9) + 1, "Old - Forgotten");
    app.writeCharacter(f);
    app.write("Spells/Wizard/03/Evocation - Fireball.spe", {"Wizard"});
    app.write("Spells/Wizard/06/Frost - Rime.spe", {"Wizard"});
    app.write("Spells/Druid/03/Earth - Stone Grip.spe", {"Druid"});
    app.write("Spells/Druid/06/Air - Calm Wind.spe", {"Druid"});
    auto* s = app.openSheet("Aron");
    // The class list holds the Spells subfolders, sorted.
    EXPECT_EQ(s->cmbCharacterClass->Items(), QStringList({"Druid", "Wizard"}));
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage51);
    auto* row = ctl<plat::TComboBox>(s, "cmbCharacter3Level09");
    EXPECT_EQ(row->Items(), QStringList{"Evocation - Fireball"});
    // A name with no spell file stays in the row even though the list does not hold it.
    EXPECT_EQ(row->Text(), "Old - Forgotten");
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage52);
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacter6Level01")->Items(), QStringList{"Frost - Rime"});

    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage51);
    pick(s->cmbCharacterClass, "Druid");
    // Refresh is pressed twice to show that the lists are replaced, not appended to.
    s->btnCharacterRefreshSpellList->click();
    s->btnCharacterRefreshSpellList->click();
    EXPECT_EQ(row->Items(), QStringList{"Earth - Stone Grip"});
    EXPECT_EQ(row->Text(), "Old - Forgotten");
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage52);
    // After the refresh, page 5.2 also lists the Druid spells.
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacter6Level01")->Items(), QStringList{"Air - Calm Wind"});

    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage51);
    typeText(s->cmbCharacterClass, "Bard");
    s->btnCharacterRefreshSpellList->click();
    // A class with no spells gives a warning, and the lists keep what they had.
    EXPECT_EQ(app.prompts.texts("message"), QStringList{"There are no spells for the specified class."});
    EXPECT_EQ(app.prompts.titles("message"), QStringList{"WARNING"});
    EXPECT_EQ(row->Items(), QStringList{"Earth - Stone Grip"});
}

TEST(CharacterSheet, APortraitThatCannotBeReadIsReportedAndKeptUntilANewOneIsChosen)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    // A 14-byte file that cannot be read as a picture.
    const QByteArray damaged("\xFF\xD8\xFF\xE0 cut short", 14);
    app.pf.writeBytes("Data/Tavorin/Characters/Aron.jpg", damaged);
    app.pf.writeBytes("portrait.jpg", jpegOf(Qt::red));

    auto* s = app.openSheet("Aron");
    ASSERT_EQ(app.windows<TfrmCharacter>().size(), 1);
    // The sheet still opens: the error names Aron.jpg, the placeholder is shown, and the sheet is
    // not marked changed.
    ASSERT_EQ(app.prompts.titles("message"), QStringList{"ERROR"});
    EXPECT_TRUE(app.prompts.last().contains("Aron.jpg")) << app.prompts.last().toStdString();
    EXPECT_EQ(s->imgCharacter->jpegBytes(), sheets::placeholderPicture());
    EXPECT_FALSE(s->Changed);

    // Saved without a new picture: the damaged file stays as it was.
    typeText(ctl(s, "edtCharacterRace"), "Elf");
    app.prompts.yes();
    s->btnCharacterOK->click();
    app.settle();
    EXPECT_TRUE(app.windows<TfrmCharacter>().isEmpty());
    EXPECT_EQ(app.character("Aron").value(cf::Race - 1), "Elf");
    // Without a new picture, the unreadable file is not overwritten with the placeholder.
    EXPECT_EQ(app.pf.bytes("Data/Tavorin/Characters/Aron.jpg"), damaged);

    // A picture the user chooses replaces it.
    app.prompts.clear();
    s = app.openSheet("Aron");
    app.prompts.pictures << app.pf.file("portrait.jpg");
    QTest::mouseDClick(s->imgCharacter, Qt::LeftButton);
    EXPECT_TRUE(s->Changed);
    app.prompts.yes();
    s->btnCharacterOK->click();
    app.settle();
    // The one message is from the second opening; the save itself reports nothing.
    EXPECT_EQ(app.prompts.texts("message").size(), 1);  // the one of opening
    EXPECT_EQ(app.pf.bytes("Data/Tavorin/Characters/Aron.jpg"), jpegOf(Qt::red));
}

TEST(CharacterSheet, ASaveThatFailsReplacesNeitherTheRecordNorItsPicture)
{
    struct Case {
        const char* what;
        const char* folderAt;  // a folder stands here (empty: none)
        bool lockRecord;       // the record is held by another program
        const char* failedFile;
        QString reason;
    };
    const Case cases[] = {
        {"a folder where the picture goes", "Aron.jpg", false, "Aron.jpg", plat::folderInTheWayReason()},
        {"a folder where the record goes", "Aron.chr", false, "Aron.chr", plat::folderInTheWayReason()},
        {"a record that cannot be replaced", "", true, "Aron.chr", plat::FileResult::failedWith(EACCES).reason()},
    };
    for (const Case& c : cases) {
        SheetApp app;
        const QString folder = QStringLiteral("Data/Tavorin/Characters/");
        // With a folder in place of Aron.chr, the sheet is opened from a copy
        // whose first line names Aron: the save goes to Aron's files.
        app.write("Characters/Aron Copy.chr", validCharacter("Aron").toLines());
        app.pf.writeBytes(folder + "Aron Copy.jpg", jpegOf(Qt::red));
        app.pf.writeBytes(folder + "Aron.jpg", jpegOf(Qt::blue));
        const bool recordInTheWay = QLatin1String(c.folderAt) == QLatin1String("Aron.chr");
        if (recordInTheWay) app.pf.mkdir(folder + c.folderAt);
        else app.writeCharacter(validCharacter("Aron"));
        if (QLatin1String(c.folderAt) == QLatin1String("Aron.jpg")) {
            // The picture written above is removed first, so a folder can take its name.
            QFile::remove(app.pf.file(folder + c.folderAt));
            app.pf.mkdir(folder + c.folderAt);
        }
        // Bytes captured before the save; every case must leave both files exactly so.
        const QByteArray record = app.pf.bytes(folder + "Aron.chr");
        const QByteArray picture = app.pf.bytes(folder + "Aron.jpg");
        plat::FileFaults faults;
        // The locked record is expected to fail with the reason that EACCES gives.
        if (c.lockRecord) faults.lock(app.pf.file(folder + "Aron.chr"));

        // With a folder in Aron.chr's place, the copy is opened instead; its first line still
        // sends the save to Aron's files.
        auto* s = app.openSheet(recordInTheWay ? "Aron Copy" : "Aron");
        typeText(ctl(s, "edtCharacterRace"), "Elf");
        app.prompts.yes();
        s->btnCharacterOK->click();
        app.settle();
        ASSERT_EQ(app.prompts.titles("message"), QStringList{"ERROR"}) << c.what;
        EXPECT_TRUE(app.prompts.last().contains(QLatin1String(c.failedFile))) << c.what << app.prompts.last().toStdString();
        EXPECT_TRUE(app.prompts.last().contains(c.reason)) << c.what << app.prompts.last().toStdString();
        EXPECT_EQ(app.windows<TfrmCharacter>().size(), 1) << c.what;
        EXPECT_TRUE(s->Changed) << c.what;
        // Neither file changes, whichever of the two could not be written.
        EXPECT_EQ(app.pf.bytes(folder + "Aron.chr"), record) << c.what;
        EXPECT_EQ(app.pf.bytes(folder + "Aron.jpg"), picture) << c.what;
    }
}

TEST(CharacterSheet, NameListsAreSortedWithoutTheirExtension)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    // "Rope Ladder.equ" sorts before "Rope.equ"; the names sort the other way.
    app.item("Normal", "Rope Ladder");
    app.item("Normal", "Rope");
    app.item("Weapon", "Spear Thrower");
    app.item("Weapon", "Spear");
    auto* s = app.openSheet("Aron");
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage2);
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterWeaponProficiency01")->Items(),
              QStringList({"Spear", "Spear Thrower"}));
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage42);
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentWealth01")->Items(), QStringList({"Rope", "Rope Ladder"}));
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentOther22")->Items(), QStringList({"Rope", "Rope Ladder"}));
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage43);
    // There are no armor items here, so the possessions list shows the weapons first and then the
    // normal items, each group sorted.
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentOtherPossessions01")->Items(),
              QStringList({"Spear", "Spear Thrower", "Rope", "Rope Ladder"}));
}
