/*
 * Builds the main frame: a menu bar, a toolbar panel above a multiple-document area that holds the
 * child windows, a status bar and a progress window. Menu entries and toolbar buttons start
 * disabled. The connect calls at the end of the constructor hook up handlers, and bind turns each
 * bound entry on. On the first show, FormShow settles the application folder, prepares the data
 * tree and fixes the rule system, whose name sets the caption and which controls are visible.
 * Child windows are looked up by object name through childForms. Changing the system closes every
 * child and empties the shared Game state.
 */
#include "shell/Form_Orvane.h"
#include "play/Form_Group.h"
#include "play/GroupWindowHost.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "shell/DataTree.h"
#include "shell/Form_About.h"
#include "platform/Form_ProgressBar.h"
#include "shell/Form_RPGSystem.h"
#include "shell/Preferences.h"
#include "shell/ToolbarIcons.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using plat::TMdiChild;

// Places the right-aligned toolbar groups when the toolbar panel is resized.
class OrvaneLayout : public QObject {
public:
    // Owned by the panel as a child QObject, so it is destroyed with it. The panel's resize events
    // reach it through the event filter.
    OrvaneLayout(QWidget* panel, QWidget* leftNeighbour, QWidget* searchButton, QWidget* searchEdit,
                 QWidget* initButton, QWidget* initList)
        : QObject(panel), m_panel(panel), m_leftNeighbour(leftNeighbour), m_searchButton(searchButton),
          m_searchEdit(searchEdit), m_initButton(initButton), m_initList(initList)
    {
        panel->installEventFilter(this);
        place();
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_panel && e->type() == QEvent::Resize) place();
        // Returning false lets the panel handle its own resize as usual.
        return false;
    }
    void place()
    {
        // QPointer members turn null when their widget is destroyed, and placing then stops.
        if (!m_panel || !m_leftNeighbour || !m_searchButton || !m_searchEdit || !m_initButton || !m_initList)
            return;
        const int w = m_panel->width();
        // Initiative at the right edge, the spell search to its left; on a
        // narrow frame they move right rather than cover the lists.
        const int searchLeft = std::max(w - 8 - 202 - 12 - 202, m_leftNeighbour->geometry().right() + 13);
        const int initLeft = searchLeft + 202 + 12;
        m_initButton->setGeometry(initLeft, 2, 75, 20);
        m_initList->setGeometry(initLeft, 23, 202, 22);
        m_searchButton->setGeometry(searchLeft, 2, 75, 20);
        m_searchEdit->setGeometry(searchLeft, 23, 202, 22);
    }

private:
    QPointer<QWidget> m_panel, m_leftNeighbour, m_searchButton, m_searchEdit, m_initButton, m_initList;
};

TfrmOrvane::TfrmOrvane(const QString& appFolder, QWidget* parent)
    : QMainWindow(parent), m_appFolderOverride(appFolder)
{
    setObjectName(QStringLiteral("frmOrvane"));
    setWindowTitle(QStringLiteral("TAVORIN"));
    // The area exists before buildToolbar, which puts it into the central layout.
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(128, 128, 128));
    // A child larger than the frame (a record sheet on a laptop screen) is
    // scrolled into view, as a multiple-document frame does, instead of
    // leaving its buttons out of reach.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    buildMenus();
    buildToolbar();
    barStatus = new QStatusBar(this);
    barStatus->setObjectName(QStringLiteral("barStatus"));
    barStatus->setSizeGripEnabled(true);
    setStatusBar(barStatus);
    frmProgressBar = new TfrmProgressBar(this);

    // These calls attach handlers to the menu entries and buttons. Until an entry is bound it
    // stays disabled.
    connectGameCommands();
    connectUtilityCommands();
    connectLibraryCommands();
    connectEquipmentCommands();
    connectTableCommands();
    connectSheetCommands();
    connectMapCommands();
}

TfrmOrvane::~TfrmOrvane() = default;

QAction* TfrmOrvane::addEntry(QMenu* menu, const QString& caption, const QString& name)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    // An entry stays off until the window it opens is part of the program.
    a->setEnabled(false);
    return a;
}

// Takes a member function pointer, so one helper serves every entry. The handler runs through
// plat::guarded, and binding is what enables the entry.
void TfrmOrvane::bind(QAction* entry, void (TfrmOrvane::*handler)())
{
    connect(entry, &QAction::triggered, this, [this, handler] { plat::guarded([&] { (this->*handler)(); }); });
    entry->setEnabled(true);
}

void TfrmOrvane::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMainMenu"));
    // The menu and its menu action get different names, so a QAction lookup by the menu's name
    // does not find the menu's own action.
    auto top = [&](const QString& caption, const QString& name) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name + QStringLiteral("Menu"));
        return m;
    };
    cmdGames = top(QStringLiteral("Games"), QStringLiteral("cmdGames"));
    cmdLoadGame = addEntry(cmdGames, QStringLiteral("Load..."), QStringLiteral("cmdLoadGame"));
    cmdSaveGame = addEntry(cmdGames, QStringLiteral("Save..."), QStringLiteral("cmdSaveGame"));
    cmdDeleteGame = addEntry(cmdGames, QStringLiteral("Delete..."), QStringLiteral("cmdDeleteGame"));

    cmdGroups = top(QStringLiteral("Groups"), QStringLiteral("cmdGroups"));
    cmdNewGroup = addEntry(cmdGroups, QStringLiteral("New..."), QStringLiteral("cmdNewGroup"));
    cmdLoadGroup = addEntry(cmdGroups, QStringLiteral("Load..."), QStringLiteral("cmdLoadGroup"));
    cmdDeleteGroup = addEntry(cmdGroups, QStringLiteral("Delete..."), QStringLiteral("cmdDeleteGroup"));

    cmdWorlds = top(QStringLiteral("WORLDS"), QStringLiteral("cmdWorlds"));
    cmdLoadWorld = addEntry(cmdWorlds, QStringLiteral("Load..."), QStringLiteral("cmdLoadWorld"));
    cmdLocations = top(QStringLiteral("LOCATIONS"), QStringLiteral("cmdLocations"));
    cmdLoadLocation = addEntry(cmdLocations, QStringLiteral("Load..."), QStringLiteral("cmdLoadLocation"));

    // A doubled ampersand shows one literal "&" instead of marking a shortcut letter.
    cmdAdvantagesDisadvantages =
        top(QStringLiteral("Advantages && Disadvantages"), QStringLiteral("cmdAdvantagesDisadvantages"));
    cmdLoadAdvantage = addEntry(cmdAdvantagesDisadvantages, QStringLiteral("Load advantage..."),
                                QStringLiteral("cmdLoadAdvantage"));
    cmdLoadDisadvantage = addEntry(cmdAdvantagesDisadvantages, QStringLiteral("Load disadvantage..."),
                                   QStringLiteral("cmdLoadDisadvantage"));

    cmdCharacters = top(QStringLiteral("Characters"), QStringLiteral("cmdCharacters"));
    cmdLoadCharacter = addEntry(cmdCharacters, QStringLiteral("Load..."), QStringLiteral("cmdLoadCharacter"));
    cmdCreatures = top(QStringLiteral("Creatures"), QStringLiteral("cmdCreatures"));
    cmdLoadCreature = addEntry(cmdCreatures, QStringLiteral("Load..."), QStringLiteral("cmdLoadCreature"));
    cmdEquipment = top(QStringLiteral("Equipment"), QStringLiteral("cmdEquipment"));
    cmdLoadEquipment = addEntry(cmdEquipment, QStringLiteral("Load..."), QStringLiteral("cmdLoadEquipment"));

    cmdRulesTables = top(QStringLiteral("Rules && Tables"), QStringLiteral("cmdRulesTables"));
    cmdLoadRuleTable = addEntry(cmdRulesTables, QStringLiteral("Load..."), QStringLiteral("cmdLoadRuleTable"));
    cmdRulesTables->addSeparator();
    cmdTableAirManeuverabilityClasses =
        addEntry(cmdRulesTables, QStringLiteral("Air maneuverability classes..."),
                 QStringLiteral("cmdTableAirManeuverabilityClasses"));
    cmdTableCharacterCreatureDimensions =
        addEntry(cmdRulesTables, QStringLiteral("Character and creature dimensions..."),
                 QStringLiteral("cmdTableCharacterCreatureDimensions"));
    cmdTableMagicSurges =
        addEntry(cmdRulesTables, QStringLiteral("Magic surges..."), QStringLiteral("cmdTableMagicSurges"));
    cmdTableMoonAndTideStrength = addEntry(cmdRulesTables, QStringLiteral("Moon and tide strength..."),
                                           QStringLiteral("cmdTableMoonAndTideStrength"));
    cmdTablePoisonTypes =
        addEntry(cmdRulesTables, QStringLiteral("Poison types..."), QStringLiteral("cmdTablePoisonTypes"));
    cmdTableTradingCommoditiesBasePrices =
        addEntry(cmdRulesTables, QStringLiteral("Trading commodities base prices..."),
                 QStringLiteral("cmdTableTradingCommoditiesBasePrices"));
    cmdTableWaterManeuverabilityClasses =
        addEntry(cmdRulesTables, QStringLiteral("Water maneuverability classes..."),
                 QStringLiteral("cmdTableWaterManeuverabilityClasses"));

    cmdSkills = top(QStringLiteral("Skills"), QStringLiteral("cmdSkills"));
    cmdLoadSkill = addEntry(cmdSkills, QStringLiteral("Load..."), QStringLiteral("cmdLoadSkill"));
    cmdSpells = top(QStringLiteral("Spells"), QStringLiteral("cmdSpells"));
    cmdLoadSpell = addEntry(cmdSpells, QStringLiteral("Load..."), QStringLiteral("cmdLoadSpell"));

    cmdUtilities = top(QStringLiteral("UTILITIES"), QStringLiteral("cmdUtilities"));
    cmdDiceBag = addEntry(cmdUtilities, QStringLiteral("Dice bag"), QStringLiteral("cmdDiceBag"));
    cmdNameGenerator = addEntry(cmdUtilities, QStringLiteral("Name generator"), QStringLiteral("cmdNameGenerator"));
    cmdEquipmentMonitor =
        addEntry(cmdUtilities, QStringLiteral("Equipment monitor"), QStringLiteral("cmdEquipmentMonitor"));
    cmdMapLinksMonitor =
        addEntry(cmdUtilities, QStringLiteral("Map links monitor"), QStringLiteral("cmdMapLinksMonitor"));
    cmdUtilities->addSeparator();
    cmdChangeRPGSystem =
        addEntry(cmdUtilities, QStringLiteral("Change RPG system"), QStringLiteral("cmdChangeRPGSystem"));
    // Only this utility entry is bound here. The connect calls in the constructor bind the rest.
    bind(cmdChangeRPGSystem, &TfrmOrvane::cmdChangeRPGSystemClick);

    cmdView = top(QStringLiteral("VIEW"), QStringLiteral("cmdView"));
    // The separator stays shown: a menu with nothing visible would open as an
    // empty popup that the window system never maps again.
    cmdView->setSeparatorsCollapsible(false);
    cmdView->addSeparator();
    // The list of open windows is rebuilt each time the menu is about to open.
    connect(cmdView, &QMenu::aboutToShow, this, [this] { plat::guarded([&] { cmdViewClick(); }); });

    // The "?" menu has no entries: choosing it shows the about box.
    cmdAbout = nullptr;
    // The action sits directly on the menu bar, so clicking it triggers the action without opening
    // a popup.
    cmdAboutAction = bar->addAction(QStringLiteral("?"));
    cmdAboutAction->setObjectName(QStringLiteral("cmdAbout"));
    bind(cmdAboutAction, &TfrmOrvane::cmdAboutClick);
}

void TfrmOrvane::buildToolbar()
{
    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(49);
    pnlTop->setAutoFillBackground(true);
    // The panel stands between the menu and the child windows.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlClient"));
    auto* col = new QVBoxLayout(central);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(pnlTop);
    col->addWidget(mdiArea, 1);
    setCentralWidget(central);

    // Speed buttons are spaced 41 pixels apart from x=8. The sixth, at index 5, starts at 213 and
    // ends at 248, and the group list follows at 8+6*41+10 = 264.
    auto speed = [&](const QString& name, const QString& hint, const QIcon& icon, int index) {
        auto* b = new QToolButton(pnlTop);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setIcon(icon);
        b->setIconSize(QSize(28, 28));
        b->setAutoRaise(true);
        b->setGeometry(8 + index * 41, 8, 35, 35);
        b->setEnabled(false);
        return b;
    };
    spdDiceBag = speed(QStringLiteral("spdDiceBag"), QStringLiteral("Dice bag"), icons::diceBag(), 0);
    spdSwitchMap = speed(QStringLiteral("spdSwitchMap"), QStringLiteral("Switch map"), icons::switchMap(), 1);
    spdNameGenerator = speed(QStringLiteral("spdNameGenerator"), QStringLiteral("Character name generator"),
                             icons::nameGenerator(), 2);
    spdEquipmentMonitor = speed(QStringLiteral("spdEquipmentMonitor"), QStringLiteral("Equipment monitor"),
                                icons::equipmentMonitor(), 3);
    spdMapLinksMonitor = speed(QStringLiteral("spdMapLinksMonitor"), QStringLiteral("Map links monitor"),
                               icons::mapLinksMonitor(), 4);
    spdSaveGame = speed(QStringLiteral("spdSaveGame"), QStringLiteral("Save game"), icons::saveGame(), 5);
    // Only the switch-map button is connected here.
    connect(spdSwitchMap, &QToolButton::clicked, this, [this] { plat::guarded([&] { spdSwitchMapClick(); }); });

    const int listLeft = 8 + 6 * 41 + 10;
    lblGroupList = new QLabel(QStringLiteral("Groups:"), pnlTop);
    lblGroupList->setObjectName(QStringLiteral("lblGroupList"));
    lblGroupList->setGeometry(listLeft, 4, 202, 16);
    cmbGroupList = new plat::TComboBox(false, pnlTop);
    cmbGroupList->setObjectName(QStringLiteral("cmbGroupList"));
    cmbGroupList->Sorted = true;
    cmbGroupList->setGeometry(listLeft, 21, 202, 22);
    cmbGroupList->setEnabled(false);

    const int tablesLeft = listLeft + 202 + 12;
    lblMainTables = new QLabel(QStringLiteral("Program tables:"), pnlTop);
    lblMainTables->setObjectName(QStringLiteral("lblMainTables"));
    lblMainTables->setGeometry(tablesLeft, 4, 249, 16);
    cmbMainTables = new plat::TComboBox(false, pnlTop);
    cmbMainTables->setObjectName(QStringLiteral("cmbMainTables"));
    cmbMainTables->setGeometry(tablesLeft, 21, 249, 22);
    cmbMainTables->addItems({QStringLiteral("AIR MANEUVERABILITY CLASSES"),
                             QStringLiteral("CHARACTER AND CREATURE DIMENSIONS"), QStringLiteral("MAGIC SURGES"),
                             QStringLiteral("MOON AND TIDE STRENGTH"), QStringLiteral("POISON TYPES"),
                             QStringLiteral("TRADING COMMODITIES BASE PRICES"),
                             QStringLiteral("WATER MANEUVERABILITY CLASSES")});
    // Index -1 leaves no table selected.
    cmbMainTables->setItemIndex(-1);
    cmbMainTables->setEnabled(false);
    // The list is at least as wide as its longest table name, so that the
    // chosen name is never cut where the system font is wider.
    const int tablesWidth = std::max(249, cmbMainTables->sizeHint().width());
    lblMainTables->setGeometry(tablesLeft, 4, tablesWidth, 16);
    cmbMainTables->setGeometry(tablesLeft, 21, tablesWidth, 22);

    btnSearchSpell = new QPushButton(QStringLiteral("Search spell:"), pnlTop);
    btnSearchSpell->setObjectName(QStringLiteral("btnSearchSpell"));
    btnSearchSpell->setEnabled(false);
    edtSearchSpell = new plat::TEdit(pnlTop);
    edtSearchSpell->setObjectName(QStringLiteral("edtSearchSpell"));
    edtSearchSpell->setEnabled(false);
    btnInitiative = new QPushButton(QStringLiteral("Initiative:"), pnlTop);
    btnInitiative->setObjectName(QStringLiteral("btnInitiative"));
    btnInitiative->setEnabled(false);
    // The two 75-pixel buttons take a smaller font so that their captions fit.
    for (QPushButton* b : {btnSearchSpell, btnInitiative}) {
        QFont f = b->font();
        // Scales the current size, so a 10-point font becomes 8.5 points.
        f.setPointSizeF(f.pointSizeF() * 0.85);
        b->setFont(f);
    }
    cmbInitiative = new plat::TComboBox(false, pnlTop);
    cmbInitiative->setObjectName(QStringLiteral("cmbInitiative"));
    cmbInitiative->Sorted = true;
    cmbInitiative->setEnabled(false);
    // The layout helper is owned by pnlTop and is not kept in a member.
    new OrvaneLayout(pnlTop, cmbMainTables, btnSearchSpell, edtSearchSpell, btnInitiative, cmbInitiative);
}

void TfrmOrvane::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Startup runs only on the first show. Later shows, such as a restore from minimized, skip it.
    if (m_started) return;
    plat::guarded([&] { FormShow(); });
}

void TfrmOrvane::FormShow()
{
    // Guarded again because FormShow can also be called directly.
    if (m_started) return;
    m_started = true;
    // Qt gives the application directory without a trailing slash, so one is added. "/opt/tavorin"
    // becomes "/opt/tavorin/", ready for file names to be appended.
    QString app = m_appFolderOverride.isEmpty() ? QCoreApplication::applicationDirPath()
                                                : plat::normalized(m_appFolderOverride);
    if (!app.endsWith(QLatin1Char('/'))) app += QLatin1Char('/');
    Game.AppFolder = app;

    // The data tree is created and upgraded before the preferences in it are read.
    datatree::createDataTree(Game.AppFolder);
    datatree::rewriteOlderTileset(Game.AppFolder);
    datatree::migrateOldLayout(Game.AppFolder);

    // A file that names no usable system is said, then the system is asked.
    const prefs::RuleSystemRead kept = prefs::readRuleSystem(Game.AppFolder);
    if (!kept.error.isEmpty()) plat::ShowMessage(QStringLiteral("ERROR"), kept.error);
    Game.RuleSystem = kept.ruleSystem;
    if (Game.RuleSystem.isEmpty()) {
        // With no system read from the preferences, the choice is made in the modal dialog and
        // taken from it afterwards.
        TfrmRPGSystem* dlg = dialog<TfrmRPGSystem>();
        dlg->AppFolder = Game.AppFolder;
        dlg->RuleSystem.clear();
        dlg->ShowModal();
        Game.RuleSystem = dlg->RuleSystem;
    }
    SetCaption();
    ShowSystemControls();
    // A fresh start has no groups, so the map switch and saving are off.
    Game.GroupCounter = 0;
    spdSwitchMap->setEnabled(false);
    spdSaveGame->setEnabled(false);
    Game.DayChanged = true;
}

QString TfrmOrvane::CaptionText() const
{
    return QStringLiteral("TAVORIN ") + TfrmAbout::VersionText() + QStringLiteral(" - GAME ORVANE: USING \"")
           + Game.RuleSystem + QStringLiteral("\" DATA ");
}

void TfrmOrvane::SetCaption()
{
    setWindowTitle(CaptionText());
}

// "Tavorin" shows the spell search and initiative controls and hides the Advantages menu. "GURPS"
// does the reverse. Any other name leaves visibility as it was.
void TfrmOrvane::ShowSystemControls()
{
    auto show = [&](bool builtIn) {
        btnSearchSpell->setVisible(builtIn);
        edtSearchSpell->setVisible(builtIn);
        btnInitiative->setVisible(builtIn);
        cmbInitiative->setVisible(builtIn);
        cmdAdvantagesDisadvantages->menuAction()->setVisible(!builtIn);
    };
    if (Game.RuleSystem == QLatin1String("Tavorin")) show(true);
    if (Game.RuleSystem == QLatin1String("GURPS")) show(false);
}

bool TfrmOrvane::FormCloseQuery()
{
    // With no child windows open, quitting needs no confirmation.
    if (childForms().isEmpty()) return true;
    return plat::AskYesNo(QStringLiteral("EXIT"),
                          QStringLiteral("Some data windows are open and such data will not be saved. "
                                         "Would you still like to quit Tavorin?"));
}

void TfrmOrvane::closeEvent(QCloseEvent* e)
{
    bool allow = true;
    plat::guarded([&] { allow = FormCloseQuery(); });
    if (!allow) {
        // Ignoring the event keeps the frame open.
        e->ignore();
        return;
    }
    // Child windows close without saving.
    for (TMdiChild* c : childForms()) c->Close();
    frmProgressBar->hide();
    e->accept();
}

void TfrmOrvane::CloseActiveChild(QWidget* from)
{
    TMdiChild* target = nullptr;
    // Walks up from the caller to its enclosing child window. When none is found, the active
    // subwindow's child is used. A child that is already closing is not closed again.
    for (QWidget* w = from; w; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<TMdiChild*>(w)) {
            target = c;
            break;
        }
    }
    if (!target) {
        if (QMdiSubWindow* sub = mdiArea->activeSubWindow()) target = dynamic_cast<TMdiChild*>(sub->widget());
    }
    if (target && !target->isClosing()) target->Close();
}

void TfrmOrvane::setCommandEnabled(const QString& name, bool enabled)
{
    // Actions are searched before widgets. A name that matches neither changes nothing.
    if (auto* a = findChild<QAction*>(name)) a->setEnabled(enabled);
    else if (auto* w = findChild<QWidget*>(name)) w->setEnabled(enabled);
}

TMdiChild* TfrmOrvane::findChildForm(const QString& name) const
{
    // Returns the first open child with that object name, or nullptr.
    for (TMdiChild* c : childForms())
        if (c->objectName() == name) return c;
    return nullptr;
}

QList<TMdiChild*> TfrmOrvane::childForms() const
{
    return plat::openChildren(mdiArea);
}

QList<TMdiChild*> TfrmOrvane::childFormsWithPrefix(const QString& prefix) const
{
    QList<TMdiChild*> out;
    for (TMdiChild* c : childForms())
        if (c->objectName().startsWith(prefix)) out << c;
    return out;
}

void TfrmOrvane::addChild(TMdiChild* child, QPoint pos)
{
    plat::addChildWindow(mdiArea, this, child, pos);
}

void TfrmOrvane::closeAllChildren()
{
    for (TMdiChild* c : childForms()) c->Close();
}

bool TfrmOrvane::NameValidity(const QString& name)
{
    // Besides the usual file name characters, a dot is refused as well. "Red Hawk" passes, "a.b"
    // fails, and an empty name passes.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|.");
    for (QChar c : name)
        if (forbidden.contains(c)) return false;
    return true;
}

void TfrmOrvane::ShowGroup(const QString& groupName)
{
    // Existing group windows close even when the name matches no group.
    for (TMdiChild* c : childFormsWithPrefix(QStringLiteral("frmGroup"))) c->Close();
    int index = -1;
    // With duplicate names, the last matching group is the one opened.
    for (int i = 0; i < Game.LoadedGroups.size(); ++i)
        if (Game.LoadedGroups.at(i).Name == groupName) index = i;
    // A name that no loaded group has opens nothing.
    if (index < 0) return;
    openGroupWindow(index);
}

void TfrmOrvane::ShowGroupMember(const QString& groupName, const QString& memberName)
{
    ShowGroup(groupName);
    // After the group window opens, each group window is asked to centre on the member.
    for (TMdiChild* c : childFormsWithPrefix(QStringLiteral("frmGroup")))
        if (auto* group = dynamic_cast<TfrmGroup*>(c)) group->EnterLocationMemberCenter(groupName, memberName);
}

void TfrmOrvane::cmdChangeRPGSystemClick()
{
    const QString running = Game.RuleSystem;
    TfrmRPGSystem* dlg = dialog<TfrmRPGSystem>();
    dlg->AppFolder = Game.AppFolder;
    dlg->ShowModal();
    // Choosing the running system again changes nothing.
    if (dlg->RuleSystem == running) return;
    if (!plat::AskYesNo(QStringLiteral("WARNING"),
                        QStringLiteral("Changing RPG system will close all other opened data. "
                                       "Would you like to continue?"))) {
        // The preferences keep naming the system that goes on running. When
        // the dialog could not write its choice, the file is as it was and
        // the failure has been told once.
        if (dlg->chkRPGSystem->isChecked() && dlg->ChoiceKept) prefs::keepChoice(Game.AppFolder, running, true);
        return;
    }
    // Children close first, and then the shared game state is emptied for the new system.
    closeAllChildren();
    Game.RuleSystem = dlg->RuleSystem;
    SetCaption();
    ShowSystemControls();
    Game.LoadedGroups.clear();
    Game.PopulatedLocations.clear();
    cmbGroupList->clearAll();
    // Initiative entries name groups of the game that was just emptied.
    cmbInitiative->clearAll();
    Game.GroupCounter = 0;
    spdSwitchMap->setEnabled(false);
    spdSaveGame->setEnabled(false);
    Game.DayChanged = true;
}

void TfrmOrvane::cmdAboutClick()
{
    dialog<TfrmAbout>()->ShowModal();
}

void TfrmOrvane::cmdViewClick()
{
    // The previous entries are removed from the menu, and deleteLater frees them once control
    // returns to the event loop.
    for (QAction* a : ViewMenuItems) {
        cmdView->removeAction(a);
        a->deleteLater();
    }
    ViewMenuItems.clear();
    QStringList entries;
    // Each entry is "objectName<tab>title", so sorting orders by object name first and then by
    // title. stable_sort keeps the original order when two entries compare equal.
    for (TMdiChild* c : childForms()) entries << c->objectName() + QLatin1Char('\t') + c->windowTitle();
    // Alphabetical order ignoring letter case.
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& entry : entries) {
        const int tab = entry.indexOf(QLatin1Char('\t'));
        const QString name = entry.left(tab);
        QString caption = entry.mid(tab + 1);
        // Ampersands in titles are doubled so they show as text and do not mark a shortcut letter.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* a = new QAction(caption, this);
        // The component name is the entry's hint; the status bar shows no hints.
        a->setToolTip(name);
        connect(a, &QAction::triggered, this, [this, name] { plat::guarded([&] { MenuViewClick(name); }); });
        cmdView->addAction(a);
        ViewMenuItems << a;
    }
}

// Every child with that object name is raised and activated in turn, so the last one ends active.
void TfrmOrvane::MenuViewClick(const QString& componentName)
{
    for (TMdiChild* c : childForms()) {
        if (c->objectName() != componentName) continue;
        if (QMdiSubWindow* sub = c->subWindow()) {
            sub->raise();
            mdiArea->setActiveSubWindow(sub);
        }
    }
}

void TfrmOrvane::spdSwitchMapClick()
{
    QMdiSubWindow* active = mdiArea->activeSubWindow();
    QMdiSubWindow* world = nullptr;
    QMdiSubWindow* location = nullptr;
    if (TMdiChild* w = findChildForm(QStringLiteral("frmWorldMap"))) world = w->subWindow();
    if (TMdiChild* l = findChildForm(QStringLiteral("frmLocationMap"))) location = l->subWindow();
    // Activate the map window that is not the active one.
    if (world && location) mdiArea->setActiveSubWindow(active == world ? location : world);
}

void TfrmOrvane::cmbMainTablesClick()
{
    // Opens the table whose name the list currently shows.
    openMainTable(cmbMainTables->Text());
}
