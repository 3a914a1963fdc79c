#pragma once

// The window stand-in (nbl_test_window) in a process of its own, as the real bot would be.
#include "core/platform/OsLayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace nbl::test {

// Another process has to start, draw or react; a loaded machine may take its time.
constexpr int kPatience = 20000;

QString standInProgram() {
    const QString built = QStringLiteral(NBL_BINARY_DIR "/nbl_test_window");
    if (QFileInfo::exists(built)) return built;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/nbl_test_window");
}

// The bot stand-in in a process of its own, as the real bot would be.
class Bot {
public:
    explicit Bot(const QString& title, int rallButtons = 0, const QStringList& options = {}) {
        m_process.setProgram(standInProgram());
        m_process.setArguments(QStringList{QStringLiteral("--title"), title, QStringLiteral("--rall"),
                                           QString::number(rallButtons), QStringLiteral("--typed"),
                                           m_dir.filePath(QStringLiteral("typed.txt")),
                                           QStringLiteral("--clicks"),
                                           m_dir.filePath(QStringLiteral("clicks.txt"))} +
                               options);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~Bot() { stop(); }

    // The window id the program prints once its window is on screen; 0 when it never shows.
    WindowId waitForWindow() {
        if (!QTest::qWaitFor([this] { return m_process.canReadLine(); }, kPatience)) return 0;
        return m_process.readLine().trimmed().toULongLong();
    }
    void stop() {
        m_process.kill();
        m_process.waitForFinished();
    }
    QString typed() const { return read(QStringLiteral("typed.txt")); }
    int clicks() const { return read(QStringLiteral("clicks.txt")).toInt(); }

private:
    QString read(const QString& name) const {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    QProcess m_process;
};

} // namespace nbl::test
