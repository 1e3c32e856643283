#pragma once
// The title of the record sheets' error boxes.
#include <QString>

namespace sheets {

inline const QString kError = QStringLiteral("ERROR");

} // namespace sheets
