/*
 * Shows a text comparison as a table, side by side or as one list, and moves between its changes.
 * A new diff or a switch of mode ends in DiffModel::rebuild, which turns the diff's lines into
 * rows and notes where each run of changes starts. The model reset makes DiffView fit its columns
 * to the mode and, once the event loop runs again, scroll to the first change. When painting, the
 * delegate asks the model for the differing middle of a paired line and draws it again on a darker
 * ground. Rows hold only indexes into the model's copy of the diff, so the two must change
 * together.
 */
#include "gui/safety/DiffView.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPainter>
#include <QPoint>
#include <QTimer>

namespace nbl {

namespace {

// Unchanged rows kept on either side of a change when only changes are listed. Two changes with up
// to 6 unchanged rows between them stay joined; with 7, the one row left out becomes a gap.
constexpr int kContext = 3;
const QColor kRemoved(255, 220, 220);
const QColor kAdded(215, 245, 215);
const QColor kRemovedMiddle(240, 160, 160);
const QColor kAddedMiddle(150, 215, 150);

} // namespace

DiffModel::DiffModel(QObject* parent) : QAbstractTableModel(parent) {}

// Unlike the two setters below, this has no test for an equal value: a call resets the model even
// for the same diff, which drops the view's current row and scrolls it to the first change again.
void DiffModel::setDiff(const TextDiff& diff) {
    m_diff = diff;
    rebuild();
}

void DiffModel::setSideBySide(bool sideBySide) {
    if (m_sideBySide == sideBySide) return;
    m_sideBySide = sideBySide;
    rebuild();
}

void DiffModel::setOnlyChanges(bool only) {
    if (m_only == only) return;
    m_only = only;
    rebuild();
}

// Looks the row's indexes up in m_diff, so the row must have been built from the diff held now. A
// side of -1 counts as unchanged, and one changed side is enough.
bool DiffModel::changedRow(const Row& row) const {
    auto changed = [&](int i) { return i >= 0 && m_diff.lines.at(i).kind != DiffLine::Same; };
    return changed(row.left) || changed(row.right);
}

void DiffModel::rebuild() {
    beginResetModel();
    QList<Row> all;
    const QList<DiffLine>& lines = m_diff.lines;
    all.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size();) {
        if (lines.at(i).kind == DiffLine::Same) {
            all.append({int(i), int(i), false});
            ++i;
            continue;
        }
        qsizetype removedEnd = i;
        while (removedEnd < lines.size() && lines.at(removedEnd).kind == DiffLine::Removed)
            ++removedEnd;
        qsizetype addedEnd = removedEnd;
        while (addedEnd < lines.size() && lines.at(addedEnd).kind == DiffLine::Added)
            ++addedEnd;
        if (addedEnd == i) { // an added run first, removed ones after it
            while (addedEnd < lines.size() && lines.at(addedEnd).kind == DiffLine::Added)
                ++addedEnd;
        }
        const qsizetype removed = removedEnd - i;
        const qsizetype added = addedEnd - removedEnd;
        if (m_sideBySide) {
            for (qsizetype k = 0; k < std::max(removed, added); ++k)
                all.append({k < removed ? int(i + k) : -1, k < added ? int(removedEnd + k) : -1, false});
        } else {
            // Left and right are the same line here, so data() can read the left one alone in this
            // mode.
            for (qsizetype k = i; k < addedEnd; ++k)
                all.append({int(k), int(k), false});
        }
        i = addedEnd;
    }
    m_rows.clear();
    m_starts.clear();
    if (!m_only) {
        // Every row stays: only the starts of the changes are wanted.
        bool previousChanged = false;
        for (qsizetype r = 0; r < all.size(); ++r) {
            const bool changed = changedRow(all.at(r));
            if (changed && !previousChanged) m_starts.append(int(r));
            previousChanged = changed;
        }
        m_rows = std::move(all);
        endResetModel();
        return;
    }
    m_rows.reserve(all.size());
    // The marks are gathered in a pass of their own because a change also keeps rows that come
    // before it.
    QList<bool> keep(all.size(), false);
    for (qsizetype r = 0; r < all.size(); ++r)
        if (changedRow(all.at(r)))
            for (qsizetype k = std::max<qsizetype>(0, r - kContext);
                 k <= std::min(all.size() - 1, r + kContext); ++k)
                keep[k] = true;
    // With 20 rows and only row 10 changed, rows 7 to 13 are kept. Rows 0 to 6 leave no gap, as
    // nothing stands before them; row 14 adds one, rows 15 to 19 find it there already, and it is
    // taken off after the loop for being last. That leaves 7 rows with the change starting at row
    // 3.
    bool previousChanged = false;
    for (qsizetype r = 0; r < all.size(); ++r) {
        if (!keep.at(r)) {
            if (!m_rows.isEmpty() && !m_rows.last().gap) m_rows.append({-1, -1, true});
            previousChanged = false;
            continue;
        }
        const bool changed = changedRow(all.at(r));
        // Starts are counted in the shortened list: its size before the append is the index this
        // row is about to get.
        if (changed && !previousChanged) m_starts.append(int(m_rows.size()));
        previousChanged = changed;
        m_rows.append(all.at(r));
    }
    if (!m_rows.isEmpty() && m_rows.last().gap) m_rows.removeLast();
    endResetModel();
}

int DiffModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DiffModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (m_sideBySide ? 4 : 3);
}

// Each trailing blank becomes exactly one character, so the length stays the same: a letter, a
// space and a tab still make 3. Blanks before or inside the text are left alone.
QString DiffModel::shown(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    QString out = text.left(end);
    for (qsizetype i = end; i < text.size(); ++i)
        out += text.at(i) == u'\t' ? QChar(0x2192) : QChar(0x00B7);
    return out;
}

QVariant DiffModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const Row& row = m_rows.at(index.row());
    // A gap has -1 on both sides, so it is answered here, before a line is looked up.
    if (row.gap) {
        if (role == Qt::DisplayRole && index.column() == (m_sideBySide ? 1 : 2)) return QStringLiteral("…");
        if (role == Qt::BackgroundRole) return QBrush(QColor(235, 235, 240));
        return {};
    }
    // Which line the cell shows.
    int line = -1;
    bool number = false;
    bool oldNumber = false;
    if (m_sideBySide) {
        line = index.column() < 2 ? row.left : row.right;
        number = index.column() == 0 || index.column() == 2;
        oldNumber = index.column() == 0;
    } else {
        line = row.left;
        number = index.column() < 2;
        oldNumber = index.column() == 0;
    }
    // The empty half of an unpaired line: a pale cell without text.
    if (line < 0) {
        if (role == Qt::BackgroundRole) return QBrush(QColor(245, 245, 245));
        return {};
    }
    const DiffLine& l = m_diff.lines.at(line);
    switch (role) {
    case Qt::DisplayRole:
        if (number) {
            const int n =
                m_sideBySide ? (oldNumber ? l.oldLine : l.newLine) : (oldNumber ? l.oldLine : l.newLine);
            return n > 0 ? QVariant(n) : QVariant();
        }
        if (!m_sideBySide && l.kind != DiffLine::Same)
            return QString(QChar(l.kind == DiffLine::Added ? u'+' : u'−')) + u' ' + shown(l.text);
        // The two spaces line unchanged text up with lines that carry a sign and a space. Side by
        // side there must be no prefix, because the offsets of MiddleRole count from the first
        // character of the shown line.
        return (m_sideBySide ? QString() : QStringLiteral("  ")) + shown(l.text);
    case Qt::BackgroundRole:
        if (l.kind == DiffLine::Removed) return QBrush(kRemoved);
        if (l.kind == DiffLine::Added) return QBrush(kAdded);
        return {};
    case Qt::TextAlignmentRole:
        if (number) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case MiddleRole: {
        if (!m_sideBySide || number || row.left < 0 || row.right < 0 || l.kind == DiffLine::Same) return {};
        const QString a = shown(m_diff.lines.at(row.left).text);
        const QString b = shown(m_diff.lines.at(row.right).text);
        const auto [head, tail] = commonEnds(a, b);
        const QString& mine = index.column() < 2 ? a : b;
        // Start and length within this cell's own text. With a common head of 5 and tail of 1, a
        // text of 6 characters gets (5, 0) and its partner of 8 gets (5, 2).
        return QPoint(int(head), int(mine.size() - head - tail));
    }
    default:
        return {};
    }
}

QVariant DiffModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (m_sideBySide) {
        switch (section) {
        case 1:
            return tr("Было");
        case 3:
            return tr("Станет");
        default:
            return QStringLiteral("№");
        }
    }
    return section == 2 ? tr("Текст") : QStringLiteral("№");
}

void DiffDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant middle = index.data(DiffModel::MiddleRole);
    if (!middle.isValid()) return;
    const QPoint span = middle.toPoint();
    const QString text = index.data(Qt::DisplayRole).toString();
    // An empty middle is skipped only at the end of the text. Inside it, as with (5, 0) in a text
    // of 6, the minimum width below still draws a bar of 2 pixels where the other side has more.
    if (span.y() <= 0 && span.x() >= text.size()) return;
    const QFontMetrics metrics(option.font);
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, nullptr) + 1;
    const int x = option.rect.left() + margin + metrics.horizontalAdvance(text.left(span.x()));
    const int w = std::max(2, metrics.horizontalAdvance(text.mid(span.x(), span.y())));
    const bool removed = index.column() < 2;
    painter->save();
    painter->setClipRect(option.rect);
    // The fill covers letters the base class has already painted, so that stretch of text is drawn
    // again on top. The clip keeps a long line inside its cell.
    painter->fillRect(QRect(x, option.rect.top() + 1, w, option.rect.height() - 2),
                      removed ? kRemovedMiddle : kAddedMiddle);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(QRect(x, option.rect.top(), w + 2, option.rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, text.mid(span.x(), span.y()));
    painter->restore();
}

DiffView::DiffView(QWidget* parent) : QTableView(parent), m_model(new DiffModel(this)) {
    setModel(m_model);
    setItemDelegate(new DiffDelegate(this));
    // Has to come before the row height below and the first fitColumns(), since both measure this
    // font.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    horizontalHeader()->setHighlightSections(false);
    // Connected after setModel(), so the view has handled the reset itself and the header has its
    // new number of sections before fitColumns() addresses them.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        fitColumns();
        // Another mode shows the same first change.
        // Once laid out: a view not yet shown cannot scroll.
        QTimer::singleShot(0, this, [this] {
            // Read when the timer fires, not when it is set, so after several resets in a row the
            // scroll follows the rows the model has now.
            const QList<int> starts = m_model->changeStarts();
            if (!starts.isEmpty())
                scrollTo(m_model->index(starts.first(), 0), QAbstractItemView::PositionAtCenter);
        });
    });
    // No reset has been signalled yet, so the first fit is made by hand.
    fitColumns();
}

void DiffView::fitColumns() {
    QHeaderView* header = horizontalHeader();
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("000000"));
    for (int c = 0; c < m_model->columnCount(); ++c) {
        // Both branches set a resize mode because a column's role depends on the view's mode:
        // column 1 is text side by side but a number in the one list, and column 2 the reverse.
        const bool numberColumn = m_model->sideBySide() ? (c == 0 || c == 2) : c < 2;
        if (numberColumn) {
            header->setSectionResizeMode(c, QHeaderView::Fixed);
            header->resizeSection(c, numberWidth);
        } else {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        }
    }
}

void DiffView::showDiff(const TextDiff& diff) {
    m_model->setDiff(diff);
}

void DiffView::nextChange() {
    // Without a current row the search starts at -1, so a change at row 0 is found too. With
    // starts 3 and 12, row 5 leads to 12, and from row 12 on nothing moves. The first hit is the
    // nearest because rebuild() appends the starts in ascending order.
    const int at = currentIndex().isValid() ? currentIndex().row() : -1;
    for (int start : m_model->changeStarts())
        if (start > at) {
            setCurrentIndex(m_model->index(start, 0));
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
            return;
        }
}

void DiffView::previousChange() {
    // Without a current row the search starts past the end and finds the last change. Inside a run
    // it goes to that run's own start: with starts 3 and 12, row 14 leads to 12, and row 12 leads
    // to 3.
    const int at = currentIndex().isValid() ? currentIndex().row() : m_model->rowCount();
    const QList<int> starts = m_model->changeStarts();
    for (qsizetype i = starts.size() - 1; i >= 0; --i)
        if (starts.at(i) < at) {
            setCurrentIndex(m_model->index(starts.at(i), 0));
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
            return;
        }
}

// The header's captions are asked of the model, which hears of no switch of language itself.
void DiffView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Announcing the captions is enough, as the cells contain no translated words.
    if (event->type() == QEvent::LanguageChange && m_model->columnCount() > 0)
        Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
}

} // namespace nbl
