#pragma once
// The shell's side of the location map: the main window as the map's host
// (group list, group windows, child windows, opening a location).
#include "maps/LocationMapHost.h"

#include <QObject>

class TfrmOrvane;
class TfrmLocationMap;

class ShellLocationMapHost : public QObject, public maps::LocationMapHost {
public:
    explicit ShellLocationMapHost(TfrmOrvane& frm);
    // The one belonging to the main window, created on first use.
    static ShellLocationMapHost* of(TfrmOrvane& frm);

    void addGroupListItem(const QString& name) override;
    void ShowGroup(const QString& groupName) override;
    void ShowGroupMember(const QString& groupName, const QString& memberName) override;
    void addChildWindow(plat::TMdiChild* child) override;
    TfrmLocationMap* openLocationMap(const QString& location, bool populateOnOpen) override;

private:
    TfrmOrvane& m_frm;
};

namespace mapopen {

// Whether opening a location creates its population: not when a loaded
// group bears the location's name or the game populated it already.
bool shouldPopulate(const TfrmOrvane& frm, const QString& location);

} // namespace mapopen
