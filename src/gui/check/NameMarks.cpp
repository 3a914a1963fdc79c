/*
 * Keeps a list of marks per widget in m_marks and uses it for drawing, for the context menu and
 * for replacing text. setField and setMemo fill the list and show it; the event filter looks a
 * mark up when a context menu is asked for and adds an entry per suggestion. A chosen entry edits
 * the text through replace, drops its mark and refreshes what the widget shows. A memo's marks are
 * stored under the memo, though the filter sits on its viewport.
 */
#include "gui/check/NameMarks.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace nbl {

NameMarks::NameMarks(QObject* parent) : QObject(parent) {}

void NameMarks::setField(QLineEdit* field, const std::vector<Finding>& findings) {
    // The style and tooltip are saved once, before the first red frame; saving them on a later
    // call could keep the frame as the look to restore.
    if (!m_fieldStyle.contains(field)) {
        m_fieldStyle.insert(field, field->styleSheet());
        m_fieldTip.insert(field, field->toolTip());
        field->installEventFilter(this);
    }
    QList<Mark> marks;
    QStringList tips;
    for (const Finding& f : findings) {
        Mark m;
        m.finding = f;
        // The name is what stands between the first « and the next »: in a field with the text
        // Seed, Apple the name Apple gives column 6 and length 5. A name the field does not
        // contain marks the whole text.
        const QString name = f.message.section(u'«', 1).section(u'»', 0, 0);
        const qsizetype at = field->text().indexOf(name);
        m.column = int(at < 0 ? 0 : at);
        m.length = int(at < 0 ? field->text().size() : name.size());
        marks.append(m);
        tips.append(f.message);
    }
    m_marks.insert(field, marks);
    field->setStyleSheet(marks.isEmpty() ? m_fieldStyle.value(field)
                                         : QStringLiteral("QLineEdit { border: 2px solid red; }"));
    field->setToolTip(marks.isEmpty() ? m_fieldTip.value(field) : tips.join(u'\n'));
}

void NameMarks::setMemo(QPlainTextEdit* memo, const std::vector<std::pair<Finding, QString>>& findings) {
    if (!m_marks.contains(memo)) memo->viewport()->installEventFilter(this);
    QList<Mark> marks;
    const QTextDocument* doc = memo->document();
    for (const auto& [f, lineText] : findings) {
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            // The whole line must match, which keeps the finding's column valid here. Of equal
            // lines the first is marked, and a finding whose line the memo lacks gets no mark.
            if (b.text() != lineText) continue;
            Mark m;
            m.line = b.blockNumber();
            m.column = f.column;
            m.length = f.length;
            m.finding = f;
            marks.append(m);
            break;
        }
    }
    m_marks.insert(memo, marks);
    paintMemo(memo);
}

void NameMarks::paintMemo(QPlainTextEdit* memo) {
    QList<QTextEdit::ExtraSelection> selections;
    for (const Mark& m : m_marks.value(memo)) {
        const QTextBlock b = memo->document()->findBlockByNumber(m.line);
        if (!b.isValid()) continue;
        QTextCursor c(b);
        // Clamped, since the line may have become shorter after the marks were set: column 8 and
        // length 6 in a line of 10 characters select 8 to 10.
        c.setPosition(b.position() + std::min(m.column, int(b.text().size())));
        c.setPosition(b.position() + std::min(m.column + m.length, int(b.text().size())),
                      QTextCursor::KeepAnchor);
        QTextCharFormat wave;
        wave.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        wave.setUnderlineColor(Qt::red);
        wave.setToolTip(m.finding.message);
        selections.append({c, wave});
    }
    memo->setExtraSelections(selections);
}

void NameMarks::replace(QWidget* widget, const Mark& mark, const QString& with) {
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        field->setSelection(mark.column, mark.length);
        field->insert(with); // one undo step
        return;
    }
    auto* memo = qobject_cast<QPlainTextEdit*>(widget);
    if (!memo) return;
    const QTextBlock b = memo->document()->findBlockByNumber(mark.line);
    if (!b.isValid()) return;
    QTextCursor c(b);
    c.setPosition(b.position() + mark.column);
    c.setPosition(b.position() + mark.column + mark.length, QTextCursor::KeepAnchor);
    c.insertText(with); // one undo step
    memo->setTextCursor(c);
}

bool NameMarks::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // A memo's mouse events go to its viewport.
    auto* memo = widget ? qobject_cast<QPlainTextEdit*>(widget->parentWidget()) : nullptr;
    if (memo && memo->viewport() != widget) memo = nullptr;
    if (memo) widget = memo;
    if (event->type() == QEvent::ContextMenu && widget) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        std::optional<Mark> hit;
        if (memo) {
            const QTextCursor c = memo->cursorForPosition(menuEvent->pos());
            // Both ends count as a hit: column 5 and length 6 answer to positions 5 to 11.
            for (const Mark& m : m_marks.value(widget))
                if (m.line == c.blockNumber() && c.positionInBlock() >= m.column &&
                    c.positionInBlock() <= m.column + m.length)
                    hit = m;
        } else if (!m_marks.value(widget).isEmpty()) {
            hit = m_marks.value(widget).first();
        }
        // False lets the widget open its own menu.
        if (!hit || hit->finding.suggestions.isEmpty()) return false;
        QMenu* menu = memo ? memo->createStandardContextMenu()
                           : qobject_cast<QLineEdit*>(widget)->createStandardContextMenu();
        // Entries go before the first standard action, so the suggestions keep their order at the
        // top.
        QAction* first = menu->actions().value(0);
        for (const QString& s : hit->finding.suggestions) {
            QAction* a = new QAction(tr("Заменить на «%1»").arg(s), menu);
            connect(a, &QAction::triggered, this, [this, widget, m = *hit, s] {
                replace(widget, m, s);
                // A field's marks all have line -1, so the column tells them apart. Once none is
                // left, setField brings back the saved look.
                m_marks[widget].removeIf(
                    [&](const Mark& x) { return x.line == m.line && x.column == m.column; });
                if (auto* e = qobject_cast<QPlainTextEdit*>(widget)) paintMemo(e);
                if (auto* f = qobject_cast<QLineEdit*>(widget); f && m_marks.value(widget).isEmpty())
                    setField(f, {});
            });
            menu->insertAction(first, a);
        }
        menu->insertSeparator(first);
        menu->exec(menuEvent->globalPos());
        delete menu;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nbl
