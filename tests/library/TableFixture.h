#pragma once
// A started main window on a temporary program folder, for the program
// table tests: the table files go below Data/<system>/Tables and Rules/Main.
#include "platform/Forms.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"
#include "support/Fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

struct TableFrame {
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;

    explicit TableFrame(const QString& system = QStringLiteral("Tavorin"))
    {
        pf.write(QStringLiteral("Utilities/Config.sys"), {QStringLiteral("RULE SYSTEM=") + system});
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
    }
    QString system() const { return frm->Game.RuleSystem; }
    // The relative path of a table file of the rule system in use.
    QString table(const QString& fileName) const
    {
        return QStringLiteral("Data/") + system() + QStringLiteral("/Tables and Rules/Main/") + fileName;
    }
    void writeTable(const QString& fileName, const QStringList& lines) const { pf.write(table(fileName), lines); }
    QStringList readTable(const QString& fileName) const { return pf.read(table(fileName)); }
    bool tableExists(const QString& fileName) const { return pf.exists(table(fileName)); }

    // Chooses a menu entry as the user would.
    void choose(QAction* entry) const { entry->trigger(); }
    // Picks an item of the toolbar's program tables list as the user would.
    void pickTable(const QString& item) const
    {
        const int i = frm->cmbMainTables->findText(item);
        frm->cmbMainTables->setCurrentIndex(i);
        emit frm->cmbMainTables->activated(i);
    }
    // The open windows of a class, found by component name prefix.
    template <class T>
    QList<T*> windows(const QString& prefix) const
    {
        QList<T*> out;
        for (plat::TMdiChild* c : frm->childFormsWithPrefix(prefix))
            if (auto* t = dynamic_cast<T*>(c)) out << t;
        return out;
    }
    template <class T>
    T* window(const QString& name) const
    {
        return dynamic_cast<T*>(frm->findChildForm(name));
    }
    int openCount() const { return int(frm->childForms().size()); }
    // Lets closed windows go.
    void settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
