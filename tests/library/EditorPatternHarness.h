#pragma once
// A started main window on a temporary program folder, with helpers that act
// on the library's windows as a user would.
#include "platform/Controls.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"
#include "support/Fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

struct LibraryApp {
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;

    explicit LibraryApp(const QString& system = QStringLiteral("Tavorin"))
    {
        pf.write(QStringLiteral("Utilities/Config.sys"), {QStringLiteral("RULE SYSTEM=") + system});
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
    }
    QString data(const QString& rel) const { return QStringLiteral("Data/") + frm->Game.RuleSystem + QLatin1Char('/') + rel; }
    void write(const QString& rel, const QStringList& lines) const { pf.write(data(rel), lines); }
    QStringList read(const QString& rel) const { return pf.read(data(rel)); }
    bool exists(const QString& rel) const { return pf.exists(data(rel)); }
    // Lets closed windows go away.
    void settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The open child windows of one class.
    template <class W>
    QList<W*> windows() const
    {
        QList<W*> out;
        for (plat::TMdiChild* c : frm->childForms())
            if (auto* w = dynamic_cast<W*>(c)) out << w;
        return out;
    }
    template <class W>
    W* window() const
    {
        const QList<W*> all = windows<W>();
        return all.isEmpty() ? nullptr : all.last();
    }
    // Opens a record through a menu entry; `drive` acts on the load dialog.
    template <class D>
    void open(QAction* entry, std::function<void(D*)> drive)
    {
        prompts.onModal<D>(std::move(drive));
        entry->trigger();
    }
};

// A click on the list entry with this text (the click that selects it).
inline void clickItem(plat::TListBox* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found.first());
    emit list->itemClicked(found.first());
}
inline void doubleClickItem(plat::TListBox* list, const QString& text)
{
    clickItem(list, text);
    emit list->itemDoubleClicked(list->currentItem());
}
// Typing a whole text into an editable combo box.
inline void typeInto(plat::TComboBox* combo, const QString& text)
{
    combo->lineEdit()->setText(text);
    emit combo->lineEdit()->textEdited(text);
}
// Picking an item of a combo box's list.
inline void pick(plat::TComboBox* combo, const QString& text)
{
    const int i = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text.toStdString();
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}
