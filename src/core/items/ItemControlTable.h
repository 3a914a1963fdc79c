#pragma once

#include "core/items/ItemsControl.h"
#include "core/refdb/RowSelections.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class QItemSelectionModel;

namespace nbl {

// The item control editor's records as a table in memory: kept in their order, shown through a name
// filter, one of the shown rows current. Names compare exactly here; the editor folds them itself.
class ItemControlTable : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ItemControlTable(QObject* parent = nullptr);

    void setRecords(const QList<ItemRecord>& records);
    // The reference database's item names by id: a record named by an id shows its name beside it.
    void setIdNames(const QHash<QString, QString>& names);
    // Names the bot does not know (the check's): shown in red with `why` as their tooltip.
    void setUnknownNames(const QHash<QString, QString>& why);
    QHash<QString, QString> unknownNames() const { return m_unknown; }
    QList<ItemRecord> records() const { return m_rows; }
    std::optional<ItemRecord> find(const QString& item) const;
    void update(const ItemRecord& record); // by its name
    void append(const ItemRecord& record);
    bool remove(const QString& item);

    // The shown rows: those whose name begins with `text`, letter case ignored (Cyrillic too).
    void setFilter(const QString& text);
    int shownCount() const { return int(m_shown.size()); }
    ItemRecord shown(int row) const { return m_rows.at(m_shown.at(row)); }

    // -1 when nothing is shown.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    // Keeps a view's current row and the table's in step, both ways.
    void follow(QItemSelectionModel* selection);

    // The headers and the actions' captions in the current language, for the views to show anew.
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void currentChanged(int row);

private:
    void reshow();
    void selectCurrent();

    QList<ItemRecord> m_rows;
    QHash<QString, QString> m_idNames;
    QHash<QString, QString> m_unknown;
    QList<QString> m_folded;
    QString m_filter;
    QList<int> m_shown;
    int m_current = -1;
    RowSelections m_selections;
};

} // namespace nbl
