// The macro editor on a large file, each figure against a baseline measured in this run: the outline
// rebuild with its tree against one plain pass over the lines, the file put into the coloured editor
// and keystrokes in it against a bare QPlainTextEdit. Argument: a macros.txt (default: a generated one
// of 20,000 lines).
#include "MacroFile.h"
#include "Timing.h"
#include "core/text/TextFile.h"
#include "gui/macros/MacroTab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace nbl;

using nbl::bench::generated;
using nbl::bench::measure;
using nbl::bench::median;
using nbl::bench::type;

namespace {

// Lines count from zero. The scroll and its repaint are finished here, so they do not fall into
// the first keystroke timed afterwards.
void caretToLine(QPlainTextEdit* edit, int line) {
    QTextCursor c(edit->document()->findBlockByNumber(line));
    c.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(c);
    edit->ensureCursorVisible();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList lines = generated();
    if (argc > 1) {
        QFile f(QString::fromLocal8Bit(argv[1]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 1;
        }
        lines = splitLines(decodeText(f.readAll()));
    }
    // There is no line break after the last line, so block numbers in the editor equal indexes in
    // `lines`.
    const QString text = lines.join(u'\n');
    const int mid = int(lines.size() / 2);

    QWidget page;
    page.resize(900, 700);
    MacroTab tab(&page);
    tab.setImages(macroOutlineImages());
    page.show();
    QPlainTextEdit bare;
    // The same font and no wrapping keep the bare editor's layout work comparable, so the ratio
    // shows what the macro editor adds.
    bare.setFont(tab.SynEdit1->font());
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.resize(780, 700);
    bare.show();
    // Lets both windows show and paint once before anything is timed.
    QCoreApplication::processEvents();

    // The file into the editor.
    const double bareLoad = measure(5, [&](int) {
        bare.setPlainText(text);
        QCoreApplication::processEvents();
    });
    // Besides giving a figure, this leaves the text in SynEdit1, which the outline and keystroke
    // measurements below work on.
    const double load = measure(5, [&](int) {
        tab.SynEdit1->setPlainText(text);
        QCoreApplication::processEvents();
    });

    // The outline: first rebuild fills the tree, then without change, then after a rename.
    int found = 0;
    const double plain = measure(21, [&](int) {
        // Reset in each round, so the printed number is that of one pass. "automacro " contains
        // "macro " too, so the generated text gives 2,000.
        found = 0;
        for (const QString& l : std::as_const(lines))
            found += l.contains(QStringLiteral("macro ")) ? 1 : 0;
    });
    // Timed by hand and once only, because after this call the tree is filled and a repeat would
    // measure the steady case.
    QElapsedTimer t;
    t.start();
    tab.TMacroTimer();
    const double first = double(t.nsecsElapsed()) / 1e6;
    const double steady = measure(9, [&](int) { tab.TMacroTimer(); });
    const double renamed = measure(9, [&](int i) {
        // In the generated text this is the heading "macro restock0 {". NextWord drops the
        // selection and goes to the name, EndOfWord selects it and insertText replaces it: round 0
        // makes "macro renamed0 {", round 1 "macro renamed1 {". The new number gives each rebuild
        // a real change to find. The edit itself is part of the time.
        QTextCursor c(tab.SynEdit1->document()->findBlockByNumber(7000));
        c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor); // "macro"
        c.movePosition(QTextCursor::NextWord);
        c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("renamed%1").arg(i));
        tab.TMacroTimer();
    });

    // Keystrokes in the middle of the file.
    caretToLine(&bare, mid);
    caretToLine(tab.SynEdit1, mid);
    // The letters pile up: after 41 rounds the line ends in 41 x's, in both editors alike. In the
    // generated text it starts as "release check230".
    const double bareKey = measure(41, [&](int) { type(&bare, u'x'); });
    const double key = measure(41, [&](int) { type(tab.SynEdit1, u'x'); });
    // A quote at line 5 opens a string down to the end of the file; taking it back is not timed.
    auto quoteAtLine5 = [](QPlainTextEdit* edit) {
        caretToLine(edit, 5);
        std::vector<double> times;
        // Has its own loop because `measure` would time the undo as well. The undo must come
        // before the next round, or the second quote would close the string instead of opening
        // one, and its events are run here so they do not spill into the next time.
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer q;
            q.start();
            type(edit, u'"');
            times.push_back(double(q.nsecsElapsed()) / 1e6);
            edit->undo();
            QCoreApplication::processEvents();
        }
        return median(times);
    };
    const double quote = quoteAtLine5(tab.SynEdit1);
    const double bareQuote = quoteAtLine5(&bare);

    std::printf("macros (%lld lines, %d with \"macro \", %d outline items):\n", qlonglong(lines.size()),
                found,
                int(tab.outline().items(0).size() + tab.outline().items(1).size() +
                    tab.outline().items(2).size() + tab.outline().items(3).size()));
    // The three ratios share one divisor, the plain pass over the lines, so they can be compared
    // with each other.
    std::printf("  TMacroTimer with the tree: first %.1f ms, steady %.1f ms, after a rename %.1f ms; "
                "one contains(\"macro \") pass %.2f ms; ratios %.1fx, %.1fx, %.1fx\n",
                first, steady, renamed, plain, first / plain, steady / plain, renamed / plain);
    std::printf("  file into SynEdit1 %.1f ms, into a bare QPlainTextEdit %.1f ms, ratio %.2fx\n", load,
                bareLoad, load / bareLoad);
    std::printf("  keystroke mid-file %.2f ms, bare %.2f ms (medians), ratio %.2fx\n", key, bareKey,
                key / bareKey);
    std::printf("  a \" typed at line 5 %.1f ms, bare %.1f ms, ratio %.1fx\n", quote, bareQuote,
                quote / bareQuote);
    return 0;
}
