#pragma once
// Showing the spells found by the spell editor's magic-words check. The list
// window is the main window's (its spell search shows the same kept dialog),
// so the main window installs the opener as it starts; the editor only hands
// it the entries.
#include <QStringList>

#include <functional>

namespace plat {
class TMdiChild;
}

namespace lib {

// Shows the entries in the spell search results window, modally, for the
// window `from`.
using SpellResultsOpener = std::function<void(plat::TMdiChild* from, const QStringList& entries)>;

void setSpellResultsOpener(SpellResultsOpener opener);
// Shows the entries through the installed opener; nothing without one.
void showSpellResults(plat::TMdiChild* from, const QStringList& entries);

} // namespace lib
