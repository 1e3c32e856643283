#pragma once
// Places a control that a window builds at run time as its design gives it:
// its name (the objectName that lookups and tests go by) and its geometry.
#include <QRect>
#include <QString>

namespace lib {

template <class Control>
Control* placed(Control* control, const QString& name, const QRect& r)
{
    control->setObjectName(name);
    control->setGeometry(r);
    return control;
}

} // namespace lib
