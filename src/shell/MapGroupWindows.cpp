#include "shell/MapGroupWindows.h"
#include "shell/Form_Orvane.h"
#include "shell/MapAdapters.h"

ShellGroupWindows::ShellGroupWindows(TfrmOrvane& frm) : QObject(&frm), m_frm(frm)
{
    setObjectName(QStringLiteral("ShellGroupWindows"));
}

ShellGroupWindows* ShellGroupWindows::of(TfrmOrvane& frm)
{
    if (auto* v = dynamic_cast<ShellGroupWindows*>(
            frm.findChild<QObject*>(QStringLiteral("ShellGroupWindows"), Qt::FindDirectChildrenOnly)))
        return v;
    return new ShellGroupWindows(frm);
}

QList<maps::GroupWindowView*> ShellGroupWindows::openGroupWindows()
{
    QList<maps::GroupWindowView*> out;
    for (plat::TMdiChild* c : m_frm.childFormsWithPrefix(QStringLiteral("frmGroup")))
        if (maps::GroupWindowView* view = mapjoin::groupWindowView(c)) out << view;
    return out;
}

maps::GroupWindowView* ShellGroupWindows::findByCaption(const QString& caption)
{
    for (plat::TMdiChild* c : m_frm.childFormsWithPrefix(QStringLiteral("frmGroup")))
        if (c->windowTitle() == caption) return mapjoin::groupWindowView(c);
    return nullptr;
}

void ShellGroupWindows::ShowGroup(const QString& groupName)
{
    m_frm.ShowGroup(groupName);
}
