/*
 * Shows every equipment record of the ticked category as fixed-height rows in one painted view
 * inside a scroll area, with header buttons that sort and double-clicks that open an editor.
 * ChangeEquipmentType reads the records into EquipmentRows, makes one TMonitorRow per record and
 * fills their captions. sortBy reorders EquipmentRows in place and recomputes the captions, so a
 * panel is tied to its record only by its index. TMonitorRowsView paints from RowPanels and
 * columns() and turns a double-click point into a row index. FormClose empties both lists and
 * re-enables the frame commands that PreMDI disabled.
 */
#include "library/EquipmentMonitorWindow.h"

#include "library/EquipmentEditor.h"
#include "library/EquipmentOpeners.h"
#include "platform/WindowHelpers.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Prompts.h"
#include "platform/Form_ProgressBar.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace eqwin {

namespace {
const QColor kEvenRow(201, 202, 154);  // 10144457, $9ACAC9
const QColor kOddRow(232, 233, 127);   // 8382952, $7FE9E8
// The one row height that rowTop, the painted range, the double-click hit test, the scroll step
// and the view's height all use; a click at y 95 falls in row 3 (95 / 30).
constexpr int kRowHeight = 30;
} // namespace

TMonitorRow::TMonitorRow(const TEquipmentMonitor* monitor, int index) : m_monitor(monitor), m_index(index) {}

// The text box is in row coordinates. A fixed-width column gets a 26-high box at top 1. Any other
// column gets a box exactly the size of its caption in that column's font, at top 8, so a click
// beside a short text misses it. captions.value gives an empty string when the row has fewer
// captions than columns.
QRect TMonitorRow::textRect(int column) const
{
    const MonitorColumn& c = m_monitor->columns().at(column);
    if (c.fixedWidth > 0) return QRect(c.left, 1, c.fixedWidth, 26);
    const QSize s = m_monitor->rowMetrics(c.bold).size(Qt::TextSingleLine, captions.value(column));
    return QRect(QPoint(c.left, 8), s);
}

// Reads the scroll area's name, so the constructor must create the scroll area before this view.
TMonitorRowsView::TMonitorRowsView(TEquipmentMonitor* monitor, QWidget* parent) : QWidget(parent), m_monitor(monitor)
{
    setObjectName(monitor->list()->objectName() + QStringLiteral("Rows"));
    // Every pixel is painted by the rows or the list's own colour below them.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Row 4 starts at 120 (30 * 4); rows have no gap between them.
int TMonitorRowsView::rowTop(int row)
{
    return kRowHeight * row;
}

// With WA_OpaquePaintEvent Qt does not clear the background, so the whole dirty area is filled
// first; the space below the last row keeps this colour.
void TMonitorRowsView::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect area = e->rect();
    p.fillRect(area, palette().color(QPalette::Window));
    const QList<TMonitorRow>& rows = m_monitor->RowPanels;
    if (rows.isEmpty()) return;
    const QList<MonitorColumn>& cols = m_monitor->columns();
    // Only the rows in the area to paint.
    const int first = std::max(0, area.top() / kRowHeight);
    // A dirty area from y 100 to 250 paints rows 3 to 8, cut down to the last row when there are
    // fewer rows.
    const int last = std::min(int(rows.size()) - 1, area.bottom() / kRowHeight);
    for (int r = first; r <= last; ++r) {
        const TMonitorRow& row = rows[r];
        const QRect panel(0, rowTop(r), width(), kRowHeight);
        // Each row in its own colour with a raised bevel.
        QPalette pal = palette();
        // The colour follows the display position, so after a sort the stripes stay in place and
        // the records move through them.
        pal.setColor(QPalette::Window, r % 2 == 0 ? kEvenRow : kOddRow);
        p.fillRect(panel, pal.color(QPalette::Window));
        qDrawShadePanel(&p, panel, pal, false, 1);
        p.setPen(Qt::black);
        // Stops at the shorter of the column table and the caption list; empty captions draw
        // nothing.
        for (int i = 0; i < cols.size() && i < row.captions.size(); ++i) {
            if (row.captions[i].isEmpty()) continue;
            p.setFont(m_monitor->rowFont(cols[i].bold));
            // textRect is relative to its row, so it is shifted down by the row's top.
            const QRect text = row.textRect(i).translated(0, panel.top());
            // Fixed-width columns wrap inside their 26-high box and are centred vertically; the
            // others fill a box measured to fit them exactly.
            if (cols[i].fixedWidth > 0)
                p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row.captions[i]);
            else
                p.drawText(text, Qt::AlignLeft | Qt::AlignTop, row.captions[i]);
        }
    }
}

void TMonitorRowsView::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    // Integer division rounds toward zero, so y -10 would give row 0; negative points are mapped
    // to -1 and rejected.
    const int r = at.y() >= 0 ? at.y() / kRowHeight : -1;
    if (r < 0 || r >= m_monitor->RowPanels.size()) return;
    const TMonitorRow& row = m_monitor->RowPanels[r];
    // textRect works in row coordinates, so the point is moved into the row first.
    const QPoint inRow = at - QPoint(0, rowTop(r));
    // The name opens the item; the other texts take no double-click; the
    // panel around them opens the item.
    if (row.textRect(0).contains(inRow)) {
        m_monitor->LoadEquipment2(r);
        return;
    }
    // Only non-empty captions count as texts, so a click where an empty caption would stand falls
    // through to LoadEquipment1.
    for (int i = 1; i < m_monitor->columns().size(); ++i)
        if (!row.captions.value(i).isEmpty() && row.textRect(i).contains(inRow)) return;
    m_monitor->LoadEquipment1(r);
}

namespace {
// The name, value and weight columns, the same in every monitor.
QList<MonitorColumn> leadingColumns(const QString& prefix)
{
    // Value and Weight must have the same field number in both record layouts, because these
    // leading columns serve the built-in and the GURPS monitors alike.
    static_assert(int(catalog::Field::Value) == int(catalog::GURPSField::Value));
    static_assert(int(catalog::Field::Weight) == int(catalog::GURPSField::Weight));
    namespace F = catalog::Field;
    using catalog::Compare;
    // With prefix "GURPS" this gives "btnGURPSEquipmentMonitorNameLabel"; these names are the keys
    // that MonitorHandlers::headerClicks must hold.
    auto button = [&](const char* role) { return QStringLiteral("btn") + prefix + QLatin1String(role); };
    // The name column is bold and wraps in a 180-wide box; it sorts by key "Name" with the default
    // field 0 and text comparison. Value and weight are sized to their texts.
    return {{"lblEquipmentName", 3, 180, true, button("EquipmentMonitorNameLabel"), "Name", 8, 86, 49, 22, "Name"},
            {"lblEquipmentValue", 190, 0, false, button("EquipmentMonitorValueLabel"), "Value", 192, 86, 49, 22,
             "Value", F::Value, Compare::ValueDigits},
            {"lblEquipmentWeight", 265, 0, false, button("EquipmentMonitorWeightLabel"), "Weight", 262, 86, 49, 22,
             "Weight", F::Weight, Compare::Real}};
}
} // namespace

TEquipmentMonitor::TEquipmentMonitor(const QString& prefix, const QString& caption, QList<MonitorColumn> columns,
                                     const MonitorHandlers& handlers, QWidget* parent)
    : plat::TMdiChild(QStringLiteral("frm") + prefix + QStringLiteral("EquipmentMonitor"), parent),
      m_columns(leadingColumns(prefix) + columns), m_metrics(QFont()), m_boldMetrics(QFont())
{
    HasCloseBox = false;
    setWindowTitle(caption);
    // Tahoma 11 pixels high, or a narrow face of about its width where it is missing.
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Nimbus Sans Narrow")});
    f.setPixelSize(11);
    f.setBold(false);
    setFont(f);
    m_font = f;
    m_boldFont = f;
    m_boldFont.setBold(true);
    // The metrics must match the fonts used in paintEvent, or textRect would measure a box of a
    // different size from the text drawn.
    m_metrics = QFontMetrics(m_font);
    m_boldMetrics = QFontMetrics(m_boldFont);
    setFixedClientSize(1430, 732);
    const QString stem = prefix + QStringLiteral("EquipmentMonitor");

    m_group = plat::placed(new QGroupBox(QStringLiteral("Equipment type"), this),
                          QStringLiteral("grp") + stem + QStringLiteral("Type"), {8, 8, 561, 57});
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    const QList<QPair<QString, QString>> radios{{"Normal", "Normal equipment"},
                                                {"Weapon", "Weapon"},
                                                {"Armor", "Armor/Shield"},
                                                {"Transport", "Transport"},
                                                {"Construction", "Construction"}};
    // One left edge per radio; it must keep the same count and order as radios.
    const int lefts[] = {10, 138, 222, 330, 432};
    for (int i = 0; i < radios.size(); ++i) {
        auto* r = plat::placed(new plat::TRadioButton(radios[i].second, m_group),
                              QStringLiteral("rad") + stem + radios[i].first, {lefts[i], 26, i == 0 ? 126 : 104, 20});
        r->setFont(f);
        m_radios << qMakePair(r, radios[i].first);
    }
    // Starts on "Normal"; clicking any radio, or the refresh button, rebuilds the rows.
    m_radios.first().first->setChecked(true);
    for (const auto& radio : m_radios) radio.first->OnClick = [this] { ChangeEquipmentType(); };

    m_refresh =
        plat::placed(new QToolButton(this), QStringLiteral("spd") + stem + QStringLiteral("Refresh"), {592, 37, 28, 28});
    m_refresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_refresh->setToolTip(QStringLiteral("Refresh"));
    m_refresh->setAutoRaise(true);
    plat::onClick(m_refresh, [this] { ChangeEquipmentType(); });

    // Each column gets one header: a sort button when it has a key, otherwise a fixed label.
    for (const MonitorColumn& c : m_columns) {
        const QString text = QString::fromUtf8(c.caption);
        if (c.key) {
            auto* b = new QPushButton(this);
            b->setObjectName(c.header);
            // Two-line buttons break their caption at its last blank.
            QString shown = text;
            // From 40 pixels up, every blank becomes a line break. Between 23 and 39 pixels only
            // the last blank does, so "Critical hit damage" shows as "Critical hit" over "damage".
            if (c.hh >= 40) {
                shown.replace(QLatin1Char(' '), QLatin1Char('\n'));
            } else if (c.hh > 22) {
                const int sp = shown.lastIndexOf(QLatin1Char(' '));
                if (sp > 0) shown[sp] = QLatin1Char('\n');
            }
            b->setText(shown);
            b->setToolTip(text);
            b->setGeometry(c.hx, c.hy, c.hw, c.hh);
            // Q_ASSERT_X is checked only in debug builds.
            Q_ASSERT_X(handlers.headerClicks.contains(c.header), "TEquipmentMonitor", "a header button without handler");
            plat::onClick(b, handlers.headerClicks.value(c.header));
        } else {
            auto* l = new QLabel(text, this);
            l->setObjectName(c.header);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            l->setWordWrap(true);
            // The text may take the free space above its place and a little
            // beside it, so that no word is cut where the font runs wider.
            const int top = std::min(c.hy, 56);
            l->setGeometry(c.hx - 6, top, c.hw + 12, c.hy + c.hh - top);
        }
    }

    m_scroll = plat::placed(new QScrollArea(this), QStringLiteral("scr") + stem, {8, 108, 1414, 575});
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is always shown, so its width is fixed and can be taken off the view's
    // width below.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->verticalScrollBar()->setSingleStep(kRowHeight);
    // setWidget reparents the view into the scroll area.
    m_rows = new TMonitorRowsView(this, nullptr);
    // The width fills the list minus the bar and 2 pixels. The height stays 0 until
    // ChangeEquipmentType sets it from the row count.
    m_rows->resize(1414 - m_scroll->verticalScrollBar()->sizeHint().width() - 2, 0);
    m_scroll->setWidget(m_rows);

    m_exit = plat::placed(new QPushButton(QStringLiteral("Exit"), this),
                         QStringLiteral("btn") + stem + QStringLiteral("Exit"), {688, 699, 75, 25});
    plat::onClick(m_exit, handlers.exitClick);
}

// Returns the word of the first checked radio, or "Normal" when none is checked.
QString TEquipmentMonitor::categoryWord() const
{
    for (const auto& [radio, word] : m_radios)
        if (radio->isChecked()) return word;
    return QStringLiteral("Normal");
}

// Turns off the frame's commands that would open a second monitor, then builds the Normal
// category.
void TEquipmentMonitor::PreMDI()
{
    if (Frame) {
        Frame->setCommandEnabled(QStringLiteral("spdEquipmentMonitor"), false);
        Frame->setCommandEnabled(QStringLiteral("cmdEquipmentMonitor"), false);
    }
    m_radios.first().first->setChecked(true);
    ChangeEquipmentType();
}

void TEquipmentMonitor::freeRows()
{
    RowPanels.clear();
    EquipmentRows.clear();
}

// The list is hidden while its rows are replaced, so no paint can read lists that are only partly
// filled.
void TEquipmentMonitor::ChangeEquipmentType()
{
    m_scroll->hide();
    freeRows();
    EquipmentRows = catalog::readCategory(AppFolder, RuleSystem, categoryWord(), gurpsLayout());
    // 250 records make a view 7500 pixels high (30 * 250), which sets the scroll range.
    m_rows->resize(m_rows->width(), kRowHeight * int(EquipmentRows.size()));
    RowPanels.reserve(EquipmentRows.size());
    for (int i = 0; i < EquipmentRows.size(); ++i) RowPanels << TMonitorRow(this, i);
    // Freshly read rows count as unsorted when their captions are built.
    m_sorted = false;
    refreshCaptions();
    // The sort state restarts, so the next header click's direction starts from "Name_A".
    SortState.text = QStringLiteral("Name_A");
    m_scroll->show();
}

QStringList TEquipmentMonitor::rowCaptions(int row) const
{
    const catalog::Row& r = EquipmentRows.at(row);
    // The subclass's layout picks the caption builder; both builders are also told whether a sort
    // has run.
    return gurpsLayout() ? catalog::gurpsCaptions(r, m_sorted) : catalog::builtinCaptions(r, m_sorted);
}

void TEquipmentMonitor::refreshCaptions()
{
    // RowPanels and EquipmentRows have the same count, so each index i is valid in both.
    for (int i = 0; i < RowPanels.size(); ++i) RowPanels[i].captions = rowCaptions(i);
    m_rows->update();
}

// Finds the column with this sort key; the last match wins, and an unknown key does nothing.
void TEquipmentMonitor::sortBy(const QString& key)
{
    int column = -1;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].key && key == QLatin1String(m_columns[i].key)) column = i;
    if (column < 0) return;
    m_scroll->hide();
    // SortState.next decides the direction from the previous sort and the new key.
    const bool descending = SortState.next(key);
    const QList<catalog::SortFailure> failures =
        catalog::sortRows(EquipmentRows, m_columns[column].field, m_columns[column].compare, descending);
    m_sorted = true;
    refreshCaptions();
    m_scroll->show();
    // The error box appears after the sorted list is visible again.
    if (!failures.isEmpty()) {
        // The rows whose value does not convert stand last; say which they are.
        QStringList lines;
        for (const catalog::SortFailure& f : failures) lines << f.message;
        plat::prompts().errorBox(lines.join(QLatin1Char('\n')));
    }
}

// Opens the record now at that display position, with the currently ticked category.
void TEquipmentMonitor::openItem(int row)
{
    if (row < 0 || row >= EquipmentRows.size()) return;
    openEditor(newEditor(), this, AppFolder, RuleSystem, EquipmentRows.at(row).fileName, categoryWord());
}

void TEquipmentMonitor::LoadEquipment1(int row)
{
    // Both double-click entry points open the same item; plat::guarded wraps the call.
    plat::guarded([&] { openItem(row); });
}

void TEquipmentMonitor::LoadEquipment2(int row)
{
    plat::guarded([&] { openItem(row); });
}

void TEquipmentMonitor::FormClose()
{
    m_scroll->hide();
    TfrmProgressBar* bar = plat::progressWindow(this);
    // The progress bar is shown only when a window exists and there are rows to count.
    if (bar && !RowPanels.isEmpty()) {
        bar->setWindowTitle(QStringLiteral("CLOSING..."));
        bar->barProgress->setRange(0, int(RowPanels.size()));
        bar->Show();
    }
    // The bar is repainted about a hundred times, however many rows there are.
    const int count = int(RowPanels.size());
    // 250 rows give a chunk of 2; 50 rows give max(1, 0) = 1, so every row updates the bar. The
    // last row always updates it through i + 1 == count.
    const int chunk = std::max(1, count / 100);
    for (int i = 0; i < count; ++i) {
        RowPanels[i].captions.clear();
        if (bar && bar->isVisible() && ((i + 1) % chunk == 0 || i + 1 == count)) {
            bar->barProgress->setValue(i + 1);
            bar->repaint();
        }
    }
    RowPanels.clear();
    EquipmentRows.clear();
    if (bar) bar->Close();
    // Gives back the frame commands that PreMDI turned off.
    if (Frame) {
        Frame->setCommandEnabled(QStringLiteral("spdEquipmentMonitor"), true);
        Frame->setCommandEnabled(QStringLiteral("cmdEquipmentMonitor"), true);
    }
    SortState.text = QStringLiteral("Name_A");
}

} // namespace eqwin
