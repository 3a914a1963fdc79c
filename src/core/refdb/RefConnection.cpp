/*
 * Manages one named SQLite connection to the reference database and works out why it can't be
 * used. open() drops the previous connection, checks the file, then reads the schema version and
 * server from nbl_info. Success leaves the connection registered under m_name for others to query;
 * a refusal removes it and keeps the reason in m_state and m_problem. text() and warning() turn
 * that stored outcome into messages, so they describe the last open().
 */
#include "core/refdb/RefConnection.h"

#include "core/refdb/Schema.h"
#include "core/refdb/TableFolders.h"
#include "core/text/PathResolver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace nbl {

namespace {

// Qt registers connections by name, and adding a name twice replaces the earlier connection. The
// counter gives each object its own: rodb_0, rodb_1 and so on.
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
    close();
    m_otherServer = false;
    m_problem.clear();
    m_expected = databaseServer(m_root);
    const QString path = databasePath();
    // Tested first so that an absent file is reported as Missing; SQLite's read-only open would
    // fail on it and end as Unreadable.
    if (!QFileInfo(path).isFile()) {
        m_state = State::Missing;
        return m_state;
    }
    QString problem;
    State state = State::Open;
    {
        // The inner block ends the lives of db and q before removeDatabase() below, which requires
        // that no handle or query still uses the connection.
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
            // SQLite may open a file without reading it, so one that isn't a database can fail
            // only here. A missing table means another layout; other errors count as Unreadable.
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
                // The version is judged before the server, so a refused schema never raises the
                // other-server warning. A stored "2" against 3 gives OldSchema with "2" in
                // m_problem; an absent version row leaves it empty, which text() shows as "?".
                if (version != QString::number(kRefdbSchemaVersion)) {
                    state = State::OldSchema;
                    problem = version;
                } else if (server != m_expected) {
                    // Still useful: most names and places are the same on every server.
                    m_otherServer = true;
                    m_server = server;
                }
            }
            q.finish();
        }
    }
    m_state = state;
    m_problem = problem;
    // An open connection must stay registered, since callers reach it through name().
    if (state == State::Open) return m_state;
    {
        // Passing false fetches the handle without trying to open the database again.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    return m_state;
}

QString RefConnection::text() const {
    switch (m_state) {
    case State::Open:
        return QString();
    case State::Missing: {
        QString text =
            QCoreApplication::translate(
                "RefConnection", "Справочной базы %1 ещё нет: она строится из таблиц бота (папка tables).")
                .arg(fileName());
        if (m_expected.isEmpty())
            text +=
                QCoreApplication::translate("RefConnection", " Сервер не выбран: %1.").arg(serverFixText());
        return text;
    }
    case State::Unreadable:
        return QCoreApplication::translate("RefConnection", "Справочная база %1 не читается: %2")
            .arg(fileName(), m_problem);
    case State::OldSchema:
        return QCoreApplication::translate(
                   "RefConnection",
                   "Справочная база %1 построена другой версией NBL (версия схемы %2, нужна %3).")
            .arg(fileName(), m_problem.isEmpty() ? QStringLiteral("?") : m_problem)
            .arg(kRefdbSchemaVersion);
    }
    return m_problem;
}

QString RefConnection::warning() const {
    if (!m_otherServer) return QString();
    auto shown = [](const QString& name) {
        return name.isEmpty() ? QCoreApplication::translate("RefConnection", "(не указан)")
                              : QStringLiteral("«%1»").arg(name);
    };
    // Two empty server names compare equal in open() and bring no warning.
    return m_expected.isEmpty()
               ? QCoreApplication::translate("RefConnection", "база для сервера %1, а сервер не выбран: %2")
                     .arg(shown(m_server), serverFixText())
               : QCoreApplication::translate("RefConnection", "база для сервера %1, а выбран сервер %2")
                     .arg(shown(m_server), shown(m_expected));
}

void RefConnection::close() {
    // Makes repeated calls harmless: after a refusal, or before the first open(), nothing is
    // registered under the name.
    if (!QSqlDatabase::contains(m_name)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace nbl
