#pragma once

#include <QDir>
#include <QString>

#include <filesystem>

namespace nbl {

// A path for the standard library's file calls, named as Qt names files: UTF-16 on Windows, UTF-8
// elsewhere.
inline std::filesystem::path fileSystemPath(const QString& path) {
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}

} // namespace nbl
