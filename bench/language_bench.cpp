// A switch of language with every configurator window made, against making those windows.
#include "Timing.h"

#include "gui/common/Language.h"
#include "gui/configurator/Configurator.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Recurses into folders and includes hidden entries; "." and ".." are filtered out, as following
// them would never end. Files already in the target are kept, since QFile::copy does not
// overwrite.
void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& info :
         QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + u'/' + info.fileName();
        if (info.isDir())
            copyTree(info.filePath(), target);
        else
            QFile::copy(info.filePath(), target);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir root;
    // The windows work on a copy, so whatever they write stays out of the source tree's demo
    // folder.
    copyTree(QStringLiteral(NBL_SOURCE_DIR "/demo"), root.path());
    constexpr int kRounds = 15;
    std::vector<std::unique_ptr<nbl::ConfiguratorWindows>> made; // destroyed outside the measured part
    const double make = nbl::bench::measure(kRounds, [&] {
        made.push_back(nbl::createConfigurator(root.path(), nbl::Mode::Standalone));
        nbl::buildEveryPart(*made.back());
    });
    // Frees the 15 sets made above, so the switch is timed with a single set alive.
    made.clear();
    auto windows = nbl::createConfigurator(root.path(), nbl::Mode::Standalone);
    nbl::buildEveryPart(*windows);
    windows->Form1->show();
    QCoreApplication::processEvents();
    const QString languages[] = {QStringLiteral("en"), QStringLiteral("pt_BR"), QStringLiteral("ru")};
    // Neighbouring rounds ask for different languages (en, pt_BR, ru, en and so on), so no round
    // repeats the language just applied. Events the switch leaves posted are delivered within the
    // round and count towards it.
    const double change = nbl::bench::measure(kRounds, [&](int i) {
        nbl::applyLanguage(languages[i % 3]);
        QCoreApplication::sendPostedEvents();
    });
    std::printf("language switch with every configurator window made: %.1f ms, making them %.1f ms, "
                "ratio %.2fx (median of %d)\n",
                change, make, change / make, kRounds);
    return 0;
}
