#pragma once
// What the built-in and the GURPS equipment monitors share: a table of every
// equipment file of one category, one row per file, ordered by the header
// buttons, an item opened in its editor by a double-click on its row.
//
// Each row ("pnlPanel<i>") is a record with its column texts; one view inside
// the list paints the rows that are in sight and answers the double-clicks on
// them, so a category of thousands of items costs no widget per row and a
// paint costs only the rows shown. A row keeps the file name it was read
// from, and a double-click opens that file.
#include "library/EquipmentCatalog.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QWidget>
#include <QList>

class QGroupBox;
class QScrollArea;
class QToolButton;

namespace eqwin {

class TEquipmentEditor;

// One column of a monitor: where its texts stand in a row and its header,
// a sort button or (without a sort key) a fixed text.
struct MonitorColumn {
    const char* label;         // the row label's name ("lblEquipmentValue")
    int left;                  // left of the texts in the row
    int fixedWidth;            // 0: sized to the text, at top 8; else word-wrapped at top 1, 26 high
    bool bold;
    QString header;            // the header control's name
    const char* caption;       // its caption
    int hx, hy, hw, hh;        // its place
    const char* key = nullptr; // sort key
    int field = 0;             // the record field the sort compares
    catalog::Compare compare = catalog::Compare::Text;
};

class TEquipmentMonitor;

// One row of the list: its name, the texts of its columns and where they stand.
class TMonitorRow {
public:
    TMonitorRow(const TEquipmentMonitor* monitor, int index);
    int index() const { return m_index; }
    QString objectName() const { return QStringLiteral("pnlPanel%1").arg(m_index); }
    QStringList captions;
    // The rectangle of a column's text, in the row's own coordinates (the
    // row is 30 pixels high and as wide as the list).
    QRect textRect(int column) const;

private:
    const TEquipmentMonitor* m_monitor;
    int m_index;
};

// The rows as the list shows them.
class TMonitorRowsView : public QWidget {
public:
    TMonitorRowsView(TEquipmentMonitor* monitor, QWidget* parent);
    // The top of row i in the view.
    static int rowTop(int row);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    TEquipmentMonitor* m_monitor;
};

// The window's named handlers of its header buttons (by button name:
// "btnEquipmentMonitorNameLabel" -> btnEquipmentMonitorNameLabelClick) and of
// its Exit button, which the monitor's base binds the buttons to.
struct MonitorHandlers {
    QHash<QString, plat::Handler> headerClicks;
    plat::Handler exitClick;
};

class TEquipmentMonitor : public plat::TMdiChild {
public:
    QString AppFolder;
    QString RuleSystem;

    // The rows in display order, the row panels (one per row) and the state
    // of the last sort ("Name_A" after every rebuild).
    QList<catalog::Row> EquipmentRows;
    QList<TMonitorRow> RowPanels;
    catalog::SortState SortState;

    void PreMDI();
    // Rebuilds every row from the files of the ticked category.
    void ChangeEquipmentType();
    // What a header button's handler does: sorts by its column (the
    // direction rule of SortState).
    void sortBy(const QString& key);
    // Double-click on a row outside its texts, and on a row's name.
    void LoadEquipment1(int row);
    void LoadEquipment2(int row);
    void FormClose() override;

    // The category word of the ticked radio button.
    QString categoryWord() const;
    const QList<MonitorColumn>& columns() const { return m_columns; }
    // The texts row i shows, one per column.
    QStringList rowCaptions(int row) const;
    QScrollArea* list() const { return m_scroll; }
    // The view that paints the rows inside the list.
    TMonitorRowsView* rowsView() const { return m_rows; }
    // The fonts of the row texts, and their metrics.
    const QFont& rowFont(bool bold) const { return bold ? m_boldFont : m_font; }
    const QFontMetrics& rowMetrics(bool bold) const { return bold ? m_boldMetrics : m_metrics; }

protected:
    // prefix: "" or "GURPS", caption: the window's caption; columns: the
    // columns after the name, value and weight, which every monitor begins
    // with; handlers: one for every header button and the Exit button.
    TEquipmentMonitor(const QString& prefix, const QString& caption, QList<MonitorColumn> columns,
                      const MonitorHandlers& handlers, QWidget* parent);
    virtual bool gurpsLayout() const = 0;
    virtual TEquipmentEditor* newEditor() const = 0;

    QList<QPair<plat::TRadioButton*, QString>> m_radios;
    QToolButton* m_refresh;
    QPushButton* m_exit;
    QGroupBox* m_group;

private:
    void refreshCaptions();
    void freeRows();
    void openItem(int row);
    QList<MonitorColumn> m_columns;
    QScrollArea* m_scroll;
    TMonitorRowsView* m_rows;
    QFont m_font, m_boldFont;
    QFontMetrics m_metrics, m_boldMetrics;
    bool m_sorted = false;
};

} // namespace eqwin
