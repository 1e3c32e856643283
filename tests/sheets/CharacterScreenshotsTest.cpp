// Pictures of every page of a sample character's sheet, for a person to look
// at: written only when ORVANE_SHOTS names a folder.
#include "CharacterTestData.h"
#include "sheets/Form_LoadCharacter.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QProcess>
#include <gtest/gtest.h>

TEST(CharacterScreenshots, EveryPage)
{
    const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
    const QString sample = qEnvironmentVariable("ORVANE_SAMPLE");
    // Without both variables the test is skipped: it writes pictures for a person to look at and
    // needs a sample program folder.
    if (shots.isEmpty() || sample.isEmpty()) GTEST_SKIP() << "ORVANE_SHOTS and ORVANE_SAMPLE not set";
    plat::ScriptedPrompts prompts;
    TfrmOrvane frm(sample);
    frm.resize(1280, 1000);
    frm.show();
    frm.FormShow();
    // Set before the load dialog and the sheet are built, so both use '.' as the decimal separator
    // whatever the machine's settings.
    plat::setDecimalSeparator(QLatin1Char('.'));
    // The handler shows the load dialog with a character chosen, lets events run so its preview is
    // drawn, saves the picture and cancels. The sheet is then opened directly below.
    prompts.onModal<TfrmLoadCharacter>([&](TfrmLoadCharacter* d) {
        clickItem(d->lstLoadCharacter, "Brom Tallow");
        for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
        QDir().mkpath(shots);
        d->grab().save(shots + QStringLiteral("/load-dialog.png"));
        d->btnLoadCharacterCancel->click();
    });
    frm.cmdLoadCharacter->trigger();
    auto* s = new TfrmCharacter;
    s->AppFolder = frm.Game.AppFolder;
    s->RuleSystem = frm.Game.RuleSystem;
    // ORVANE_CHARACTER chooses the sheet; "Aerin Vell" is used when it is unset.
    s->CharacterName = qEnvironmentVariable("ORVANE_CHARACTER", "Aerin Vell");
    frm.addChild(s);
    s->PreMDI();
    // Messages raised while opening are printed for the person reading the output.
    for (const auto& shown : prompts.shown) std::printf("%s: %s\n", qPrintable(shown.title), qPrintable(shown.text));
    QDir().mkpath(shots);
    for (int i = 0; i < s->tabTabSheet->count(); ++i) {
        s->tabTabSheet->setCurrentIndex(i);
        for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
        s->grab().save(QStringLiteral("%1/page%2.png").arg(shots).arg(i + 1));
        // The main frame is captured once, while the first page is showing.
        if (i == 0) frm.grab().save(QStringLiteral("%1/frame.png").arg(shots));
    }

    // One edit on every page, saved, then the sheet opened again.
    const QList<QPair<const char*, QString>> edits{
        {"edtCharacterDimensions", "1.75 m"},       {"edtCharacterSpecialDefenses", "Hard to surprise"},
        {"edtCharacterSkillNotes05", "practising"}, {"edtCharacterEquipmentArmorNotes02", "newly polished"},
        {"edtCharacterEquipmentOtherNotes01", "new"}, {"edtCharacterEquipmentOtherPossessionsNotes01", "safe"},
        {"edtCharacter1Level16", "1"},              {"edtCharacter5Level01", "1"},
        {"edtCharacterImmortalLevel32", "1"}};
    // Each edit first brings its control's page to the front, so the typing reaches a visible
    // widget.
    for (const auto& [name, text] : edits) {
        QWidget* w = s->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        showPageOf(s, w);
        typeText(w, text);
    }
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage6);
    s->memCharacterHistoryDescription->setFocus();
    // Ctrl+End puts the cursor after the last history line, so Return and the new sentence append
    // a line of their own.
    QTest::keyClick(s->memCharacterHistoryDescription, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(s->memCharacterHistoryDescription, Qt::Key_Return);
    QTest::keyClicks(s->memCharacterHistoryDescription, "Back from the hills after the long winter.");
    // The record as edited, captured before the save, is what reopening must give back.
    const QStringList edited = s->currentRecord().toLines();
    const QString name = s->CharacterName;
    prompts.yes();
    s->btnCharacterOK->click();
    for (const auto& shown : prompts.shown) std::printf("%s: %s\n", qPrintable(shown.title), qPrintable(shown.text));
    // The closed sheet is deleted later; flushing DeferredDelete destroys it before the same
    // character opens again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* again = new TfrmCharacter;
    again->AppFolder = frm.Game.AppFolder;
    again->RuleSystem = frm.Game.RuleSystem;
    again->CharacterName = name;
    frm.addChild(again);
    again->PreMDI();
    EXPECT_EQ(again->currentRecord().toLines(), edited);
    again->tabTabSheet->setCurrentWidget(again->pagCharacterPage6);
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
    // The reopened history page is captured so the appended line can be seen.
    again->grab().save(QStringLiteral("%1/reopened-history.png").arg(shots));
}
