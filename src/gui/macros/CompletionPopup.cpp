/*
 * Offers completions for the word left of the caret in a text editor. popup notes where that word
 * starts, filters the model by it and places the list; later keys pass through eventFilter to the
 * editor, after which refilter narrows the list. The delegate draws the markup in the shown texts
 * as columns and bold type, while complete inserts the model's separate plain text. m_block and
 * m_wordStart, set by popup, are what place, refilter and complete work from.
 */
#include "gui/macros/CompletionPopup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

namespace nbl {

namespace {

const QString kColumn = QStringLiteral("\\column{}");
const QString kBoldOn = QStringLiteral("\\style{+B}");
const QString kBoldOff = QStringLiteral("\\style{-B}");
constexpr int kPad = 4;
constexpr int kVisibleRows = 12;

QFont boldOf(QFont f) {
    f.setBold(true);
    return f;
}

} // namespace

void CompletionModel::setItems(const CompletionItems& items) {
    beginResetModel();
    m_items = items;
    m_rows.clear();
    // m_rows maps visible rows to positions in the two parallel lists, and the loop stops at the
    // shorter one. With "pause", "pm" and "do", the filter "P" gives rows 0 and 1; an empty filter
    // keeps everything.
    for (int i = 0; i < m_items.inserted.size() && i < m_items.shown.size(); ++i)
        if (m_items.inserted.at(i).startsWith(m_filter, Qt::CaseInsensitive)) m_rows.append(i);
    endResetModel();
}

void CompletionModel::setFilter(const QString& word) {
    m_filter = word;
    // setItems assigns to m_items, so it is handed a copy and not the member itself.
    setItems(CompletionItems(m_items));
}

int CompletionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CompletionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const int row = m_rows.at(index.row());
    if (role == Qt::DisplayRole) return m_items.shown.at(row);
    if (role == Qt::UserRole) return m_items.inserted.at(row);
    return {};
}

// Splits a shown text into runs of one column and one weight. "cmd\column{}\style{+B}do\style{-B}
// x" gives "cmd" in column 0, then bold "do" and plain " x" in column 1. A backslash that starts
// none of the three marks is kept as text.
QList<CompletionDelegate::Piece> CompletionDelegate::parse(const QString& shown) {
    QList<Piece> pieces;
    Piece current;
    qsizetype i = 0;
    auto flush = [&] {
        if (!current.text.isEmpty()) pieces.append(current);
        current.text.clear();
    };
    while (i < shown.size()) {
        if (shown.at(i) == u'\\') {
            const QStringView rest = QStringView(shown).mid(i);
            if (rest.startsWith(kColumn)) {
                flush();
                ++current.column;
                i += kColumn.size();
                continue;
            }
            if (rest.startsWith(kBoldOn) || rest.startsWith(kBoldOff)) {
                flush();
                current.bold = rest.startsWith(kBoldOn);
                // Both bold marks have the same length, so one size serves for either.
                i += kBoldOn.size();
                continue;
            }
        }
        current.text += shown.at(i++);
    }
    flush();
    return pieces;
}

int CompletionDelegate::categoryWidthFor(const QStringList& shown, const QFont& font) {
    const QFontMetrics plain(font);
    int width = 0;
    for (const QString& s : shown) {
        if (!s.contains(kColumn)) continue;
        for (const Piece& p : parse(s))
            if (p.column == 0) width = std::max(width, plain.horizontalAdvance(p.text));
    }
    // A widest category of 50 px gives 50 + 2 * 4 = 58. Zero means that no row has a second
    // column.
    return width > 0 ? width + 2 * kPad : 0;
}

void CompletionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString shown = opt.text;
    // The text is cleared so that the style draws the background and selection without the raw
    // markup; the pieces are painted over it below.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(
        opt.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect r = opt.rect.adjusted(kPad, 0, -kPad, 0);
    const bool columns = shown.contains(kColumn);
    int x = r.left();
    int column = 0;
    for (const Piece& p : parse(shown)) {
        if (columns && p.column != column) {
            column = p.column;
            // A category wider than its column pushes the next text to the right instead of
            // running under it.
            x = std::max(x, opt.rect.left() + m_categoryWidth * column);
        }
        const QFont font = p.bold ? boldOf(opt.font) : opt.font;
        painter->setFont(font);
        const QRect area(x, r.top(), std::max(0, r.right() - x), r.height());
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, p.text);
        x += QFontMetrics(font).horizontalAdvance(p.text);
    }
    painter->restore();
}

// Follows the same column rule as paint. With a category width of 58, texts of 50 and 30 px give 8
// + 50 = 58, then max(58, 62) = 62, then 92: the end of the painted text plus kPad.
QSize CompletionDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString shown = index.data(Qt::DisplayRole).toString();
    const QFontMetrics bold(boldOf(option.font));
    const QFontMetrics plain(option.font);
    int width = 2 * kPad;
    int column = 0;
    for (const Piece& p : parse(shown)) {
        if (p.column != column) {
            column = p.column;
            width = std::max(width, m_categoryWidth * column + kPad);
        }
        width += (p.bold ? bold : plain).horizontalAdvance(p.text);
    }
    return {width, std::max(bold.height(), plain.height()) + 4};
}

CompletionPopup::CompletionPopup(QPlainTextEdit* editor)
    : QListView(editor), m_editor(editor), m_model(new CompletionModel(this)),
      m_delegate(new CompletionDelegate(this)) {
    setObjectName(QStringLiteral("SCPauto_macro"));
    // A window of its own that goes with the editor.
    setWindowFlags(Qt::Popup);
    // The editor keeps the focus, yet an open Qt::Popup receives the key presses; the filter
    // installed below sees them before the list does.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(editor);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setStyleHint(QFont::SansSerif);
    small.setPixelSize(12);
    setFont(small);
    installEventFilter(this);
    connect(this, &QListView::clicked, this, [this] { complete(); });
}

QString CompletionPopup::wordLeftOfCaret() const {
    const QTextCursor c = m_editor->textCursor();
    return completionWord(QStringView(c.block().text()).left(c.positionInBlock()));
}

void CompletionPopup::setItems(const CompletionItems& items) {
    m_model->setItems(items);
    if (isVisible()) {
        m_delegate->setCategoryWidth(CompletionDelegate::categoryWidthFor(m_model->items().shown, font()));
        viewport()->update();
    }
}

bool CompletionPopup::popup() {
    const QTextCursor c = m_editor->textCursor();
    const QString word = wordLeftOfCaret();
    m_block = c.blockNumber();
    // With the caret at 120 behind "pau" the word starts at 117. This is a position in the
    // document, not in the line.
    m_wordStart = c.position() - int(word.size());
    m_model->setFilter(word);
    if (m_model->rowCount() == 0) {
        hide();
        return false;
    }
    // Measured over the unfiltered items, so the second column does not move while typing narrows
    // the list.
    m_delegate->setCategoryWidth(CompletionDelegate::categoryWidthFor(m_model->items().shown, font()));
    setCurrentIndex(m_model->index(0));
    place();
    if (!isVisible()) show();
    return true;
}

void CompletionPopup::place() {
    // Scrolling has to come first, because cursorRect is relative to the viewport.
    m_editor->ensureCursorVisible();
    const int rows = std::min(m_model->rowCount(), kVisibleRows);
    const int rowHeight = sizeHintForRow(0);
    int width = 0;
    for (int i = 0; i < m_model->rowCount(); ++i)
        width = std::max(width, sizeHintForIndex(m_model->index(i)).width());
    width = std::clamp(width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 160, 640);
    const int height = rows * rowHeight + 2 * frameWidth();
    // Anchored at the word's start, so that it stays put while the user types on.
    QTextCursor start = m_editor->textCursor();
    start.setPosition(std::min(m_wordStart, start.position()));
    const QRect caret = m_editor->cursorRect(start);
    QPoint at = m_editor->viewport()->mapToGlobal(caret.bottomLeft());
    if (const QScreen* screen = m_editor->screen()) {
        const QRect avail = screen->availableGeometry();
        // With the line's bottom at 1000, a line height of 16 and a list 200 high, a screen ending
        // at 1079 is too short, so the list goes above the line at 1000 - 16 - 200 = 784.
        if (at.y() + height > avail.bottom()) at.setY(at.y() - caret.height() - height);
        at.setX(std::min(at.x(), avail.right() - width));
    }
    setGeometry(QRect(at, QSize(width, height)));
}

void CompletionPopup::complete() {
    const QModelIndex index = currentIndex();
    hide();
    if (!index.isValid()) return;
    QTextCursor c = m_editor->textCursor();
    const int caret = c.position();
    // The typed part is selected and replaced in one edit block, so a single undo brings it back.
    c.beginEditBlock();
    c.setPosition(std::min(m_wordStart, caret));
    c.setPosition(caret, QTextCursor::KeepAnchor);
    c.insertText(index.data(Qt::UserRole).toString());
    c.endEditBlock();
    m_editor->setTextCursor(c);
}

void CompletionPopup::refilter() {
    const QTextCursor c = m_editor->textCursor();
    // The list closes when the caret goes to another line or before the word's start, where
    // m_wordStart no longer applies.
    if (c.blockNumber() != m_block || c.position() < m_wordStart) {
        hide();
        return;
    }
    m_model->setFilter(wordLeftOfCaret());
    if (m_model->rowCount() == 0) {
        hide();
        return;
    }
    setCurrentIndex(m_model->index(0));
    place();
}

// Sorts the keys of the open list: some close or complete, the arrows and page keys stay with the
// list, and the rest are sent on to the editor.
bool CompletionPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this || event->type() != QEvent::KeyPress) return QListView::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        hide();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        complete();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false; // the list moves its current row
    default:
        break;
    }
    const QString text = key->text();
    const bool endsWord = text.size() == 1 && endsCompletionWord(text.at(0));
    if (endsWord && text.at(0) != u' ' && text.at(0) != u'\t') {
        // "(", ")", "[" and "]" complete, then are typed.
        complete();
        QCoreApplication::sendEvent(m_editor, event);
        return true;
    }
    if (endsWord) hide();
    // The editor has to handle the key before refilter reads the word, or the filter would lag one
    // character behind.
    QCoreApplication::sendEvent(m_editor, event);
    if (isVisible()) refilter();
    return true;
}

} // namespace nbl
