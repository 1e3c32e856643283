#include "library/NameRule.h"

namespace lib {

bool isNewName(const QString& name, const QString& opened)
{
    return name.compare(opened, Qt::CaseInsensitive) != 0;
}

} // namespace lib
