#include "shell/GameList.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QLocale>
#include <algorithm>

namespace gamelist {

namespace {
constexpr int NameRole = Qt::UserRole + 1;
}

QVector<Entry> scan(const QString& gamesFolder)
{
    QVector<Entry> out;
    for (const QString& file : plat::listFiles(gamesFolder, QStringLiteral("*.gam")))
        out << Entry{plat::baseNameOf(file), plat::fileTime(plat::path(gamesFolder, file))};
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
    auto byName = [](const Entry& a, const Entry& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; };
    if (nameFirst) {
        std::stable_sort(entries.begin(), entries.end(), byName);
    } else {
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            if (a.time != b.time) return a.time < b.time;
            return byName(a, b);
        });
    }
    list->clear();
    for (const Entry& e : entries) {
        auto* item = new QListWidgetItem(entryText(e, nameFirst));
        item->setData(NameRole, e.name);
        item->setData(Qt::UserRole, e.time);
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
    if (!item) return QString();
    const QString stored = item->data(NameRole).toString();
    if (!stored.isEmpty()) return stored;
    const QString text = item->text();
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0) return text;
    return nameFirst ? text.left(tab) : text.mid(tab + 1);
}

} // namespace gamelist
