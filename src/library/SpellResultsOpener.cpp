/*
 * Keeps one opener for the whole program in a function-local static, set by setSpellResultsOpener
 * and called by showSpellResults. A later set replaces the earlier opener.
 */
#include "library/SpellResultsOpener.h"

namespace lib {

namespace {
SpellResultsOpener& installed()
{
    static SpellResultsOpener opener;
    return opener;
}
} // namespace

void setSpellResultsOpener(SpellResultsOpener opener)
{
    installed() = std::move(opener);
}

void showSpellResults(plat::TMdiChild* from, const QStringList& entries)
{
    if (installed()) installed()(from, entries);
}

} // namespace lib
