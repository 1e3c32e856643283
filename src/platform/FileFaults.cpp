/*
 * Holds test faults for the file layer: a byte budget for writes and locked paths with their error
 * codes. Each new seam becomes the active one and its destructor restores the one before, so seams
 * nest and must end in reverse order.
 */
#include "platform/FileFaults.h"
#include "platform/Paths.h"

#include <algorithm>

namespace plat {

namespace {
FileFaults* g_active = nullptr;
}

FileFaults::FileFaults() : m_previous(g_active)
{
    g_active = this;
}

FileFaults::~FileFaults()
{
    g_active = m_previous;
}

FileFaults* FileFaults::active()
{
    return g_active;
}

void FileFaults::diskFull(qint64 bytesLeft)
{
    // A negative count is taken as a full disk.
    m_room = std::max<qint64>(bytesLeft, 0);
}

void FileFaults::diskHasRoom()
{
    m_room = -1;
}

void FileFaults::lock(const QString& path, int errorCode)
{
    m_locked << Locked{resolve(path), errorCode};
}

void FileFaults::unlock(const QString& path)
{
    const QString p = resolve(path);
    m_locked.removeIf([&](const Locked& l) { return samePath(l.path, p); });
}

qint64 FileFaults::take(qint64 wanted)
{
    // With 100 left, take(60) gives 60 and leaves 40; take(50) then gives 40 and still leaves 40.
    if (m_room < 0 || wanted <= m_room) {
        if (m_room >= 0) m_room -= wanted;
        return wanted;
    }
    // A write that does not fit stops short; what it wrote is thrown away,
    // so the room stays for the next one.
    return m_room;
}

int FileFaults::blockingError(const QString& resolvedPath) const
{
    const QString p = resolve(resolvedPath);
    for (const Locked& l : m_locked) {
        const QString locked = resolve(l.path);
        if (locked.compare(p, Qt::CaseInsensitive) == 0) return l.errorCode;
        // The added slash keeps folder a from matching a lock on ab/x.
        QString folder = p;
        if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
        if (locked.startsWith(folder, Qt::CaseInsensitive)) return l.errorCode;
    }
    return 0;
}

} // namespace plat
