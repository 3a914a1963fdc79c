/*
 * Keeps the item control records in memory and shows those whose name passes a prefix filter.
 * m_rows holds the records, m_shown the indexes into it that are visible, and m_current a position
 * in m_shown, not in m_rows. A change of the record set or the filter goes through reshow, which
 * rebuilds m_shown and resets the model; a change of values only emits dataChanged for the cells
 * it touches. Selections attached by follow are moved along with m_current.
 */
#include "core/items/ItemControlTable.h"

#include <QCoreApplication>

#include "core/refdb/SearchText.h"

#include <QColor>

#include <QItemSelectionModel>

namespace nbl {

ItemControlTable::ItemControlTable(QObject* parent) : QAbstractTableModel(parent) {
    setObjectName(QStringLiteral("DSit_con"));
}

void ItemControlTable::setRecords(const QList<ItemRecord>& records) {
    m_rows = records;
    // Folded at the first filter: a "Готово" without a search never needs them.
    m_folded.clear();
    // The filter outlives the old records: a search typed before still narrows the new ones.
    reshow();
}

std::optional<ItemRecord> ItemControlTable::find(const QString& item) const {
    for (const ItemRecord& r : m_rows)
        if (r.item == item) return r;
    return std::nullopt;
}

// The name is the key and stays the same, so the filter's result can't change and no reshow is
// needed. A record whose name isn't in the table is ignored.
void ItemControlTable::update(const ItemRecord& record) {
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).item != record.item) continue;
        m_rows[i] = record;
        // m_shown holds indexes into m_rows, so the position found is the view's row; -1 means the
        // filter hides the record and no view has to repaint.
        const qsizetype shown = m_shown.indexOf(int(i));
        if (shown >= 0) Q_EMIT dataChanged(index(int(shown), 0), index(int(shown), columnCount() - 1));
        return;
    }
}

void ItemControlTable::setIdNames(const QHash<QString, QString>& names) {
    m_idNames = names;
    if (!m_shown.isEmpty()) Q_EMIT dataChanged(index(0, 3), index(int(m_shown.size()) - 1, 3));
}

void ItemControlTable::append(const ItemRecord& record) {
    m_rows.append(record);
    // A cache not yet built is left for reshow to fill; a filled one must stay parallel to m_rows,
    // index by index.
    if (!m_folded.isEmpty()) m_folded.append(foldForSearch(record.item));
    reshow();
}

bool ItemControlTable::remove(const QString& item) {
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).item != item) continue;
        m_rows.removeAt(i);
        if (!m_folded.isEmpty()) m_folded.removeAt(i);
        reshow();
        return true;
    }
    return false;
}

void ItemControlTable::setFilter(const QString& text) {
    // Folded the same way as the names, since reshow compares the two with a plain startsWith.
    m_filter = foldForSearch(text);
    reshow();
}

void ItemControlTable::reshow() {
    beginResetModel();
    m_shown.clear();
    if (m_filter.isEmpty()) {
        m_shown.reserve(m_rows.size());
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            m_shown.append(int(i));
    } else {
        if (m_folded.size() != m_rows.size()) {
            m_folded.clear();
            m_folded.reserve(m_rows.size());
            for (const ItemRecord& r : std::as_const(m_rows))
                m_folded.append(foldForSearch(r.item));
        }
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            if (m_folded.at(i).startsWith(m_filter)) m_shown.append(int(i));
    }
    endResetModel();
    // As a query opened anew: the first row current.
    m_current = m_shown.isEmpty() ? -1 : 0;
    // Only after endResetModel: a selection model drops its current row and selection when its
    // model is reset.
    selectCurrent();
    Q_EMIT currentChanged(m_current);
}

void ItemControlTable::setCurrentRow(int row) {
    // Ignoring the row that is already current also ends the echo when a followed selection
    // reports back the row the table has just set.
    if (row < 0 || row >= shownCount() || row == m_current) return;
    m_current = row;
    selectCurrent();
    Q_EMIT currentChanged(m_current);
}

void ItemControlTable::follow(QItemSelectionModel* selection) {
    m_selections.follow(this, selection, [this](int row) { setCurrentRow(row); });
    selectCurrent();
}

void ItemControlTable::selectCurrent() {
    m_selections.show(this, m_current);
}

void ItemControlTable::retranslate() {
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // Column 2 is the only one whose cell text is translated.
    if (shownCount() > 0) Q_EMIT dataChanged(index(0, 2), index(shownCount() - 1, 2));
}

int ItemControlTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownCount();
}

int ItemControlTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

void ItemControlTable::setUnknownNames(const QHash<QString, QString>& why) {
    m_unknown = why;
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

QVariant ItemControlTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::ForegroundRole && index.column() == 0) {
        if (m_unknown.contains(m_rows.at(m_shown.at(index.row())).item)) return QColor(Qt::red);
        return {};
    }
    if (role == Qt::ToolTipRole && index.column() == 0) {
        const auto it = m_unknown.constFind(m_rows.at(m_shown.at(index.row())).item);
        // A name without a reason falls through and gets its own text as the tooltip, like the
        // cells of the other columns.
        if (it != m_unknown.constEnd()) return *it;
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const ItemRecord& r = m_rows.at(m_shown.at(index.row()));
    switch (index.column()) {
    case 0:
        return r.item;
    case 1:
        return r.quant;
    case 2:
        return itemActionName(r.action);
    case 3:
        return m_idNames.value(r.item);
    }
    return {};
}

QVariant ItemControlTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return QCoreApplication::translate("ItemControlTable", "Название вещи");
    case 1:
        return QCoreApplication::translate("ItemControlTable", "Оставить(кол-во)");
    case 2:
        return QCoreApplication::translate("ItemControlTable", "Остальное");
    case 3:
        return QCoreApplication::translate("ItemControlTable", "Название по базе");
    }
    return {};
}

} // namespace nbl
