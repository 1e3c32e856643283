// The four record sheets as a user meets them in the sample campaign: on
// every page, every caption shows whole inside the sheet and covers no other
// control.
#include "readers/RunningGame.h"
#include "sheets/Form_LoadCharacter.h"
#include "sheets/Form_LoadCreature.h"
#include "support/CaptionFit.h"
#include "tools/SampleProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QTabWidget>

// Runs once per rule system, each time on a fresh sample folder. It opens the first creature
// record and the first character record through their load dialogs and reports every caption fault
// on every tab page of each sheet.
TEST(SampleSheets, EveryPageOfEverySheetShowsItsCaptionsWhole)
{
    for (const QString& system : {QStringLiteral("Tavorin"), QStringLiteral("GURPS")}) {
        // A new running game for each rule system, so the folder, the configuration and the open
        // forms of the first pass do not carry into the second.
        RunningGame app;
        writeSampleFolder(app.pf);
        // Written after the sample folder and before start, so the program starts in the rule
        // system under test.
        app.pf.write("Utilities/Config.sys", {"RULE SYSTEM=" + system});
        app.start();
        // A large main window, so caption faults come from the sheet's own layout rather than from
        // a cramped frame.
        app.frm->resize(1900, 1300);
        app.frm->show();
        // Every page of the sheet brought forward, as a click on its tab does.
        auto checkPages = [&](const QString& sheetName) {
            plat::TMdiChild* sheet = app.frm->findChildForm(sheetName);
            // When the sheet did not open, the message adds the last prompt the program showed,
            // which usually says why.
            ASSERT_NE(sheet, nullptr) << sheetName.toStdString() << ": " << app.prompts.last().toStdString();
            for (QTabWidget* tabs : sheet->findChildren<QTabWidget*>())
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    // Lets the newly shown page lay out its controls before the captions are
                    // measured.
                    QCoreApplication::processEvents();
                    // Each fault becomes its own failure, naming the sheet and the tab page, so
                    // one run lists them all.
                    for (const QString& fault : captionfit::faults(sheet))
                        ADD_FAILURE() << sheetName.toStdString() << ", page \"" << tabs->tabText(i).toStdString()
                                      << "\": " << fault.toStdString();
                }
            sheet->Close();
            // Deletes the closed sheet now instead of on a later pass of the event loop, so it is
            // gone before the next sheet opens.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        const bool gurps = system == QLatin1String("GURPS");
        auto first = [&](const QString& folder, const QString& mask) {
            // The first file in the folder listing, with its four-character extension cut off:
            // "Orc.mon" gives "Orc", the name the load dialog lists.
            return QDir(app.pf.file("Data/" + system + "/" + folder)).entryList({mask}, QDir::Files).value(0).chopped(4);
        };
        // The choice is arranged before the trigger, because the load dialog opens from that
        // trigger.
        app.choose(&TfrmLoadCreature::lstLoadCreature, &TfrmLoadCreature::btnLoadCreatureOK, first("Creatures", "*.mon"));
        app.frm->cmdLoadCreature->trigger();
        // A GURPS record opens in a form of its own, so the form name looked up depends on the
        // rule system.
        checkPages(gurps ? "frmGURPSCreature" : "frmCreature");
        app.choose(&TfrmLoadCharacter::lstLoadCharacter, &TfrmLoadCharacter::btnLoadCharacterOK,
                   first("Characters", "*.chr"));
        app.frm->cmdLoadCharacter->trigger();
        checkPages(gurps ? "frmGURPSCharacter" : "frmCharacter");
    }
}
