/*
 * Keeps the lint findings of an editor's text current and shows them as a summary, a list,
 * underlines and tooltips. An edit goes through textChanged, which hands the changed lines to the
 * linter, sets m_stale and starts a short timer; refresh then rebuilds the display. What shows or
 * counts findings gets them through findings(), which asks the linter again when m_stale is set.
 * When the whole text has to be read while the editor is hidden, m_relintPending puts this off
 * until the editor is shown or the findings are asked for.
 */
#include "gui/macros/MacroCheck.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nbl {

namespace {

// Each edit starts this wait again, so a run of quick keystrokes rebuilds the list once, after the
// last of them.
constexpr int kRefreshMs = 150;
// Holds a row's index into m_findings, by which a double click finds its span.
constexpr int kFindingRole = Qt::UserRole + 1;

QColor colourOf(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return Qt::red;
    case Severity::Warning:
        return QColor(230, 140, 0);
    case Severity::Hint:
        break;
    }
    return QColor(40, 110, 220);
}

// Both ends are included: first 4 and last 5 give two lines. A last line beyond the document ends
// the list at the document's end.
QStringList linesOf(const QTextDocument* doc, int first, int last) {
    QStringList lines;
    for (QTextBlock b = doc->findBlockByNumber(first); b.isValid() && b.blockNumber() <= last; b = b.next())
        lines.append(b.text());
    return lines;
}

} // namespace

MacroCheck::MacroCheck(QSplitter* outer, QPlainTextEdit* editor) : QObject(editor), m_editor(editor) {
    // The place has to be read while the editor is still a child of outer, because replaceWidget
    // takes it out and leaves it without a parent until SplitterCheck adopts it.
    const int place = outer->indexOf(editor);
    SplitterCheck = new QSplitter(Qt::Vertical);
    SplitterCheck->setObjectName(QStringLiteral("SplitterCheck"));
    SplitterCheck->setChildrenCollapsible(false);
    outer->replaceWidget(place, SplitterCheck);
    SplitterCheck->addWidget(editor);
    auto* pane = new QWidget(SplitterCheck);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    LMacroCheck = new QLabel(pane);
    LMacroCheck->setObjectName(QStringLiteral("LMacroCheck"));
    LVMacroCheck = new QTreeWidget(pane);
    LVMacroCheck->setObjectName(QStringLiteral("LVMacroCheck"));
    LVMacroCheck->setRootIsDecorated(false);
    LVMacroCheck->setUniformRowHeights(true);
    LVMacroCheck->setHeaderLabels({tr("Строка"), tr("Сообщение"), tr("Бот пишет")});
    LVMacroCheck->installEventFilter(this);
    LVMacroCheck->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    LVMacroCheck->setColumnWidth(1, 330);
    layout->addWidget(LMacroCheck);
    layout->addWidget(LVMacroCheck);
    SplitterCheck->addWidget(pane);
    // The editor takes the height gained when the window grows, while the pane below roughly keeps
    // its own.
    SplitterCheck->setStretchFactor(0, 1);
    SplitterCheck->setSizes({400, 110});

    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(kRefreshMs);
    connect(m_refresh, &QTimer::timeout, this, &MacroCheck::refresh);
    connect(editor->document(), &QTextDocument::contentsChange, this, &MacroCheck::textChanged);
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &MacroCheck::markVisibleLines);
    // A jump of the caret scrolls the view without the scroll bar's signal.
    connect(editor, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
        // A dy of 0 is a mere repaint of an area, such as the blinking caret's, and leaves the
        // visible lines as they were.
        if (dy != 0) markVisibleLines();
    });
    connect(LVMacroCheck, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The index is checked because findings() may have fetched a shorter list for a tooltip or
        // a scroll before refresh rebuilds the rows.
        const int i = item->data(0, kFindingRole).toInt();
        if (i >= 0 && i < int(m_findings.size())) select(m_findings[i]);
    });
    m_viewport = editor->viewport();
    m_viewport->installEventFilter(this);
    // The linter needs the full text before the first edit, since textChanged works out the
    // replaced lines from the linter's line count.
    m_linter.setText(linesOf(editor->document(), 0, editor->document()->blockCount() - 1));
    refresh();
}

void MacroCheck::setFile(const QString& path, MacroPlugin plugin) {
    m_linter.setFilePath(path);
    m_linter.setPlugin(plugin);
    relint();
}

// The editor holds a single list of extra selections and setting it replaces the old one, so these
// marks are kept here and merged by markVisibleLines.
void MacroCheck::setOtherMarks(const QList<QTextEdit::ExtraSelection>& marks) {
    m_otherMarks = marks;
    markVisibleLines();
}

void MacroCheck::relint() {
    // A hidden editor's text is linted when it is shown or its findings are asked for: a load, which
    // sets the text and then the file, lints once.
    if (!m_editor->isVisible()) {
        // While this is set, textChanged skips edits, as the later reading of the whole text
        // covers them.
        m_relintPending = true;
        return;
    }
    lintNow();
}

// Reads the whole text whether or not the editor is visible. The pending flag is cleared first,
// otherwise findings() would read the text a second time.
void MacroCheck::lintNow() {
    m_relintPending = false;
    const QTextDocument* doc = m_editor->document();
    m_linter.setText(linesOf(doc, 0, doc->blockCount() - 1));
    m_stale = true;
    refresh();
}

void MacroCheck::setActive(bool active) {
    m_active = active;
    // Edits made while the check was off did not reach the linter, so it has to start again from
    // the whole text.
    if (active) relint();
}

void MacroCheck::textChanged(int position, int removed, int added) {
    if (!m_active || m_relintPending || (removed == 0 && added == 0)) return;
    const QTextDocument* doc = m_editor->document();
    const int first = doc->findBlock(position).blockNumber();
    const int last = doc->findBlock(position + added).blockNumber();
    const int now = last - first + 1;
    const int before = now - (doc->blockCount() - m_linter.lineCount());
    // A change reported past the document's end finds no block, whose number is -1. That, or a
    // count that does not fit the linter's lines, leads to reading the whole text.
    if (first < 0 || last < first || before < 0 || first + before > m_linter.lineCount()) {
        relint();
        return;
    }
    m_linter.replaceLines(first, before, linesOf(doc, first, last));
    m_stale = true;
    m_refresh->start();
}

// The returned reference is to m_findings, whose contents are replaced by the next call made after
// an edit, so a caller should not keep it across edits.
const std::vector<Finding>& MacroCheck::findings() {
    if (m_relintPending) {
        m_relintPending = false;
        const QTextDocument* doc = m_editor->document();
        m_linter.setText(linesOf(doc, 0, doc->blockCount() - 1));
        m_stale = true;
    }
    if (m_stale) {
        m_findings = m_linter.findings();
        m_stale = false;
    }
    return m_findings;
}

int MacroCheck::errorCount() {
    const auto& all = findings();
    return int(std::count_if(all.begin(), all.end(),
                             [](const Finding& f) { return f.severity == Severity::Error; }));
}

void MacroCheck::refresh() {
    // A direct call makes a rebuild still waiting on the timer needless.
    m_refresh->stop();
    const auto& all = findings();
    // Indexed by the severity's value. The summary reads 0 as errors, 1 as warnings and 2 as
    // hints, so the enumeration has to keep that order.
    int counts[3] = {};
    for (const Finding& f : all)
        ++counts[int(f.severity)];
    if (all.empty()) {
        LMacroCheck->setText(tr("Ошибок не найдено"));
    } else if (m_linter.plugin() == MacroPlugin::EventMacro) {
        LMacroCheck->setText(tr("Ошибок: %1, предупреждений: %2, подсказок: %3 (плагин eventMacro)")
                                 .arg(counts[0])
                                 .arg(counts[1])
                                 .arg(counts[2]));
    } else {
        LMacroCheck->setText(tr("Ошибок: %1, предупреждений: %2, подсказок: %3 (плагин macro)")
                                 .arg(counts[0])
                                 .arg(counts[1])
                                 .arg(counts[2]));
    }
    // Painting is held back so that the emptied list does not flash before its rows return.
    LVMacroCheck->setUpdatesEnabled(false);
    LVMacroCheck->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(int(all.size()));
    for (int i = 0; i < int(all.size()); ++i) {
        // Findings count lines from 0 and the list shows them from 1.
        auto* row = new QTreeWidgetItem({QString::number(all[i].line + 1), all[i].message, all[i].bot});
        row->setData(0, kFindingRole, i);
        row->setForeground(1, colourOf(all[i].severity));
        row->setToolTip(1, all[i].message);
        row->setToolTip(2, all[i].bot);
        rows.append(row);
    }
    LVMacroCheck->addTopLevelItems(rows);
    LVMacroCheck->setUpdatesEnabled(true);
    markVisibleLines();
}

void MacroCheck::markVisibleLines() {
    if (m_relintPending) {
        // The findings' marks come once the text is linted.
        m_editor->setExtraSelections(m_otherMarks);
        return;
    }
    const auto& all = findings();
    const int top = m_editor->cursorForPosition(QPoint(0, 0)).blockNumber();
    const int bottom = m_editor->cursorForPosition(QPoint(0, m_editor->viewport()->height())).blockNumber();
    QList<QTextEdit::ExtraSelection> marks = m_otherMarks;
    const QTextDocument* doc = m_editor->document();
    const auto from = std::lower_bound(all.begin(), all.end(), top,
                                       [](const Finding& f, int line) { return f.line < line; });
    for (auto it = from; it != all.end() && it->line <= bottom; ++it) {
        const QTextBlock block = doc->findBlockByNumber(it->line);
        if (!block.isValid()) continue;
        const int length = int(block.text().size());
        // The span is cut to the text of its line: with 10 characters, column 7 and length 8 it
        // runs from 7 to 10.
        const int start = std::min(it->column, length);
        const int end = std::min(it->column + it->length, std::max(length, start + 1));
        QTextCharFormat wave;
        // The platform's spell-check style draws nothing on some desktops: the wave itself.
        wave.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        wave.setProperty(kCheckMark, true);
        wave.setUnderlineColor(colourOf(it->severity));
        QTextCursor c(block);
        c.setPosition(block.position() + start);
        // The end stays at or before the line's own end, so the underline does not run into the
        // next block.
        c.setPosition(std::min(block.position() + end, block.position() + length), QTextCursor::KeepAnchor);
        // The outline's own mark of the same name says the same.
        const bool marked =
            std::any_of(m_otherMarks.begin(), m_otherMarks.end(), [&](const QTextEdit::ExtraSelection& m) {
                return m.cursor.selectionStart() == c.selectionStart() &&
                       m.cursor.selectionEnd() == c.selectionEnd();
            });
        if (!marked) marks.append({c, wave});
    }
    m_editor->setExtraSelections(marks);
}

// The end of a span counts as inside: column 4 with length 3 answers for caret positions 4 to 7,
// and an empty span still answers at its column. Several findings at one place are joined, one
// below the other.
QString MacroCheck::tooltipAt(const QPoint& point) {
    const QTextCursor c = m_editor->cursorForPosition(point);
    const int line = c.blockNumber();
    const int column = c.positionInBlock();
    QStringList texts;
    for (const Finding& f : findings()) {
        // Relies on the findings being sorted by line.
        if (f.line > line) break;
        if (f.line == line && column >= f.column && column <= f.column + f.length)
            texts.append(f.bot.isEmpty() ? f.message : tr("%1\nБот пишет: %2").arg(f.message, f.bot));
    }
    return texts.join(u'\n');
}

// The finding may be older than the text, as the list lags behind edits. A line that is gone is
// ignored and the span is cut to the line's present length.
void MacroCheck::select(const Finding& f) {
    const QTextBlock block = m_editor->document()->findBlockByNumber(f.line);
    if (!block.isValid()) return;
    const int length = int(block.text().size());
    QTextCursor c(block);
    c.setPosition(block.position() + std::min(f.column, length));
    c.setPosition(block.position() + std::min(f.column + f.length, length), QTextCursor::KeepAnchor);
    m_editor->setFocus();
    m_editor->setTextCursor(c);
    m_editor->ensureCursorVisible();
}

bool MacroCheck::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LVMacroCheck && event->type() == QEvent::LanguageChange) {
        LVMacroCheck->setHeaderLabels({tr("Строка"), tr("Сообщение"), tr("Бот пишет")});
        lintNow(); // the findings' texts are made in the language in force
    }
    // Compared with the viewport kept at the start: the filter also sees the viewport's last events
    // while the editor is already half destroyed.
    if (watched == m_viewport) {
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            const QString text = tooltipAt(help->pos());
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), text, m_viewport);
            // The event ends here, so the viewport does not handle the tooltip request as well.
            return true;
        }
        // The filter runs before the viewport handles its resize, so the marking waits for the
        // event loop, when the new height is in force.
        if (event->type() == QEvent::Resize) QTimer::singleShot(0, this, &MacroCheck::markVisibleLines);
        if (event->type() == QEvent::Show && m_relintPending) relint();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nbl
