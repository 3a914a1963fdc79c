#pragma once

#include "core/refdb/RowSelections.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include <memory>

class QItemSelectionModel;

namespace nbl {

// A query on a named database connection whose whole result is held as text: the record count covers
// the whole result (SQLite reports no size), and one record is current. Windows replace the statement at
// run time: set it, bind its values, open.
class Dataset : public QObject {
    Q_OBJECT
public:
    Dataset(const QString& objectName, const QString& connectionName, QObject* parent = nullptr);
    ~Dataset() override;

    QString connectionName() const { return m_connection; }
    void setConnectionName(const QString& name);

    // Closes the dataset and forgets earlier bindings.
    void setStatement(const QString& sql);
    QString statement() const { return m_statement; }
    // Named placeholders (":prof"); every value from outside goes in this way, never into the text.
    void bindValue(const QString& placeholder, const QVariant& value);
    void clearBindings();
    QVariantMap bindings() const { return m_bindings; }

    // Runs the statement and reads every row; the first row becomes current. False, with the reason in
    // lastError(), leaves the dataset closed.
    bool open();
    void close();
    // Closes and drops the prepared statement, as before the connection goes away.
    void release();
    bool isOpen() const { return m_open; }
    // Runs the statement again, keeping the current row number where it still exists.
    bool refresh();
    QString lastError() const { return m_error; }

    int recordCount() const { return m_open ? m_rows : 0; }
    bool isEmpty() const { return recordCount() == 0; }
    QStringList fieldNames() const { return m_fields; }
    int fieldIndex(const QString& name) const;
    QString value(int row, int column) const;
    QString value(int row, const QString& field) const { return value(row, fieldIndex(field)); }

    // -1 when closed or empty.
    int currentRow() const { return m_current; }
    bool setCurrentRow(int row);
    // The design's 1-based record number.
    int recNo() const { return m_current + 1; }
    bool setRecNo(int number) { return setCurrentRow(number - 1); }
    // A field of the current record; empty text when there is none.
    QString field(const QString& name) const { return value(m_current, name); }

Q_SIGNALS:
    void aboutToChangeRows();
    void rowsChanged();
    // After every successful open (the design's AfterOpen).
    void afterOpen();
    void afterClose();
    // The current record changed, also when an open makes the first record current.
    void currentChanged(int row);

private:
    bool run(int wantedRow);

    QString m_connection;
    QString m_statement;
    QVariantMap m_bindings;
    std::unique_ptr<QSqlQuery> m_query;
    bool m_prepared = false;
    bool m_open = false;
    QString m_error;
    QStringList m_fields;
    QList<QString> m_cells; // row-major
    int m_rows = 0;
    int m_current = -1;
};

// The grid side of a dataset (the design's data source): a table model over its rows, optionally
// limited to some fields with titles of their own, and a signal whenever the current record changes.
class DataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    DataSource(const QString& objectName, Dataset* dataset, QObject* parent = nullptr);

    Dataset* dataSet() const { return m_dataset; }
    // Shows these fields in this order (all fields when empty).
    void setColumns(const QStringList& fields);
    QStringList columns() const;
    void setTitle(const QString& field, const QString& title);
    // What a field's cells show instead of the stored value (a translation, another name by id).
    using ShownValue = std::function<QString(int row, const QString& value)>;
    void setShown(const QString& field, ShownValue shown);
    // Every title and cell shown anew, after a change of language.
    void reshow();
    QString fieldOfColumn(int column) const;

    // Keeps a view's current row and the dataset's current record in step, both ways.
    void follow(QItemSelectionModel* selection);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The design's OnDataChange: the current record of the dataset changed.
    void dataChange();

private:
    void selectCurrent();

    QPointer<Dataset> m_dataset;
    QStringList m_columns;
    QHash<QString, QString> m_titles;
    QHash<QString, ShownValue> m_shown;
    RowSelections m_selections;
};

} // namespace nbl
