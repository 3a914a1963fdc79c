#include "gui/skills/TFHlpSk.h"

#include "core/skills/SkillHelp.h"
#include "core/text/AllLanguages.h"

#include <QEvent>

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>

namespace nbl {

namespace {

QPlainTextEdit* helpMemo(const char* name, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    // Not focusable and not selectable, but not greyed out either.
    m->setFocusPolicy(Qt::NoFocus);
    m->setTextInteractionFlags(Qt::NoTextInteraction);
    m->setContextMenuPolicy(Qt::NoContextMenu);
    m->setFrameShape(QFrame::NoFrame);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setBackgroundRole(QPalette::ToolTipBase);
    QPalette p = m->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    m->setPalette(p);
    m->setTabStopDistance(16);
    m->document()->setDocumentMargin(2);
    // Line for line beside each other: neither memo may scroll on its own.
    m->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    return m;
}

constexpr int kMemoTop = 4;
constexpr int kRadioHeight = 19;

} // namespace

// Without a caption bar the title shows nowhere; it names the window to the window system.
TFHlpSk::TFHlpSk(QWidget* owner)
    : ToolWindow(QStringLiteral("FHlpSk"), tr("NBL: ключи блоков скиллов"), owner, true) {
    Memo1 = helpMemo("Memo1", this);
    Memo2 = helpMemo("Memo2", this);
    const auto pages = helpPages();
    for (int i = 0; i < 4; ++i) {
        m_radios[i] = new QRadioButton(QString::fromLatin1(pages[i].caption), this);
        m_radios[i]->setObjectName(QString::fromLatin1(pages[i].radio));
        connect(m_radios[i], &QRadioButton::clicked, this, [this, i] { showPage(i); });
    }
    m_radios[0]->setChecked(true);
    fitToPages();
    FormCreate();
}

void TFHlpSk::FormCreate() {
    RadioButton1Click();
}

// The design's client area (434 by 620, memos 177 and 249 wide, 577 high), widened and heightened where
// this system's font needs it so that every page shows whole.
void TFHlpSk::fitToPages() {
    const QFontMetrics fm(Memo1->font());
    int keysWidth = 0;
    int explanationWidth = 0;
    int lines = 0;
    // The four pages share most of their lines: each text is measured once.
    QSet<QString> keysSeen;
    QSet<QByteArray> explanationsSeen;
    for (const HelpPage& page : helpPages()) {
        for (const HelpLine& line : page.lines) {
            QString keys = QString::fromUtf16(line.keys);
            if (!keysSeen.contains(keys)) {
                keysSeen.insert(keys);
                int width = fm.horizontalAdvance(keys.mid(keys.startsWith(u'\t') ? 1 : 0));
                if (keys.startsWith(u'\t')) width += 16;
                keysWidth = std::max(keysWidth, width + 3 * fm.horizontalAdvance(u'.'));
            }
            if (explanationsSeen.contains(line.explanation)) continue;
            explanationsSeen.insert(line.explanation);
            // In every language, so that a change of language moves nothing and wraps no line.
            explanationWidth =
                std::max(explanationWidth,
                         widestInAllLanguages("SkillHelp", line.explanation,
                                              [&fm](const QString& t) { return fm.horizontalAdvance(t); }));
        }
        lines = std::max(lines, int(page.lines.size()));
    }
    const int margins = 2 * int(Memo1->document()->documentMargin()) + 4;
    const int memo1Width = std::max(177, keysWidth + margins);
    const int memo2Width = std::max(249, explanationWidth + margins);
    const int memoHeight = std::max(577, lines * fm.lineSpacing() + margins + 2);
    Memo1->setGeometry(2, kMemoTop, memo1Width, memoHeight);
    Memo2->setGeometry(2 + memo1Width + 5, kMemoTop, memo2Width, memoHeight);
    const int radioTop = kMemoTop + memoHeight + 4;
    m_radios[0]->setGeometry(8, radioTop, memo1Width - 8, kRadioHeight);
    m_radios[1]->setGeometry(8, radioTop + kRadioHeight, memo1Width - 8, kRadioHeight);
    m_radios[2]->setGeometry(Memo2->x() + 6, radioTop, memo2Width - 6, kRadioHeight);
    m_radios[3]->setGeometry(Memo2->x() + 6, radioTop + kRadioHeight, memo2Width - 6, kRadioHeight);
    setFixedSize(std::max(434, Memo2->x() + memo2Width + 3), std::max(620, radioTop + 2 * kRadioHeight + 4));
}

void TFHlpSk::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFHlpSk::retranslate() {
    setWindowTitle(tr("NBL: ключи блоков скиллов"));
    showPage(m_page);
}

void TFHlpSk::showPage(int index) {
    m_page = index;
    const HelpPage& page = helpPages()[index];
    m_radios[index]->setChecked(true);
    // Each key is filled up with dots to the memo's width, whatever this system's font makes of the
    // design's dot counts.
    const QFontMetrics fm(Memo1->font());
    const int room = Memo1->width() - 2 * int(Memo1->document()->documentMargin()) - 4;
    const int dot = fm.horizontalAdvance(u'.');
    QStringList keys;
    for (const HelpLine& line : page.lines) {
        const QString text = QString::fromUtf16(line.keys);
        int width =
            text.startsWith(u'\t') ? 16 + fm.horizontalAdvance(text.mid(1)) : fm.horizontalAdvance(text);
        const int dots = line.dots == 0 && text == u"}" ? 0 : std::max(0, (room - width) / dot);
        keys.append(text + QString(dots, u'.'));
    }
    Memo1->setPlainText(keys.join(u'\n'));
    Memo2->setPlainText(helpExplanationLines(page).join(u'\n'));
}

} // namespace nbl
