#pragma once
// Texts in test failures read as texts, not as arrays of 2-byte objects.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
