#include "shell/MapGroupWindows.h"
#include "shell/Form_Orvane.h"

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

// The group window is not part of the program yet: no group window is open.
QList<maps::GroupWindowView*> ShellGroupWindows::openGroupWindows()
{
    return {};
}

maps::GroupWindowView* ShellGroupWindows::findByCaption(const QString& caption)
{
    Q_UNUSED(caption);
    return nullptr;
}

void ShellGroupWindows::ShowGroup(const QString& groupName)
{
    m_frm.ShowGroup(groupName);
}
