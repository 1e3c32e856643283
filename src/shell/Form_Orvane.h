#pragma once
// The main window: the frame of every child window, its menus and toolbar,
// the program's start-up, the rule system in use and the current game.
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "game/CurrentGame.h"

#include <QMainWindow>
#include <QMap>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolButton;
class TfrmProgressBar;
class GroupWindowHost;

class TfrmOrvane : public QMainWindow, public plat::MdiFrame {
public:
    // appFolder: the program folder; empty means the executable's folder.
    explicit TfrmOrvane(const QString& appFolder = QString(), QWidget* parent = nullptr);
    ~TfrmOrvane() override;

    // The current game (AppFolder, RuleSystem, LoadedGroups, GroupCounter, DayChanged).
    CurrentGame Game;

    QMdiArea* mdiArea;
    TfrmProgressBar* frmProgressBar;

    // Main menu: top-level menus and their entries, named as in the design.
    QMenu *cmdGames, *cmdGroups, *cmdWorlds, *cmdLocations, *cmdAdvantagesDisadvantages,
        *cmdCharacters, *cmdCreatures, *cmdEquipment, *cmdRulesTables, *cmdSkills, *cmdSpells,
        *cmdUtilities, *cmdView, *cmdAbout;
    QAction *cmdLoadGame, *cmdSaveGame, *cmdDeleteGame;
    QAction *cmdNewGroup, *cmdLoadGroup, *cmdDeleteGroup;
    QAction *cmdLoadWorld, *cmdLoadLocation;
    QAction *cmdLoadAdvantage, *cmdLoadDisadvantage;
    QAction *cmdLoadCharacter, *cmdLoadCreature, *cmdLoadEquipment;
    QAction *cmdLoadRuleTable, *cmdTableAirManeuverabilityClasses, *cmdTableCharacterCreatureDimensions,
        *cmdTableMagicSurges, *cmdTableMoonAndTideStrength, *cmdTablePoisonTypes,
        *cmdTableTradingCommoditiesBasePrices, *cmdTableWaterManeuverabilityClasses;
    QAction *cmdLoadSkill, *cmdLoadSpell;
    QAction *cmdDiceBag, *cmdNameGenerator, *cmdEquipmentMonitor, *cmdMapLinksMonitor, *cmdChangeRPGSystem;
    QAction* cmdAboutAction;
    // The window entries of the VIEW menu, rebuilt each time it opens.
    QList<QAction*> ViewMenuItems;

    // Toolbar panel and status bar.
    QWidget* pnlTop;
    QToolButton *spdDiceBag, *spdSwitchMap, *spdNameGenerator, *spdEquipmentMonitor,
        *spdMapLinksMonitor, *spdSaveGame;
    QLabel* lblGroupList;
    plat::TComboBox* cmbGroupList;
    QLabel* lblMainTables;
    plat::TComboBox* cmbMainTables;
    QPushButton* btnSearchSpell;
    plat::TEdit* edtSearchSpell;
    QPushButton* btnInitiative;
    plat::TComboBox* cmbInitiative;
    QStatusBar* barStatus;

    // Start-up, run once when the window is first shown (tests call it directly).
    void FormShow();
    bool FormCloseQuery();
    // The caption: "TAVORIN v2.27 - GAME ORVANE: USING "<system>" DATA ".
    QString CaptionText() const;
    void SetCaption();
    // Shows or hides the controls that belong to one rule system.
    void ShowSystemControls();

    // plat::MdiFrame
    void CloseActiveChild(QWidget* from = nullptr) override;
    void setCommandEnabled(const QString& name, bool enabled) override;
    plat::TMdiChild* findChildForm(const QString& name) const override;
    QList<plat::TMdiChild*> childForms() const override;
    // Every open child whose component name begins with prefix.
    QList<plat::TMdiChild*> childFormsWithPrefix(const QString& prefix) const;
    // Adds a child window to the frame (top left unless pos says otherwise).
    void addChild(plat::TMdiChild* child, QPoint pos = QPoint(0, 0));
    // Closes every child window.
    void closeAllChildren();

    // A modal dialog of the program: created on first use and kept, with its
    // fields and controls, for the whole run.
    template <class D>
    D* dialog()
    {
        const QString key = QString::fromLatin1(typeid(D).name());
        if (QDialog* d = m_dialogs.value(key)) return static_cast<D*>(d);
        D* d = new D(this);
        m_dialogs.insert(key, d);
        return d;
    }
    // Shows a kept dialog given the program folder and the rule system;
    // true unless it was cancelled.
    template <class D>
    bool runDialog(D* dlg)
    {
        dlg->AppFolder = Game.AppFolder;
        dlg->RuleSystem = Game.RuleSystem;
        dlg->ShowModal();
        return !dlg->Cancelled;
    }
    // A new child window given the program folder and the rule system,
    // added at the frame's top left.
    template <class W>
    W* newChild()
    {
        auto* w = new W();
        w->AppFolder = Game.AppFolder;
        w->RuleSystem = Game.RuleSystem;
        addChild(w, QPoint(0, 0));
        return w;
    }

    // The name rule for names that become file names.
    static bool NameValidity(const QString& name);

    // Opening the group window (the window itself comes with group play).
    void ShowGroup(const QString& groupName);
    void ShowGroupMember(const QString& groupName, const QString& memberName);

    // Shell handlers.
    void cmdChangeRPGSystemClick();
    void cmdAboutClick();
    void cmdViewClick();
    void MenuViewClick(const QString& componentName);
    void spdSwitchMapClick();
    void cmbMainTablesClick();

    // --- Current game (Orvane_Games.cpp) ---
    void cmdNewGroupClick();
    void cmdLoadGroupClick();
    void cmdDeleteGroupClick();
    void cmdLoadGameClick();
    void cmdSaveGameClick();
    void spdSaveGameClick();
    void cmbGroupListClick();
    void connectGameCommands();

    // --- Utilities (Orvane_Utilities.cpp) ---
    void ShowDiceBag();
    void spdDiceBagClick();
    void ShowNameGenerator();
    void btnInitiativeClick();
    void cmbInitiativeClick();
    void btnSearchSpellClick();
    void connectUtilityCommands();

    // --- Reference library (Orvane_Library.cpp) ---
    void cmdLoadSkillClick();
    void cmdLoadSpellClick();
    void cmdLoadAdvantageClick();
    void cmdLoadDisadvantageClick();
    void cmdLoadRuleTableClick();
    void connectLibraryCommands();

    // --- Equipment (Orvane_Equipment.cpp) ---
    void cmdLoadEquipmentClick();
    void ShowEquipmentMonitor();
    void connectEquipmentCommands();

    // --- Program tables (Orvane_Tables.cpp) ---
    void cmdTableAirManeuverabilityClassesClick();
    void cmdTableCharacterCreatureDimensionsClick();
    void cmdTableMagicSurgesClick();
    void cmdTableMoonAndTideStrengthClick();
    void cmdTablePoisonTypesClick();
    void cmdTableTradingCommoditiesBasePricesClick();
    void cmdTableWaterManeuverabilityClassesClick();
    // Opens the program table named by a cmbMainTables item unless open.
    void openMainTable(const QString& item);
    void connectTableCommands();

    // --- Record sheets (Orvane_Sheets.cpp) ---
    void cmdLoadCharacterClick();
    void cmdLoadCreatureClick();
    void connectSheetCommands();

    // --- Maps (Orvane_Maps.cpp) ---
    void cmdLoadWorldClick();
    void cmdLoadLocationClick();
    void ShowMapLinksMonitor();
    void connectMapCommands();

    // --- Group play (Orvane_Play.cpp) ---
    // Opens the group window on LoadedGroups[index] and returns it.
    QWidget* openGroupWindow(int groupIndex);
    // What the group window asks of the main window.
    GroupWindowHost* groupHost();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    QAction* addEntry(QMenu* menu, const QString& caption, const QString& name);
    // Connects an entry to a handler and turns it on.
    void bind(QAction* entry, void (TfrmOrvane::*handler)());

    QString m_appFolderOverride;
    bool m_started = false;
    QMap<QString, QDialog*> m_dialogs;
    std::unique_ptr<GroupWindowHost> m_groupHost;
};
