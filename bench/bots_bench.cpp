// Many bots from one installation, each against a baseline in the same run: the conflict checks over
// 200 profiles against reading their config.txt; a batch edit of 100 profiles against copying their
// config.txt; an export of today's control folder against zipping it unredacted.
#include "Timing.h"

#include "core/bots/BatchEdit.h"
#include "core/bots/BatchUndo.h"
#include "core/bots/Conflicts.h"
#include "core/bots/Redaction.h"
#include "core/console/Folders.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#ifdef NBL_HAVE_LIBZIP
#include <zip.h>
#endif

using namespace nbl;

namespace {

// Odd, so the median is a true middle sample: index 7 / 2 = 3 of the sorted times. report() prints
// this number, so the measurements it is given must use it too.
constexpr int kRounds = 7;

// Returns the first file that opens. With neither, the result is empty and each profile holds just
// the two lines main() adds.
QByteArray todaysConfig() {
    for (const char* p :
         {NBL_SHARED_DIR "/openkore/current/control/config.txt", NBL_SOURCE_DIR "/demo/control/config.txt"}) {
        QFile f(QString::fromUtf8(p));
        if (f.open(QIODevice::ReadOnly)) return f.readAll();
    }
    return {};
}

QString controlFolder() {
    const QString today = QStringLiteral(NBL_SHARED_DIR "/openkore/current/control");
    return QDir(today).exists() ? today : QStringLiteral(NBL_SOURCE_DIR "/demo/control");
}

// A ratio above 1 means slower than the baseline: 30 ms against 20 ms prints 1.50x.
void report(const char* what, double measured, double baseline, const char* against) {
    std::printf("%s: %.1f ms against %s %.1f ms, ratio %.2fx (median of %d)\n", what, measured, against,
                baseline, measured / baseline, kRounds);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Holds everything the benchmark writes and is deleted with its content when main() returns.
    QTemporaryDir dir;
    const QString root = dir.path();
    const QByteArray config = todaysConfig();
    QStringList profiles;
    for (int i = 0; i < 200; ++i) {
        // Pads to three digits with zeros, so profile 7 is bot007.
        const QString name = QStringLiteral("bot%1").arg(i, 3, 10, QLatin1Char('0'));
        profiles.append(name);
        QDir().mkpath(profileControlFolder(root, name));
        QFile f(profileControlFolder(root, name) + QStringLiteral("/config.txt"));
        f.open(QIODevice::WriteOnly);
        // The usernames repeat after 150: bot150 gets user0 just as bot000 does, up to bot199 and
        // bot049 with user49. That gives 50 pairs with equal username and master lines for the
        // conflict checks to work on.
        f.write(config + "username user" + QByteArray::number(i % 150) + "\nmaster S\n");
    }

    const double read = bench::measure(kRounds, [&] {
        for (const QString& p : profiles) {
            QByteArray bytes;
            readFileBytes(profileControlFolder(root, p) + QStringLiteral("/config.txt"), &bytes, nullptr);
        }
    });
    // The keys are gathered anew in each round, so the figure covers reading the profiles as well
    // as comparing them.
    const double checks = bench::measure(kRounds, [&] {
        QList<BotKeys> keys;
        for (const QString& p : profiles)
            keys.append(readBotKeys(p, profileControlFolder(root, p) + QStringLiteral("/config.txt"),
                                    QStringLiteral("logs/") + p));
        findConflicts(keys);
    });
    report("conflict checks over 200 profiles", checks, read, "reading their config.txt");

    const QStringList hundred = profiles.mid(0, 100);
    // QFile::copy does not overwrite an existing target, so the round is part of the name;
    // otherwise later rounds would copy nothing.
    const double copy = bench::measure(kRounds, [&](int round) {
        for (const QString& p : hundred) {
            const QString target = root + QStringLiteral("/copy%1-%2.txt").arg(round).arg(p);
            QFile::copy(profileControlFolder(root, p) + QStringLiteral("/config.txt"), target);
        }
    });
    const double batch = bench::measure(kRounds, [&](int round) {
        // Cycles through 0, 1, 2, so each round after the first asks for another value than the
        // one before it. The preview is made inside the timed part, as its result is what
        // applyBatch works from.
        const QString value = QString::number(round % 3);
        applyBatch(root, QStringLiteral("attackAuto"), value,
                   previewBatch(root, hundred, QStringLiteral("attackAuto"), value));
    });
    report("a batch edit of 100 profiles", batch, copy, "copying their config.txt");

    const QString control = controlFolder();
    const double plain = bench::measure(kRounds, [&](int round) {
#ifdef NBL_HAVE_LIBZIP
        int code = 0;
        // ZIP_EXCL refuses an archive that already exists, hence one name per round.
        zip_t* zip = zip_open(QFile::encodeName(root + QStringLiteral("/plain%1.zip").arg(round)).constData(),
                              ZIP_CREATE | ZIP_EXCL, &code);
        // With a last argument of 0, zip_source_buffer neither copies nor frees the bytes, and
        // libzip reads them as late as zip_close. This list keeps them alive until then. When it
        // grows, only the QByteArray handles move, so pointers already handed out stay valid.
        QList<QByteArray> kept;
        QDirIterator it(control, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            QByteArray bytes;
            readFileBytes(path, &bytes, nullptr);
            kept.append(bytes);
            zip_source_t* s =
                zip_source_buffer(zip, kept.last().constData(), zip_uint64_t(kept.last().size()), 0);
            zip_file_add(zip, QFileInfo(path).fileName().toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        }
        // Compressing and writing happen here, so the close has to stay inside the timed part.
        zip_close(zip);
#else
        CopyFolder(control, root + QStringLiteral("/plain%1").arg(round));
#endif
    });
    const double exported = bench::measure(kRounds, [&](int round) {
        // The name gets its suffix only where a zip can be written, the same test that picks the
        // baseline's label in the report below.
        const QString out =
            root + QStringLiteral("/export%1").arg(round) + (canWriteZip() ? u".zip"_qs : QString());
        writeExport(planExport(control), QStringLiteral("P"), out, nullptr);
    });
    report("an export without passwords of today's control/", exported, plain,
           canWriteZip() ? "zipping it unredacted" : "copying it");
    return 0;
}
