/*
 * Fills a help panel with two read-only text columns, fixing the panel's size at once and creating
 * the columns later. buildHelpPanel measures both texts and leaves a helper object under the panel
 * that holds the lines and widths. That helper builds the columns on the panel's first show event,
 * or earlier through buildHelpPanelColumns. retranslateHelpPanel then only swaps the right
 * column's text, because its width was measured over every language.
 */
#include "gui/items/HelpPanel.h"

#include "core/text/AllLanguages.h"

#include <QApplication>

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>

namespace nbl {

namespace {
QStringList shownLines(const QList<const char*>& sources) {
    QStringList lines;
    // A source without a translation comes back from translate() unchanged, so a lone "}" passes
    // through as it is.
    for (const char* source : sources)
        lines.append(QCoreApplication::translate("HelpPanel", source));
    return lines;
}

// The editors' own font in a small size: measured before the columns exist, shown in them.
QFont memoFont() {
    QFont f = QApplication::font("QPlainTextEdit");
    f.setPixelSize(10);
    return f;
}

// The design's width, or more where this system's font needs it: no explanation may be cut.
int memoWidth(const QFontMetrics& fm, const QStringList& widthLines, int width) {
    int widest = 0;
    for (const QString& line : widthLines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    // Twice the document margin of 2 set in helpMemo, plus 8 spare pixels. With a design width of
    // 121, a widest line of 100 gives 112 and the column stays at 121, while 130 gives 142 and
    // wins.
    return std::max(width, widest + 2 * 2 + 8);
}

QPlainTextEdit* helpMemo(const char* name, const QStringList& lines, int width, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setFrameShape(QFrame::NoFrame);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setFont(memoFont());
    m->document()->setDocumentMargin(2);
    m->setTabStopDistance(2 * m->fontMetrics().horizontalAdvance(u' ') + 6);
    m->setPlainText(lines.join(u'\n'));
    // Disabled like the design's, yet as readable as the tip colour allows.
    QPalette p = m->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, p.color(QPalette::Active, QPalette::ToolTipBase));
        p.setColor(group, QPalette::Text, p.color(QPalette::Active, QPalette::ToolTipText));
    }
    m->setPalette(p);
    m->setEnabled(false);
    m->setFixedWidth(width);
    return m;
}

// Makes the two columns when the panel is first shown: the panel's size is known before.
class PanelColumns : public QObject {
public:
    // The panel is the parent, so this object and its texts live as long as the panel does.
    PanelColumns(QWidget* panel, QStringList block, QList<const char*> meaning, int leftWidth, int rightWidth)
        : QObject(panel), m_panel(panel), m_block(std::move(block)), m_meaning(std::move(meaning)),
          m_left(leftWidth), m_right(rightWidth) {
        setObjectName(QStringLiteral("nblHelpColumns"));
        panel->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) build();
        return false;
    }
    void build() {
        // Both the show event and buildHelpPanelColumns lead here; the flag keeps a second call
        // from adding another pair of columns.
        if (m_built) return;
        m_built = true;
        m_panel->removeEventFilter(this);
        auto* layout = new QHBoxLayout(m_panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QPlainTextEdit* left = helpMemo("Memo1", m_block, m_left, m_panel);
        QPlainTextEdit* right = helpMemo("Memo2", shownLines(m_meaning), m_right, m_panel);
        layout->addWidget(left);
        layout->addWidget(right);
        left->show();
        right->show();
    }

private:
    QWidget* m_panel;
    QStringList m_block;
    QList<const char*> m_meaning;
    int m_left;
    int m_right;
    bool m_built = false;
};
} // namespace

void buildHelpPanel(QWidget* panel, const QStringList& block, const QList<const char*>& meaning) {
    QStringList everyLanguage;
    for (const char* source : meaning)
        everyLanguage += textInAllLanguages("HelpPanel", source);
    const QFontMetrics fm(memoFont());
    const int left = memoWidth(fm, block, 121);
    const int right = memoWidth(fm, everyLanguage, 255);
    new PanelColumns(panel, block, meaning, left, right);
    panel->setFixedSize(left + right, 123);
}

void buildHelpPanelColumns(QWidget* panel) {
    // PanelColumns has no Q_OBJECT, so it is found by its object name and confirmed with
    // dynamic_cast.
    if (auto* columns = dynamic_cast<PanelColumns*>(
            panel->findChild<QObject*>(QStringLiteral("nblHelpColumns"), Qt::FindDirectChildrenOnly)))
        columns->build();
}

void retranslateHelpPanel(QWidget* panel, const QList<const char*>& meaning) {
    // Before the columns exist there is no Memo2 and nothing to do: build() translates the
    // meanings when it runs, in the language in force then.
    if (auto* right = panel->findChild<QPlainTextEdit*>(QStringLiteral("Memo2")))
        right->setPlainText(shownLines(meaning).join(u'\n'));
}

} // namespace nbl
