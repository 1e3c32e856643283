#pragma once
// The maps' view of the group windows, as the main window provides it: the
// group windows are found among the frame's child windows by their caption,
// and a group window is opened through ShowGroup.
#include "maps/GroupWindowsView.h"

#include <QObject>

class TfrmOrvane;

class ShellGroupWindows : public QObject, public maps::GroupWindowsView {
public:
    explicit ShellGroupWindows(TfrmOrvane& frm);
    // The one belonging to the main window, created on first use.
    static ShellGroupWindows* of(TfrmOrvane& frm);

    QList<maps::GroupWindowView*> openGroupWindows() override;
    maps::GroupWindowView* findByCaption(const QString& caption) override;
    void ShowGroup(const QString& groupName) override;
    std::optional<EncounterChoice> AskEncounter(const QString& appFolder, const QString& ruleSystem,
                                                const QString& creature, const QString& text) override;
    void addGroupListItem(const QString& name) override;

private:
    TfrmOrvane& m_frm;
};
