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
    connect(spdEquipmentMonitor, &QToolButton::clicked, this,
            [this] { plat::guarded([this] { ShowEquipmentMonitor(); }); });
    spdEquipmentMonitor->setEnabled(true);
}

void TfrmOrvane::cmdLoadEquipmentClick()
{
    auto* dlg = dialog<TfrmLoadEquipment>();
    dlg->AppFolder = Game.AppFolder;
    dlg->RuleSystem = Game.RuleSystem;
    dlg->ShowModal();
    if (dlg->Cancelled) return;
    eqwin::TEquipmentEditor* editor = nullptr;
    if (Game.RuleSystem == QLatin1String("Tavorin")) editor = new TfrmEquipment;
    if (Game.RuleSystem == QLatin1String("GURPS")) editor = new TfrmGURPSEquipment;
    if (!editor) return;
    editor->AppFolder = Game.AppFolder;
    editor->RuleSystem = Game.RuleSystem;
    editor->EquipmentName = dlg->SelectedName;
    editor->EquipmentCategory = dlg->SelectedCategory;
    addChild(editor);
    editor->PreMDI();
}

void TfrmOrvane::ShowEquipmentMonitor()
{
    eqwin::TEquipmentMonitor* monitor = nullptr;
    if (Game.RuleSystem == QLatin1String("GURPS")) {
        if (findChildForm(QStringLiteral("frmGURPSEquipmentMonitor"))) return;
        monitor = new TfrmGURPSEquipmentMonitor;
    } else {
        if (findChildForm(QStringLiteral("frmEquipmentMonitor"))) return;
        monitor = new TfrmEquipmentMonitor;
    }
    monitor->AppFolder = Game.AppFolder;
    monitor->RuleSystem = Game.RuleSystem;
    addChild(monitor);
    monitor->PreMDI();
}
