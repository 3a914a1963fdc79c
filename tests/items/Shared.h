#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

// The real bot's files: a test skips only when ../shared is absent and fails when a file in it is missing.
#define NBL_SHARED_BYTES(var, relative)                                                                      \
    QByteArray var;                                                                                          \
    do {                                                                                                     \
        if (!QDir(QStringLiteral(NBL_SHARED_DIR)).exists()) QSKIP("shared folder absent: " NBL_SHARED_DIR);  \
        QFile f_(QStringLiteral(NBL_SHARED_DIR "/openkore/") + (relative));                                  \
        QVERIFY2(f_.open(QIODevice::ReadOnly), qPrintable(f_.fileName() + QStringLiteral(" is missing")));   \
        var = f_.readAll();                                                                                  \
    } while (false)
