/*
 * Edits the commodity base prices of the rule system in use. m_list holds the entries. Each entry
 * has a row in the scroll box: a raised panel with a name label and a digits-only price edit.
 * addRow builds a row, removeLastRow drops one from the end, and the hidden list box mirrors the
 * entries as text. Rows are only added or dropped at the end, so showEntries rewrites every row
 * after an add, delete or rename to make row i show entry i again. Changed records unsaved edits;
 * OK checks all prices, saves only when Changed is set, and then closes.
 */
#include "library/Form_TableTradingCommoditiesBasePrices.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QScrollArea>

namespace {
// Height of each row panel. Row i sits at y = i * 30, so with 5 rows the scroll content is 150
// high.
constexpr int kRowHeight = 30;
// Name prefixes of the row panels and the price edits; rowOf reads the row index back from the
// text that follows them.
const QString kPanel = QStringLiteral("pnlTradingGoods");
const QString kEdit = QStringLiteral("edtBasePrice");
} // namespace

TfrmTableTradingCommoditiesBasePrices::TfrmTableTradingCommoditiesBasePrices(QWidget* parent)
    : TProgramTableWindow(QStringLiteral("frmTableTradingCommoditiesBasePrices"),
                          QStringLiteral("TABLE - TRADING COMMODITIES BASE PRICES"), 11, QSize(369, 475), parent)
{
    using namespace tablecontrols;
    // Unlike the other tables this window keeps its close box, which acts as Cancel.
    HasCloseBox = true;

    // The content height starts at 0; addRow and removeLastRow set it to rowCount() times the row
    // height.
    scrTableTradingCommoditiesBasePrices = scrollBox(this, QStringLiteral("scrTableTradingCommoditiesBasePrices"),
                                                     QRect(8, 8, 353, 420), kRowHeight, 0);
    btnTableTradingCommoditiesBasePricesAdd = button(this, QStringLiteral("btnTableTradingCommoditiesBasePricesAdd"),
                                                     QStringLiteral("+"), QRect(100, 440, 25, 25));
    btnTableTradingCommoditiesBasePricesOK = button(this, QStringLiteral("btnTableTradingCommoditiesBasePricesOK"),
                                                    QStringLiteral("OK"), QRect(137, 440, 75, 25));
    btnTableTradingCommoditiesBasePricesCancel =
        button(this, QStringLiteral("btnTableTradingCommoditiesBasePricesCancel"), QStringLiteral("Cancel"),
               QRect(222, 440, 75, 25));
    plat::onClick(btnTableTradingCommoditiesBasePricesAdd, [this] { btnTableTradingCommoditiesBasePricesAddClick(); });
    plat::onClick(btnTableTradingCommoditiesBasePricesOK, [this] { btnTableTradingCommoditiesBasePricesOKClick(); });
    plat::onClick(btnTableTradingCommoditiesBasePricesCancel,
                  [this] { btnTableTradingCommoditiesBasePricesCancelClick(); });

    // The hidden list box gets all entry texts on each showEntries call, and single-item updates
    // from BasePriceChange.
    lstTableTradingCommoditiesBasePrices = new plat::TListBox(this);
    lstTableTradingCommoditiesBasePrices->setObjectName(QStringLiteral("lstTableTradingCommoditiesBasePrices"));
    lstTableTradingCommoditiesBasePrices->hide();

    popTableTradingCommoditiesBasePrices = new QMenu(this);
    popTableTradingCommoditiesBasePrices->setObjectName(QStringLiteral("popTableTradingCommoditiesBasePrices"));
    cmdDeleteCommoditie = popTableTradingCommoditiesBasePrices->addAction(QStringLiteral("Delete commoditie"));
    cmdDeleteCommoditie->setObjectName(QStringLiteral("cmdDeleteCommoditie"));
    cmdRenameCommoditie = popTableTradingCommoditiesBasePrices->addAction(QStringLiteral("Rename commodity..."));
    cmdRenameCommoditie->setObjectName(QStringLiteral("cmdRenameCommoditie"));
    // Both menu handlers run through plat::guarded and act on PopupRow, which is set when the menu
    // is opened on a panel.
    connect(cmdDeleteCommoditie, &QAction::triggered, this, [this] { plat::guarded([&] { cmdDeleteCommoditieClick(); }); });
    connect(cmdRenameCommoditie, &QAction::triggered, this, [this] { plat::guarded([&] { cmdRenameCommoditieClick(); }); });
}

int TfrmTableTradingCommoditiesBasePrices::rowOf(const QString& name, const QString& prefix)
{
    // For example, "edtBasePrice12" with the prefix "edtBasePrice" gives 12, while "edtBasePriceX"
    // or a name without the prefix gives -1.
    if (!name.startsWith(prefix)) return -1;
    bool ok = false;
    const int i = name.mid(prefix.size()).toInt(&ok);
    return ok ? i : -1;
}

void TfrmTableTradingCommoditiesBasePrices::addRow()
{
    QWidget* box = scrTableTradingCommoditiesBasePrices->widget();
    // The new row's index is the current row count, so rows stay numbered 0 to n-1 and their names
    // match their positions.
    const int i = rowCount();
    auto* panel = plat::placed(new QFrame(box), kPanel + QString::number(i), {0, i * kRowHeight, box->width(), kRowHeight});
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    // The lambda captures the panel itself and reads its index from the panel's name when the menu
    // opens.
    connect(panel, &QWidget::customContextMenuRequested, this, [this, panel](const QPoint& at) {
        PopupRow = rowOf(panel->objectName(), kPanel);
        popTableTradingCommoditiesBasePrices->popup(panel->mapToGlobal(at));
    });
    auto* label = tablecontrols::label(panel, QStringLiteral("lblMerchandise") + QString::number(i), QString(),
                                       QRect(8, 8, 258, 16), true);
    auto* edit = plat::placed(new plat::TEdit(panel), kEdit + QString::number(i), {270, 4, 53, 21});
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only digits can be typed; other text is caught by OK's checks.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    // The edit finds its row from its own name. While showEntries runs, m_filling makes
    // BasePriceChange ignore these calls.
    edit->OnChange = [this, edit] { BasePriceChange(rowOf(edit->objectName(), kEdit)); };
    panel->show();
    m_panels << panel;
    m_labels << label;
    m_edits << edit;
    tablecontrols::setContentHeight(scrTableTradingCommoditiesBasePrices, rowCount() * kRowHeight);
}

void TfrmTableTradingCommoditiesBasePrices::removeLastRow()
{
    // With no rows there is nothing to drop. The three row lists are shortened together, so they
    // always keep the same length.
    if (m_panels.isEmpty()) return;
    m_labels.removeLast();
    m_edits.removeLast();
    QFrame* panel = m_panels.takeLast();
    panel->hide();
    // Hiding removes the panel from view at once; the panel and its child label and edit are
    // deleted later by the event loop.
    panel->deleteLater();
    tablecontrols::setContentHeight(scrTableTradingCommoditiesBasePrices, rowCount() * kRowHeight);
}

void TfrmTableTradingCommoditiesBasePrices::showEntries()
{
    // While m_filling is set, BasePriceChange ignores any OnChange that setText fires, so filling
    // the rows neither writes prices back nor sets Changed.
    m_filling = true;
    // Stops at the shorter of the row count and the entry count.
    for (int i = 0; i < rowCount() && i < m_list.count(); ++i) {
        m_labels[i]->setText(m_list.at(i).Name);
        m_edits[i]->setText(m_list.at(i).Price);
    }
    m_filling = false;
    lstTableTradingCommoditiesBasePrices->clear();
    lstTableTradingCommoditiesBasePrices->addItems(m_list.entryTexts());
}

void TfrmTableTradingCommoditiesBasePrices::PreMDI()
{
    // The title bar draws its close button only with the system menu hint.
    if (QMdiSubWindow* sub = subWindow(); sub && !(sub->windowFlags() & Qt::WindowSystemMenuHint)) {
        // Changing a widget's window flags hides it in Qt, so the subwindow is shown again.
        sub->setWindowFlags(sub->windowFlags() | Qt::WindowSystemMenuHint);
        sub->show();
    }
    // Without the file, the window starts empty with Changed set, so OK writes a new file.
    const bool present = plat::fileExists(BasePricesTable::path(AppFolder, RuleSystem));
    if (present) LoadTable();
    Changed = !present;
    // OK is disabled when the list is empty; only Add enables it again.
    btnTableTradingCommoditiesBasePricesOK->setEnabled(m_list.count() > 0);
    disableCommand();
}

void TfrmTableTradingCommoditiesBasePrices::LoadTable()
{
    m_list.clear();
    for (const Commodity& c : BasePricesTable::load(BasePricesTable::path(AppFolder, RuleSystem)).Items)
        m_list.add(c);
    while (rowCount() > 0) removeLastRow();
    for (int i = 0; i < m_list.count(); ++i) addRow();
    showEntries();
}

bool TfrmTableTradingCommoditiesBasePrices::SaveTable()
{
    BasePricesTable table;
    table.Items = m_list.items();
    return writeTable(BasePricesTable::path(AppFolder, RuleSystem), table.write());
}

void TfrmTableTradingCommoditiesBasePrices::btnTableTradingCommoditiesBasePricesAddClick()
{
    QString name;
    // A cancelled dialog, or an error reported by nameError or newPriceError, ends the method with
    // nothing changed.
    if (!plat::InputQuery(QStringLiteral("NEW COMMODITY"), QStringLiteral("Please enter the name of the new commodity:"),
                          name))
        return;
    const QString nameError = m_list.nameError(name);
    if (!nameError.isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), nameError);
        return;
    }
    QString price;
    if (!plat::InputQuery(QStringLiteral("NEW BASE PRICE"),
                          QStringLiteral("Please enter the base price of the new commodity:"), price))
        return;
    const QString priceError = CommodityList::newPriceError(price);
    if (!priceError.isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), priceError);
        return;
    }
    // The entry is added only after both checks pass. One row is appended, and showEntries
    // rewrites every row from the entries wherever add placed the new one.
    m_list.add(Commodity{name, price});
    addRow();
    showEntries();
    btnTableTradingCommoditiesBasePricesOK->setEnabled(true);
    Changed = true;
}

void TfrmTableTradingCommoditiesBasePrices::BasePriceChange(int row)
{
    // Calls made during showEntries, and rows outside the entries (including -1 from rowOf), are
    // ignored.
    if (m_filling || row < 0 || row >= m_list.count()) return;
    // A price change keeps the entry in its place, so row i still shows entry i.
    m_list.setPrice(row, m_edits[row]->text());
    // Only the changed entry's line in the hidden list is rewritten; item is null when the list
    // has no such row.
    if (QListWidgetItem* item = lstTableTradingCommoditiesBasePrices->item(row))
        item->setText(m_list.entryText(row));
    Changed = true;
}

void TfrmTableTradingCommoditiesBasePrices::cmdDeleteCommoditieClick()
{
    // Reads the row from PopupRow; any value outside the entries, including -1, does nothing.
    const int row = PopupRow;
    if (row < 0 || row >= m_list.count()) return;
    if (!plat::AskYesNo(QStringLiteral("WARNING"),
                        QStringLiteral("Are you really sure that you want to delete the selected commoditie?")))
        return;
    m_list.remove(row);
    // The deleted entry's row need not be the last one; dropping the last row and rewriting all
    // rows keeps row i showing entry i.
    removeLastRow();
    showEntries();
    PopupRow = -1;
    Changed = true;
}

void TfrmTableTradingCommoditiesBasePrices::cmdRenameCommoditieClick()
{
    const int row = PopupRow;
    if (row < 0 || row >= m_list.count()) return;
    QString name = m_list.at(row).Name;
    if (!plat::InputQuery(QStringLiteral("RENAME COMMODITY"), QStringLiteral("Please enter the new name of the commodity:"),
                          name))
        return;
    // An unchanged name ends quietly without setting Changed; nameError is given the row being
    // renamed.
    if (name == m_list.at(row).Name) return;
    const QString error = m_list.nameError(name, row);
    if (!error.isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), error);
        return;
    }
    m_list.rename(row, name);
    // Only texts change here, so no rows are added or removed.
    showEntries();
    PopupRow = -1;
    Changed = true;
}

void TfrmTableTradingCommoditiesBasePrices::btnTableTradingCommoditiesBasePricesOKClick()
{
    // Every price is checked on OK, even when nothing changed; the first error is shown and the
    // window stays open.
    const QString error = m_list.firstPriceError();
    if (!error.isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), error);
        return;
    }
    // Nothing changed and every price valid: OK simply closes.
    if (Changed && !SaveTable()) return;
    closeWindow();
}
