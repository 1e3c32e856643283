/*
 * Builds and runs the dialog that picks the rule system. The constructor lays out two fixed radio
 * choices, a "keep" check box and an OK button. FormShow resets both controls to their defaults on
 * every showing. The OK handler turns the ticked radio into RuleSystem, passes it to the
 * preferences code together with the tick state, and then closes the dialog. The opener sets
 * AppFolder before showing the dialog and reads RuleSystem and ChoiceKept afterwards.
 */
#include "shell/Form_RPGSystem.h"
#include "shell/Form_About.h"
#include "shell/Preferences.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TfrmRPGSystem::TfrmRPGSystem(QWidget* parent) : TDialogForm(QStringLiteral("frmRPGSystem"), parent)
{
    setFixedSize(480, 250);
    CentreOnDesktop = true;
    lblRPGSystem01 = new QLabel(
        QStringLiteral("Please select a rule system to be used for the following data which can also be "
                       "identified by a lower case main menu entry:"),
        this);
    lblRPGSystem01->setObjectName(QStringLiteral("lblRPGSystem01"));
    lblRPGSystem01->setWordWrap(true);
    lblRPGSystem01->setGeometry(12, 8, 456, 34);
    lblRPGSystem02 = new QLabel(
        QStringLiteral("Characters  - Creatures - Spells - Equipment - Skills - Rules and Tables"), this);
    lblRPGSystem02->setObjectName(QStringLiteral("lblRPGSystem02"));
    lblRPGSystem02->setGeometry(12, 46, 456, 16);

    grpRPGSystem = new QGroupBox(this);
    grpRPGSystem->setObjectName(QStringLiteral("grpRPGSystem"));
    grpRPGSystem->setGeometry(12, 70, 456, 70);
    // The layout stacks the two radio buttons inside the group box. Because they share that
    // parent, ticking one clears the other.
    auto* box = new QVBoxLayout(grpRPGSystem);
    radRPGSystem01 = new plat::TRadioButton(QStringLiteral("Tavorin"), grpRPGSystem);
    radRPGSystem01->setObjectName(QStringLiteral("radRPGSystem01"));
    radRPGSystem02 = new plat::TRadioButton(QStringLiteral("GURPS"), grpRPGSystem);
    radRPGSystem02->setObjectName(QStringLiteral("radRPGSystem02"));
    box->addWidget(radRPGSystem01);
    box->addWidget(radRPGSystem02);

    chkRPGSystem = new plat::TCheckBox(
        QStringLiteral("Save these preferences and do not show this window again. In the future you can "
                       "change this selection from the \"Utilities\" menù."),
        this);
    chkRPGSystem->setObjectName(QStringLiteral("chkRPGSystem"));
    chkRPGSystem->setWordWrap(true);
    chkRPGSystem->setGeometry(12, 150, 456, 44);

    btnRPGSystemOK = new QPushButton(QStringLiteral("OK"), this);
    btnRPGSystemOK->setObjectName(QStringLiteral("btnRPGSystemOK"));
    btnRPGSystemOK->setGeometry(202, 212, 75, 27);
    btnRPGSystemOK->setDefault(true);
    plat::onClick(btnRPGSystemOK, [this] { btnRPGSystemOKClick(); });
}

void TfrmRPGSystem::FormShow()
{
    setWindowTitle(QStringLiteral("TAVORIN ") + TfrmAbout::VersionText()
                   + QStringLiteral(" - GAME DATA SELECTION"));
    // Defaults are set on each showing, not in the constructor, so a kept dialog opens as Tavorin
    // with the box ticked, whatever was chosen last time.
    radRPGSystem01->setChecked(true);
    chkRPGSystem->setChecked(true);
}

void TfrmRPGSystem::btnRPGSystemOKClick()
{
    // If neither radio is checked, RuleSystem keeps the value it had before.
    if (radRPGSystem01->isChecked()) RuleSystem = QStringLiteral("Tavorin");
    else if (radRPGSystem02->isChecked()) RuleSystem = QStringLiteral("GURPS");
    // keepChoice receives the tick state, so an unticked box is passed through as well. Its result
    // is stored, but the dialog closes either way.
    ChoiceKept = prefs::keepChoice(AppFolder, RuleSystem, chkRPGSystem->isChecked());
    Close();
}
