// Pictures of every page of a sample character's sheet, for a person to look
// at: written only when ORVANE_SHOTS names a folder.
#include "CharacterTestData.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QProcess>
#include <gtest/gtest.h>

TEST(CharacterScreenshots, EveryPage)
{
    const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
    const QString sample = qEnvironmentVariable("ORVANE_SAMPLE");
    if (shots.isEmpty() || sample.isEmpty()) GTEST_SKIP() << "ORVANE_SHOTS and ORVANE_SAMPLE not set";
    plat::ScriptedPrompts prompts;
    TfrmOrvane frm(sample);
    frm.resize(1280, 1000);
    frm.show();
    frm.FormShow();
    auto* s = new TfrmCharacter;
    s->AppFolder = frm.Game.AppFolder;
    s->RuleSystem = frm.Game.RuleSystem;
    s->CharacterName = qEnvironmentVariable("ORVANE_CHARACTER", "Aerin Vell");
    frm.addChild(s);
    s->PreMDI();
    QDir().mkpath(shots);
    for (int i = 0; i < s->tabTabSheet->count(); ++i) {
        s->tabTabSheet->setCurrentIndex(i);
        QCoreApplication::processEvents();
        s->subWindow()->grab().save(QStringLiteral("%1/page%2.png").arg(shots).arg(i + 1));
    }
}
