/*
 * Opens the SQLite reference file through a Qt connection of its own and settles whether it can be
 * used. open() goes from the cheapest check to the dearest: the file exists, it answers a query on
 * nbl_info, its schema version matches, and lastly its server matches the installation's. The
 * first three can refuse the file; a different server only sets a warning. After a refusal the
 * connection is unregistered again, so a registered m_name means a usable database.
 */
#include "core/refdb/RefConnection.h"

#include "core/refdb/Schema.h"
#include "core/refdb/TableFolders.h"
#include "core/text/PathResolver.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace nbl {

namespace {

// Qt keeps connections in one process-wide registry keyed by name, so each object needs its own;
// the atomic counter keeps the names distinct even when objects are made on several threads.
QString uniqueName() {
    static std::atomic<int> next{0};
    return QStringLiteral("rodb_%1").arg(next++);
}

} // namespace

RefConnection::RefConnection(QString root) : m_root(std::move(root)), m_name(uniqueName()) {}

RefConnection::~RefConnection() {
    close();
}

QString RefConnection::fileName() {
    return QStringLiteral("Data/rodb.db");
}

QString RefConnection::databasePath() const {
    return resolvePath(m_root, fileName());
}

RefConnection::State RefConnection::open() {
    // Makes open() repeatable: m_name is reused, and adding a connection under a name still
    // registered would replace the old one while it may be in use.
    close();
    m_warning.clear();
    const QString path = databasePath();
    if (!QFileInfo(path).isFile()) {
        m_state = State::Missing;
        m_text = QStringLiteral("Справочной базы %1 ещё нет: она строится из таблиц бота (папка tables).")
                     .arg(fileName());
        if (databaseServer(m_root).isEmpty())
            m_text += QStringLiteral(" Сервер не выбран: %1.").arg(serverFixText());
        return m_state;
    }
    QString problem;
    State state = State::Open;
    {
        // The handle and the query live in this inner scope because removeDatabase() below must
        // run when no QSqlDatabase or QSqlQuery of the connection is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Only the import writes the file; the windows merely read it.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            state = State::Unreadable;
            problem = db.lastError().text();
        } else {
            QSqlQuery q(db);
            QString version;
            QString server;
            // SQLite reads little of the file when opening it, so a file that is no database
            // usually shows itself only at this first query.
            if (!q.exec(QStringLiteral("SELECT key, value FROM nbl_info"))) {
                const QString error = q.lastError().text();
                if (error.contains(QStringLiteral("no such table"))) {
                    state = State::OldSchema;
                } else {
                    state = State::Unreadable;
                    problem = error;
                }
            } else {
                while (q.next()) {
                    const QString key = q.value(0).toString();
                    if (key == QLatin1String(kInfoSchema)) version = q.value(1).toString();
                    if (key == QLatin1String(kInfoServer)) server = q.value(1).toString();
                }
                const QString expected = databaseServer(m_root);
                // A missing version row leaves `version` empty, which also counts as another
                // schema and is shown as "?" in the text.
                if (version != QString::number(kRefdbSchemaVersion)) {
                    state = State::OldSchema;
                    problem = version;
                } else if (server != expected) {
                    // Still useful: most names and places are the same on every server.
                    auto shown = [](const QString& name) {
                        return name.isEmpty() ? QStringLiteral("(не указан)")
                                              : QStringLiteral("«%1»").arg(name);
                    };
                    m_warning = expected.isEmpty()
                                    ? QStringLiteral("база для сервера %1, а сервер не выбран: %2")
                                          .arg(shown(server), serverFixText())
                                    : QStringLiteral("база для сервера %1, а выбран сервер %2")
                                          .arg(shown(server), shown(expected));
                }
            }
            q.finish();
        }
    }
    m_state = state;
    switch (state) {
    case State::Open:
        m_text.clear();
        return m_state;
    case State::Unreadable:
        m_text = QStringLiteral("Справочная база %1 не читается: %2").arg(fileName(), problem);
        break;
    case State::OldSchema:
        m_text =
            QStringLiteral("Справочная база %1 построена другой версией NBL (версия схемы %2, нужна %3).")
                .arg(fileName(), problem.isEmpty() ? QStringLiteral("?") : problem)
                .arg(kRefdbSchemaVersion);
        break;
    default:
        m_text = problem;
        break;
    }
    {
        // The `false` fetches the handle without trying to open the connection again.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    return m_state;
}

// Harmless when nothing is registered, so open(), the owner and the destructor may each call it.
void RefConnection::close() {
    if (!QSqlDatabase::contains(m_name)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace nbl
