// A profile's copy (CopyFolder, through the system's layer) against the system's own per-file copy of the
// same 2,000 files: CopyFileW on Windows, std::filesystem::copy_file elsewhere. Median of several runs.
#include "core/console/Folders.h"
#include "core/platform/OsLayer.h"
#ifdef Q_OS_WIN
#include "win32/Win32Layer.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

// The loop in makeProfile turns this count into 500 files in logs, 500 in tables and 1,000 at the
// top, since i % 4 picks the folder.
constexpr int kFiles = 2000;
// An odd count gives the median a true middle: of seven sorted times, v[7 / 2] is v[3], with three
// on either side.
constexpr int kRuns = 7;

void makeProfile(const QString& folder) {
    // A profile's shape: a few big control files, many small ones, some in subfolders.
    const QByteArray line = "attackAuto 2\r\n";
    for (int i = 0; i < kFiles; ++i) {
        const QString sub = i % 4 == 0   ? QStringLiteral("/logs")
                            : i % 4 == 1 ? QStringLiteral("/tables")
                                         : QString();
        // QFile creates no folders, so the path must exist before the open. mkpath also succeeds
        // on a folder that is already there, so repeating it for each file does no harm.
        QDir().mkpath(folder + sub);
        QFile f(QStringLiteral("%1%2/file%3.txt").arg(folder, sub).arg(i));
        f.open(QIODevice::WriteOnly);
        // The line is 14 bytes, so the 40 files where i is a multiple of 50 get 28,000 bytes and
        // the others 280.
        f.write(line.repeated(i % 50 == 0 ? 2000 : 20));
    }
}

// The plain copy: each folder made, each file copied by the system's call, nothing else.
void plainCopy(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = to + entry.filePath().mid(from.size());
        if (entry.isDir()) {
            QDir().mkpath(target);
            continue;
        }
#ifdef Q_OS_WIN
        // FALSE lets an existing target be overwritten, as on the other branch. The converted
        // strings are temporaries that live until the call ends, so the pointers stay valid for
        // it.
        CopyFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(entry.filePath()).utf16()),
                  reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()), FALSE);
#else
        // This overload throws on failure, and nothing here catches it, so a failed copy ends the
        // run and never counts as a fast one.
        std::filesystem::copy_file(QFile::encodeName(entry.filePath()).toStdString(),
                                   QFile::encodeName(target).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
#endif
    }
}

// Sorts its own copy, so the caller's times keep their order. The list must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
#ifdef Q_OS_WIN
    nbl::Win32Layer layer;
    nbl::setOsLayer(&layer);
#endif
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("profile"));
    makeProfile(profile);
    std::vector<double> ours, plain;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        const QString a = dir.filePath(QStringLiteral("plain%1").arg(run));
        t.start();
        plainCopy(profile, a);
        plain.push_back(double(t.nsecsElapsed()) / 1e6);
        const QString b = dir.filePath(QStringLiteral("ours%1").arg(run));
        t.restart();
        nbl::CopyFolder(profile, b);
        ours.push_back(double(t.nsecsElapsed()) / 1e6);
        // Both times are already taken, so the deletion is not measured, and the disk holds at
        // most two copies beside the profile.
        nbl::DeleteFolder(a);
        nbl::DeleteFolder(b);
    }
    std::printf(
        "copyFolder of a %d-file profile: per-file system copy %.1f ms, CopyFolder %.1f ms, ratio %.2fx "
        "(median of %d)\n",
        kFiles, median(plain), median(ours), median(ours) / median(plain), kRuns);
    return 0;
}
