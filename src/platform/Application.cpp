/*
 * Keeps the title in a function-local static, falling back to Qt's application name while the
 * title is empty.
 */
#include "platform/Application.h"

#include <QCoreApplication>

namespace plat {

namespace {
QString& title()
{
    static QString t;
    return t;
}
} // namespace

void setApplicationTitle(const QString& t)
{
    title() = t;
    QCoreApplication::setApplicationName(t);
}

QString applicationTitle()
{
    return title().isEmpty() ? QCoreApplication::applicationName() : title();
}

} // namespace plat
