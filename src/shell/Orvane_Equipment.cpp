// The equipment openers: the equipment editor and the equipment monitors.
#include "shell/Form_Orvane.h"

#include "library/Form_Equipment.h"
#include "library/Form_EquipmentMonitor.h"
#include "library/Form_GURPS_Equipment.h"
#include "library/Form_GURPS_EquipmentMonitor.h"
#include "library/Form_LoadEquipment.h"

#include "platform/Errors.h"

#include <QToolButton>

void TfrmOrvane::connectEquipmentCommands()
{
    bind(cmdLoadEquipment, &TfrmOrvane::cmdLoadEquipmentClick);
    bind(cmdEquipmentMonitor, &TfrmOrvane::ShowEquipmentMonitor);
    // The toolbar button runs the same opener as the menu command, inside plat::guarded.
    connect(spdEquipmentMonitor, &QToolButton::clicked, this,
            [this] { plat::guarded([this] { ShowEquipmentMonitor(); }); });
    spdEquipmentMonitor->setEnabled(true);
}

void TfrmOrvane::cmdLoadEquipmentClick()
{
    auto* dlg = dialog<TfrmLoadEquipment>();
    if (!runDialog(dlg)) return;
    eqwin::TEquipmentEditor* editor = nullptr;
    // With any rule system other than Tavorin or GURPS, editor stays null and the dialog's choice
    // opens nothing.
    if (Game.RuleSystem == QLatin1String("Tavorin")) editor = newChild<TfrmEquipment>();
    if (Game.RuleSystem == QLatin1String("GURPS")) editor = newChild<TfrmGURPSEquipment>();
    if (!editor) return;
    // Both fields are set before PreMDI runs on the new child.
    editor->EquipmentName = dlg->SelectedName;
    editor->EquipmentCategory = dlg->SelectedCategory;
    editor->PreMDI();
}

void TfrmOrvane::ShowEquipmentMonitor()
{
    // At most one monitor of each kind is open; a second request returns without touching the open
    // one.
    eqwin::TEquipmentMonitor* monitor = nullptr;
    if (Game.RuleSystem == QLatin1String("GURPS")) {
        if (findChildForm(QStringLiteral("frmGURPSEquipmentMonitor"))) return;
        monitor = newChild<TfrmGURPSEquipmentMonitor>();
    } else {
        if (findChildForm(QStringLiteral("frmEquipmentMonitor"))) return;
        monitor = newChild<TfrmEquipmentMonitor>();
    }
    monitor->PreMDI();
}
