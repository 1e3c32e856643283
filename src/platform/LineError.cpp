#include "platform/LineError.h"

#include <QDir>

namespace plat {

QString lineError(const QString& file, int line, const QString& why)
{
    return QStringLiteral("%1, line %2: %3").arg(QDir::toNativeSeparators(file)).arg(line).arg(why);
}

} // namespace plat
