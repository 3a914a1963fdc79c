#pragma once

#include "../common/Installation.h"

#include <QString>

namespace nbl::test {

// ../shared beside the project; empty when absent (tests then skip).
QString sharedDir();

// Skips when ../shared is absent; fails when the named file or folder in it is missing.
#define NBL_REQUIRE_SHARED(relative, pathVar)                                                                \
    if (::nbl::test::sharedDir().isEmpty()) QSKIP("shared folder absent: " NBL_SHARED_DIR);                  \
    const QString pathVar = ::nbl::test::sharedDir() + u'/' + (relative);                                    \
    QVERIFY2(QFileInfo::exists(pathVar), qPrintable(u"missing in the shared folder: "_qs + pathVar))

// An installation whose tables/ is today's OpenKore tables folder (linked, not copied) and whose
// config.txt names `master`.
void linkRealTables(Installation& inst, const QString& tablesFolder, const QString& master);

// A small installation of our own: tables for the master "Test" with an added folder "extra".
void writeFixtureTables(Installation& inst);

} // namespace nbl::test
