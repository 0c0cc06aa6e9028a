#pragma once
// GoogleTest prints a QString, and so a container of them, as its text in a failure's
// message, not as the bytes of its characters.

#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
