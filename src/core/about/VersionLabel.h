#pragma once

#include <QString>

namespace nbl {

// "NBL v0.1.3 (build 24)" for the file version "0.1.3.24" (major.minor.release.build); empty when
// the text is not four numbers 0-65535.
QString versionLabel(const QString& fileVersion);

} // namespace nbl
