#pragma once
// What the location map and its dialogs need of the main window, stated on
// the maps' side: its group list, showing a group's window (optionally
// centred on a member's location), opening windows in the frame and opening
// a location map. The shell implements it; tests put a fake behind it.
#include <QString>

namespace plat {
class TMdiChild;
}
class TfrmLocationMap;

namespace maps {

class LocationMapHost {
public:
    virtual ~LocationMapHost() = default;
    // Adds a group created by population to the main window's group list.
    virtual void addGroupListItem(const QString& name) = 0;
    // Opens the group's window in place of any open group window.
    virtual void ShowGroup(const QString& groupName) = 0;
    // The same, then brings up the member's location map centred on it.
    virtual void ShowGroupMember(const QString& groupName, const QString& memberName) = 0;
    // Adds a new child window at the frame's top left corner.
    virtual void addChildWindow(plat::TMdiChild* child) = 0;
    // Closes any open location map and opens one on `location`; null when it
    // could not be opened.
    virtual TfrmLocationMap* openLocationMap(const QString& location, bool populateOnOpen) = 0;
};

} // namespace maps
