#pragma once
// The tables' UTF-8 texts as Qt's strings, and back.

#include <QString>
#include <string>
#include <string_view>

namespace dialogs {

inline QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string Utf8(const QString &text) { return text.toStdString(); }

}  // namespace dialogs
