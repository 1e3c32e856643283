/*
 * Opens a creature sheet for a rule system. newSheet picks the sheet class by the system's name,
 * and the opener sets the sheet's AppFolder, RuleSystem and CreatureName and places it as a child
 * window. preMDI then runs the sheet's own PreMDI and returns the sheet only if it is still open.
 * openCreatureSheet first checks that the name is a usable path component and that the file
 * exists; openCreatureSheetIn leaves that test to the load dialog.
 */
#include "sheets/CreatureOpeners.h"

#include "platform/WindowHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "sheets/CreatureFile.h"
#include "sheets/Form_Creature.h"
#include "sheets/Form_GURPS_Creature.h"

#include <QPointer>

namespace creaturewin {

namespace {

// The sheet of the rule system, not yet shown; null for another system.
sheets::TCreatureSheet* newSheet(const QString& ruleSystem)
{
    // The names are matched exactly, so only "Tavorin" and "GURPS" open a sheet.
    if (ruleSystem == QLatin1String("Tavorin")) return new TfrmCreature;
    if (ruleSystem == QLatin1String("GURPS")) return new TfrmGURPSCreature;
    return nullptr;
}

plat::TMdiChild* preMDI(sheets::TCreatureSheet* sheet)
{
    // The guard watches the sheet through PreMDI, which may close it when loading fails. If the
    // sheet is deleted, the pointer turns null; isClosing catches a sheet that is closing but not
    // yet gone.
    QPointer<sheets::TCreatureSheet> alive(sheet);
    if (auto* c = dynamic_cast<TfrmCreature*>(sheet)) c->PreMDI();
    else if (auto* g = dynamic_cast<TfrmGURPSCreature*>(sheet)) g->PreMDI();
    return alive && !alive->isClosing() ? alive.data() : nullptr;
}

} // namespace

plat::TMdiChild* openCreatureSheet(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                                   const QString& name)
{
    // A name that is not a safe path component gets an empty path, so it is reported as missing,
    // the same as an absent file.
    const QString path = plat::isSafeComponent(name) ? creaturefile::filePath(appFolder, ruleSystem, name) : QString();
    if (path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("Creature \"") + name + QStringLiteral("\" does not exist."));
        return nullptr;
    }
    sheets::TCreatureSheet* sheet = newSheet(ruleSystem);
    // An unknown rule system opens nothing and shows no message.
    if (!sheet) return nullptr;
    sheet->AppFolder = appFolder;
    sheet->RuleSystem = ruleSystem;
    sheet->CreatureName = name;
    plat::openBeside(from, sheet);
    return preMDI(sheet);
}

plat::TMdiChild* openCreatureSheetIn(QMdiArea* area, plat::MdiFrame* frame, const QString& appFolder,
                                     const QString& ruleSystem, const QString& name)
{
    sheets::TCreatureSheet* sheet = newSheet(ruleSystem);
    if (!sheet) return nullptr;
    sheet->AppFolder = appFolder;
    sheet->RuleSystem = ruleSystem;
    sheet->CreatureName = name;
    plat::addChildWindow(area, frame, sheet);
    return preMDI(sheet);
}

} // namespace creaturewin
