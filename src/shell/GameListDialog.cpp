/*
 * Builds and drives the saved-game list that the save and load dialogs share. buildGameList
 * creates a visible list, a hidden file list and three buttons, and stores each pointer both in
 * this class and through the caller's references. listGames fills both lists from the rule
 * system's games folder, listClick hands the chosen name to the subclass, and sortClick toggles
 * the form through the caller's flag. buildGameList must run first, because the other methods
 * dereference the pointers it sets.
 */
#include "shell/GameListDialog.h"
#include "game/GameFile.h"
#include "shell/GameList.h"

namespace gamelist {

namespace {
// Each button is owned by parent, has a fixed size of 85 by 27, and carries an object name so it
// can be found by name.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int x, int y)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, 85, 27);
    return b;
}
} // namespace

// Writing through c lets the subclass's own members point at the same widgets. m_nameFirst keeps
// the address of the caller's flag, so that flag must stay alive while the dialog is used.
void TGameListDialog::buildGameList(const QString& stem, int listTop, int buttonsLeft, const Controls& c)
{
    m_list = c.list = new plat::TListBox(this);
    m_list->setObjectName(QStringLiteral("lst") + stem);
    m_list->setGeometry(10, listTop, width() - 20, 214);
    m_files = c.files = new plat::TListBox(this);
    m_files->setObjectName(QStringLiteral("flb") + stem);
    m_files->hide();
    // The list is 214 tall, so the buttons sit 10 below it. For example, listTop 40 puts the
    // buttons at y 264.
    const int y = listTop + 224;
    m_ok = c.ok = button(this, QStringLiteral("btn") + stem + QStringLiteral("OK"), QStringLiteral("OK"), buttonsLeft, y);
    m_ok->setEnabled(false);
    // The offset 97 is one button width (85) plus a 12 gap, so Cancel sits at 194.
    c.sort = button(this, QStringLiteral("btn") + stem + QStringLiteral("Sort"), QStringLiteral("Sort"),
                    buttonsLeft + 97, y);
    CancelButton = c.cancel = button(this, QStringLiteral("btn") + stem + QStringLiteral("Cancel"),
                                     QStringLiteral("Cancel"), buttonsLeft + 194, y);
    m_nameFirst = &c.nameFirst;
}

void TGameListDialog::listGames()
{
    Cancelled = false;
    *m_nameFirst = true;
    const auto entries = scan(gamefile::gamesFolder(AppFolder, RuleSystem));
    m_files->clear();
    // The hidden list holds full file names in scan order, not in the visible list's order.
    for (const auto& e : entries) m_files->addItem(e.name + QStringLiteral(".gam"));
    fill(m_list, entries, *m_nameFirst);
    if (m_list->count() > 0) m_list->setItemIndex(0);
    // OK is turned off after the highlight is set, so only listClick turns it on.
    m_ok->setEnabled(false);
}

void TGameListDialog::listClick()
{
    if (m_list->ItemIndex() < 0) return;
    nameClicked(nameAt(m_list, m_list->ItemIndex(), *m_nameFirst));
    m_ok->setEnabled(true);
}

void TGameListDialog::sortClick()
{
    // On an empty list the flag is left unchanged.
    if (m_list->count() == 0) return;
    *m_nameFirst = !*m_nameFirst;
    // The rebuild uses the list's own entries, so the folder is not scanned again and the hidden
    // file list stays as it was.
    fill(m_list, entriesOf(m_list), *m_nameFirst);
}

void TGameListDialog::cancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}

} // namespace gamelist
