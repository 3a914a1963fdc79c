#pragma once

// Real OpenKore files under ../shared. A test skips only when the whole folder is absent (a clone
// without it); a file missing from a folder that is there is a failure.
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

namespace nbl::test {

inline bool sharedFolderPresent() {
    return QFileInfo(QStringLiteral(NBL_SHARED_DIR)).isDir();
}
inline QString sharedPath(const QString& relative) {
    return QStringLiteral(NBL_SHARED_DIR "/") + relative;
}

} // namespace nbl::test

#define NBL_REQUIRE_SHARED()                                                                                 \
    do {                                                                                                     \
        if (!nbl::test::sharedFolderPresent()) QSKIP("shared folder absent: " NBL_SHARED_DIR);               \
    } while (false)

// Declares `var` as the bytes of a file under ../shared (path relative to it).
#define NBL_SHARED_BYTES(var, relative)                                                                      \
    NBL_REQUIRE_SHARED();                                                                                    \
    QByteArray var;                                                                                          \
    do {                                                                                                     \
        QFile sharedFile_(nbl::test::sharedPath(relative));                                                  \
        QVERIFY2(sharedFile_.open(QIODevice::ReadOnly),                                                      \
                 qPrintable(QStringLiteral("missing in the shared folder: ") + sharedFile_.fileName()));     \
        var = sharedFile_.readAll();                                                                         \
    } while (false)
