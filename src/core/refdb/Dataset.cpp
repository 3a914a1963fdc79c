/*
 * Runs an SQL statement, copies the whole result into memory as text and presents it to item views
 * as a table model. Dataset owns the query, the cells and the current row; DataSource stores no
 * rows and reads them through its pointer. Changes travel by signals: aboutToChangeRows and
 * rowsChanged bracket a change of rows and become a model reset, while currentChanged moves the
 * selection in the views. A row picked in a view goes back through setCurrentRow(), so both sides
 * meet in Dataset.
 */
#include "core/refdb/Dataset.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

namespace nbl {

Dataset::Dataset(const QString& objectName, const QString& connectionName, QObject* parent)
    : QObject(parent), m_connection(connectionName) {
    setObjectName(objectName);
}

Dataset::~Dataset() = default;

void Dataset::setConnectionName(const QString& name) {
    // The prepared query belongs to the old connection, so it goes before the name changes; the
    // next open() prepares the statement on the new one.
    release();
    m_connection = name;
}

void Dataset::setStatement(const QString& sql) {
    close();
    // Setting the same text again keeps the prepared query, so a window that reopens with other
    // values skips the parsing. The bindings are forgotten either way.
    if (sql != m_statement) {
        m_query.reset();
        m_prepared = false;
    }
    m_statement = sql;
    m_bindings.clear();
}

void Dataset::bindValue(const QString& placeholder, const QVariant& value) {
    m_bindings.insert(placeholder, value);
}

void Dataset::clearBindings() {
    m_bindings.clear();
}

bool Dataset::open() {
    close();
    return run(0);
}

bool Dataset::refresh() {
    // Read before close(), which sets the current row to -1.
    const int keep = m_current;
    close();
    return run(keep < 0 ? 0 : keep);
}

bool Dataset::run(int wantedRow) {
    m_error.clear();
    // The `false` keeps Qt from opening the connection by itself: a closed one is reported as an
    // error here.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isValid() || !db.isOpen()) {
        m_error = QCoreApplication::translate("Dataset", "Нет соединения с базой данных.");
        return false;
    }
    if (!m_query || !m_prepared) {
        m_query = std::make_unique<QSqlQuery>(db);
        // Has to be set before the statement runs. Rows are read once from first to last and kept
        // in m_cells, so Qt need not cache them too.
        m_query->setForwardOnly(true);
        if (!m_query->prepare(m_statement)) {
            m_error = m_query->lastError().text();
            m_query.reset();
            return false;
        }
        m_prepared = true;
    }
    for (auto it = m_bindings.cbegin(); it != m_bindings.cend(); ++it)
        m_query->bindValue(it.key(), it.value());
    if (!m_query->exec()) {
        m_error = m_query->lastError().text();
        m_query->finish();
        return false;
    }
    const QSqlRecord record = m_query->record();
    QStringList fields;
    fields.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        fields.append(record.fieldName(i));
    QList<QString> cells;
    int rows = 0;
    const int columns = int(fields.size());
    while (m_query->next()) {
        for (int c = 0; c < columns; ++c)
            cells.append(m_query->value(c).toString());
        ++rows;
    }
    // next() returns false both at the end of the rows and on a read error; lastError() tells them
    // apart. The rows went into locals, so a result that breaks off halfway is dropped whole.
    const bool failed = m_query->lastError().isValid();
    if (failed) m_error = m_query->lastError().text();
    // Resets the statement but leaves it prepared, so it holds no read lock on the database while
    // the window shows the copied rows.
    m_query->finish();
    if (failed) return false;

    Q_EMIT aboutToChangeRows();
    m_fields = fields;
    m_cells = std::move(cells);
    m_rows = rows;
    m_open = true;
    // A row past the end falls back to the last one: wanted row 5 of a result now 3 rows long
    // gives 2. An empty result gives -1.
    m_current = rows == 0 ? -1 : std::min(wantedRow, rows - 1);
    Q_EMIT rowsChanged();
    Q_EMIT afterOpen();
    Q_EMIT currentChanged(m_current);
    return true;
}

void Dataset::close() {
    if (!m_open) return;
    Q_EMIT aboutToChangeRows();
    m_open = false;
    m_cells.clear();
    m_rows = 0;
    m_current = -1;
    Q_EMIT rowsChanged();
    Q_EMIT afterClose();
}

void Dataset::release() {
    close();
    m_query.reset();
    m_prepared = false;
}

int Dataset::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString Dataset::value(int row, int column) const {
    if (!m_open || row < 0 || row >= m_rows || column < 0 || column >= m_fields.size()) return QString();
    // Row-major lookup: with 4 fields, row 2 and column 1 is cell 2 * 4 + 1 = 9.
    return m_cells.at(qsizetype(row) * m_fields.size() + column);
}

bool Dataset::setCurrentRow(int row) {
    if (!m_open || row < 0 || row >= m_rows) return false;
    // Choosing the row that is already current emits nothing, which ends the round trip between a
    // view's selection and the dataset.
    if (row != m_current) {
        m_current = row;
        Q_EMIT currentChanged(row);
    }
    return true;
}

DataSource::DataSource(const QString& objectName, Dataset* dataset, QObject* parent)
    : QAbstractTableModel(parent), m_dataset(dataset) {
    setObjectName(objectName);
    connect(dataset, &Dataset::aboutToChangeRows, this, [this] { beginResetModel(); });
    connect(dataset, &Dataset::rowsChanged, this, [this] {
        endResetModel();
        // A model reset clears the views' selection, so the current record is selected again
        // afterwards.
        selectCurrent();
    });
    connect(dataset, &Dataset::currentChanged, this, [this] {
        selectCurrent();
        // The mark in the vertical header leaves one row and appears on another, so the headers of
        // the whole range are redrawn.
        if (rowCount() > 0) Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        Q_EMIT dataChange();
    });
}

void DataSource::setColumns(const QStringList& fields) {
    beginResetModel();
    m_columns = fields;
    endResetModel();
    selectCurrent();
}

QStringList DataSource::columns() const {
    return m_columns.isEmpty() && m_dataset ? m_dataset->fieldNames() : m_columns;
}

void DataSource::setTitle(const QString& field, const QString& title) {
    m_titles.insert(field, title);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void DataSource::setShown(const QString& field, ShownValue shown) {
    m_shown.insert(field, std::move(shown));
    reshow();
}

void DataSource::reshow() {
    const int columns = columnCount();
    if (columns == 0) return;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
}

QString DataSource::fieldOfColumn(int column) const {
    return columns().value(column);
}

void DataSource::follow(QItemSelectionModel* selection) {
    m_selections.follow(this, selection, [this](int row) {
        if (m_dataset) m_dataset->setCurrentRow(row);
    });
    selectCurrent();
}

void DataSource::selectCurrent() {
    if (!m_dataset) return;
    // Without columns no valid index exists to select, so the views are told -1, as for no current
    // record.
    m_selections.show(this, columnCount() == 0 ? -1 : m_dataset->currentRow());
}

int DataSource::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_dataset ? 0 : m_dataset->recordCount();
}

int DataSource::columnCount(const QModelIndex& parent) const {
    // While the dataset is closed the chosen columns still count, so a grid keeps its headings;
    // with none chosen the count is 0.
    if (parent.isValid() || !m_dataset || !m_dataset->isOpen())
        return parent.isValid() ? 0 : int(m_columns.size());
    return int(columns().size());
}

QVariant DataSource::data(const QModelIndex& index, int role) const {
    if (!m_dataset || !index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const QString field = fieldOfColumn(index.column());
    const QString value = m_dataset->value(index.row(), field);
    const auto shown = m_shown.constFind(field);
    return shown == m_shown.cend() ? value : (*shown)(index.row(), value);
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // The row indicator: a mark at the current record.
    if (orientation == Qt::Vertical)
        return m_dataset && section == m_dataset->currentRow() ? QVariant(QStringLiteral("\u25B8"))
                                                               : QVariant(QString());
    const QString field = fieldOfColumn(section);
    return m_titles.value(field, field);
}

} // namespace nbl
