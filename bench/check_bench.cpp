// The check on the macro benchmarks' 20,000-line file, each figure against a baseline measured in this
// run: a full lint against the outline's steady rebuild, a keystroke mid-macro and a "{" typed at line
// 5's end against a full lint, a keystroke in the editor with the check on against off, and the
// suggestions for one name of today's item table against one case-insensitive contains() pass over it.
#include "MacroFile.h"
#include "Timing.h"
#include "core/check/MacroLint.h"
#include "core/check/NameCheck.h"
#include "core/refdb/TableParsers.h"
#include "core/text/TextFile.h"
#include "gui/macros/MacroCheck.h"
#include "gui/macros/MacroTab.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <cstdio>

using namespace nbl;
using nbl::bench::generated;
using nbl::bench::measure;
using nbl::bench::type;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList lines = generated();
    const QString text = lines.join(u'\n');

    QWidget page;
    page.resize(900, 700);
    MacroTab tab(&page);
    page.show();
    tab.SynEdit1->setPlainText(text);
    QCoreApplication::processEvents();
    tab.TMacroTimer();
    const double outline = measure(21, [&](int) { tab.TMacroTimer(); });
    const double full = measure(21, [&](int) { lintMacroLines(lines); });

    MacroLinter linter;
    linter.setText(lines);
    const int mid = 14000 + 4; // "do move" inside a macro
    // What a keystroke runs (the re-reading); the list of findings follows once typing pauses.
    const double keystroke = measure(41, [&](int i) {
        linter.replaceLines(mid, 1, {lines.at(mid) + QString(i % 2 ? QStringLiteral("x") : QString())});
    });
    const double listed = measure(41, [&](int i) {
        linter.replaceLines(mid, 1, {lines.at(mid) + QString(i % 2 ? QStringLiteral("x") : QString())});
        linter.findings();
    });
    // Line 5 (from 1): "\tcall restock0" of the first automacro.
    const QStringList brace{lines.at(4) + u'{'};
    const double braceTyped = measure(9,
                                      [&](int) {
                                          linter.replaceLines(4, 1, brace);
                                          linter.findings();
                                          linter.replaceLines(4, 1, {lines.at(4)});
                                      }) -
                              measure(9, [&](int) { linter.replaceLines(4, 1, {lines.at(4)}); });

    // The same file as eventMacro reads it (its file reading, then Core.pm's checks over the whole file).
    const double emFull = measure(21, [&](int) { lintMacroLines(lines, {}, MacroPlugin::EventMacro); });
    MacroLinter emLinter;
    emLinter.setPlugin(MacroPlugin::EventMacro);
    emLinter.setText(lines);
    const double emKeystroke = measure(41, [&](int i) {
        emLinter.replaceLines(mid, 1, {lines.at(mid) + QString(i % 2 ? QStringLiteral("x") : QString())});
    });
    const double emListed = measure(41, [&](int i) {
        emLinter.replaceLines(mid, 1, {lines.at(mid) + QString(i % 2 ? QStringLiteral("x") : QString())});
        emLinter.findings();
    });

    QTextCursor c(tab.SynEdit1->document()->findBlockByNumber(mid));
    c.movePosition(QTextCursor::EndOfBlock);
    tab.SynEdit1->setTextCursor(c);
    tab.check()->setActive(false);
    const double keyOff = measure(41, [&](int) { type(tab.SynEdit1, u'x'); });
    tab.check()->setActive(true);
    const double keyOn = measure(41, [&](int) { type(tab.SynEdit1, u'x'); });

    QFile items(QStringLiteral(NBL_SHARED_DIR "/openkore/current/tables/translated/kRO_english/items.txt"));
    double suggest = 0, scan = 0;
    int itemCount = 0;
    if (items.open(QIODevice::ReadOnly)) {
        const QHash<QString, QString> names = parseIdNameTable(splitLines(decodeText(items.readAll())));
        std::vector<NameBook::Entry> entries;
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            entries.push_back({it.value(), {}, {}, it.key()});
        itemCount = int(entries.size());
        NameBook book;
        book.setEntries(NameBook::Item, entries);
        const QString word = QStringLiteral("Red Potoin");
        suggest = measure(21, [&](int) { book.suggest(NameBook::Item, word); });
        int hits = 0;
        scan = measure(21, [&](int) {
            for (const auto& e : entries)
                hits += e.name.contains(word, Qt::CaseInsensitive) ? 1 : 0;
        });
    }

    std::printf("check (%lld lines):\n", qlonglong(lines.size()));
    std::printf("  full lint %.1f ms, TMacroTimer steady %.1f ms, ratio %.2fx\n", full, outline,
                full / outline);
    std::printf(
        "  a keystroke mid-macro %.3f ms (with the findings' list %.3f ms), full lint %.1f ms, ratio %.2f %% "
        "(%.2f %%)\n",
        keystroke, listed, full, 100 * keystroke / full, 100 * listed / full);
    std::printf("  \"{\" typed at line 5's end %.1f ms, full lint %.1f ms, ratio %.2fx\n", braceTyped, full,
                braceTyped / full);
    std::printf("  keystroke in SynEdit1, check on %.2f ms, off %.2f ms (medians), ratio %.2fx\n", keyOn,
                keyOff, keyOn / keyOff);
    std::printf(
        "  eventMacro: full lint %.1f ms, TMacroTimer steady %.1f ms, ratio %.2fx; a keystroke mid-macro "
        "%.3f ms (with the findings' list %.3f ms), ratio %.2f %% (%.2f %%) of its full lint\n",
        emFull, outline, emFull / outline, emKeystroke, emListed, 100 * emKeystroke / emFull,
        100 * emListed / emFull);
    if (itemCount)
        std::printf(
            "  suggestions, one of %d items %.2f ms, a contains(CaseInsensitive) pass %.2f ms, ratio %.1fx\n",
            itemCount, suggest, scan, suggest / scan);
    return 0;
}
