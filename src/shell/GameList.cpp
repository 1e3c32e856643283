/*
 * Lists the saved games of a folder for the game-list dialogs. scan reads the name and file time
 * of each .gam file. fill sorts these entries by name, or by date and then name, and writes one
 * tab-separated row per entry. It stores the bare name and the time in item data. A custom
 * delegate draws each row as two columns at a computed tab stop. entriesOf and nameAt read the
 * stored data back, so the list can be re-sorted without rescanning the disk, and a row's name can
 * be recovered whichever column comes first.
 */
#include "shell/GameList.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace gamelist {

namespace {
// The name is kept under its own role because Qt::UserRole already holds the file time.
constexpr int NameRole = Qt::UserRole + 1;

// Draws an entry's text after its tab at a fixed tab stop, as a column.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // This default tab stop is replaced by setTabStop on every fill.
    int tabStop = 130;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // The text is cleared so the style paints only the background, selection and focus, and
        // the columns are then drawn by hand.
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const int tab = text.indexOf(QLatin1Char('\t'));
        // This leaves 3 pixels of margin on each side.
        const QRect r = opt.rect.adjusted(3, 0, -3, 0);
        painter->save();
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        if (tab < 0) {
            painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
        } else {
            // The first column is elided to tabStop-6 pixels. For example, with tabStop 130 and
            // r.left 3, the name uses x 3 to 127 and the second column starts at 133.
            painter->drawText(QRect(r.left(), r.top(), tabStop - 6, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                              opt.fontMetrics.elidedText(text.left(tab), Qt::ElideRight, tabStop - 6));
            painter->drawText(QRect(r.left() + tabStop, r.top(), r.width() - tabStop, r.height()),
                              Qt::AlignVCenter | Qt::AlignLeft, text.mid(tab + 1));
        }
        painter->restore();
    }
};

// Entries that begin with the name use a tab stop at 130 pixels, moved right
// as far as the longest name needs while the date still fits beside it;
// entries that begin with the date use one wide enough for the whole date.
void setTabStop(plat::TListBox* list, const QVector<Entry>& entries, bool nameFirst)
{
    // An installed delegate is reused, so repeated fills never stack new delegates. A new one is
    // parented to the list.
    auto* delegate = dynamic_cast<TabStopDelegate*>(list->itemDelegate());
    if (!delegate) {
        delegate = new TabStopDelegate(list);
        list->setItemDelegate(delegate);
    }
    const QFontMetrics fm = list->fontMetrics();
    if (nameFirst) {
        int widest = 0;
        for (const Entry& e : entries) widest = std::max(widest, fm.horizontalAdvance(e.name));
        // The date width is measured on a sample date with two-digit day and month, in the same
        // short locale format that entryText uses.
        const int dateWidth = fm.horizontalAdvance(QLocale().toString(QDate(2000, 12, 28), QLocale::ShortFormat));
        const int room = list->viewport()->width() - dateWidth - 12;
        // For example, with a 400-pixel viewport and a 70-pixel date, room is 318. A widest name
        // of 90 gives min(106, 318) = 106, raised to 130. A widest name of 250 gives 266. If room
        // is below 130, the stop still stays at 130.
        delegate->tabStop = std::max(130, std::min(widest + 16, room));
    } else {
        // This matches the fixed yyyy/MM/dd form of date-first rows, with a floor of 60 pixels.
        delegate->tabStop = std::max(60, fm.horizontalAdvance(QStringLiteral("0000/00/00")) + 16);
    }
    // Changing the delegate's field does not repaint by itself, so the viewport is asked to
    // redraw.
    list->viewport()->update();
}
} // namespace

QVector<Entry> scan(const QString& gamesFolder)
{
    QVector<Entry> out;
    // Entries follow the order listNames returns; fill sorts them.
    for (const QString& name : plat::listNames(gamesFolder, QStringLiteral(".gam")))
        out << Entry{name, plat::fileTime(plat::path(gamesFolder, name + QStringLiteral(".gam")))};
    return out;
}

QString entryText(const Entry& e, bool nameFirst)
{
    const QDate date = e.time.date();
    if (nameFirst) return e.name + QLatin1Char('\t') + QLocale().toString(date, QLocale::ShortFormat);
    return date.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char('\t') + e.name;
}

void fill(plat::TListBox* list, QVector<Entry> entries, bool nameFirst)
{
    // Names compare without case. The stable sorts keep the incoming order for equal keys.
    auto byName = [](const Entry& a, const Entry& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; };
    if (nameFirst) {
        std::stable_sort(entries.begin(), entries.end(), byName);
    } else {
        // In date order the oldest file comes first, and equal times fall back to name order.
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            if (a.time != b.time) return a.time < b.time;
            return byName(a, b);
        });
    }
    setTabStop(list, entries, nameFirst);
    list->clear();
    for (const Entry& e : entries) {
        auto* item = new QListWidgetItem(entryText(e, nameFirst));
        item->setData(NameRole, e.name);
        item->setData(Qt::UserRole, e.time);
        // The qualified call uses QListWidget's own addItem rather than any TListBox version of
        // it.
        list->QListWidget::addItem(item);
    }
}

QVector<Entry> entriesOf(const plat::TListBox* list)
{
    QVector<Entry> out;
    for (int i = 0; i < list->count(); ++i)
        out << Entry{list->item(i)->data(NameRole).toString(), list->item(i)->data(Qt::UserRole).toDateTime()};
    return out;
}

QString nameAt(const plat::TListBox* list, int row, bool nameFirst)
{
    const QListWidgetItem* item = list->item(row);
    // A row out of range has no item and yields an empty name.
    if (!item) return QString();
    const QString stored = item->data(NameRole).toString();
    if (!stored.isEmpty()) return stored;
    const QString text = item->text();
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0) return text;
    // The fallback is used for items that carry no stored name. For example, "Quest\t28/12/00"
    // gives "Quest" when the name comes first, and "2000/12/28\tQuest" gives "Quest" when it does
    // not.
    return nameFirst ? text.left(tab) : text.mid(tab + 1);
}

} // namespace gamelist
