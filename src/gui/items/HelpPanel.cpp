#include "gui/items/HelpPanel.h"

#include "core/text/AllLanguages.h"

#include <QCoreApplication>

#include <QFont>
#include <QHBoxLayout>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>

namespace nbl {

namespace {
QStringList shownLines(const QList<const char*>& sources) {
    QStringList lines;
    for (const char* source : sources)
        lines.append(QCoreApplication::translate("HelpPanel", source));
    return lines;
}

QPlainTextEdit* helpMemo(const char* name, const QStringList& lines, const QStringList& widthLines, int width,
                         QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setFrameShape(QFrame::NoFrame);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f = m->font();
    f.setPixelSize(10);
    m->setFont(f);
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
    // The design's width, or more where this system's font needs it: no explanation may be cut.
    int widest = 0;
    for (const QString& line : widthLines)
        widest = std::max(widest, m->fontMetrics().horizontalAdvance(line));
    m->setFixedWidth(std::max(width, widest + 2 * 2 + 8));
    return m;
}
} // namespace

void buildHelpPanel(QWidget* panel, const QStringList& block, const QList<const char*>& meaning) {
    QStringList everyLanguage;
    for (const char* source : meaning)
        everyLanguage += textInAllLanguages("HelpPanel", source);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QPlainTextEdit* left = helpMemo("Memo1", block, block, 121, panel);
    QPlainTextEdit* right = helpMemo("Memo2", shownLines(meaning), everyLanguage, 255, panel);
    layout->addWidget(left);
    layout->addWidget(right);
    panel->setFixedSize(left->width() + right->width(), 123);
}

void retranslateHelpPanel(QWidget* panel, const QList<const char*>& meaning) {
    if (auto* right = panel->findChild<QPlainTextEdit*>(QStringLiteral("Memo2")))
        right->setPlainText(shownLines(meaning).join(u'\n'));
}

} // namespace nbl
