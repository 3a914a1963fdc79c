/*
 * Finds and raises a running configurator through a local socket named after the installation root
 * and configuration folder. The caller must try raiseRunning first and call listen only when it
 * returns false, because listen removes a name it cannot bind. Both sides send the same "raise"
 * line, the second time as the answer.
 */
#include "gui/configurator/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace nbl {

namespace {

const QByteArray kRaise = QByteArrayLiteral("raise\n");

// Resolves links, so that two spellings of one folder give one name. canonicalFilePath is empty
// for a path that does not exist, hence the cleaned absolute path as fallback.
QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : c;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& root, const QString& folder) {
    // The newline keeps the two paths apart: without it "/a" with "b/c" and "/ab" with "/c" could
    // run together into similar keys.
    const QByteArray key = (canonical(root) + u'\n' + canonical(folder)).toUtf8();
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
#ifdef Q_OS_WIN
    // A named pipe: Windows gives it the creator's rights, UserAccessOption narrows them to the user.
    return QStringLiteral("nbl-") + hash;
#endif
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + QStringLiteral("/nbl-") + hash;
}

bool SingleInstance::raiseRunning(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(1000)) return false;
    socket.write(kRaise);
    // The answer tells a live configurator from a socket that merely accepts.
    if (!socket.waitForBytesWritten(1000) || !socket.waitForReadyRead(2000)) return false;
    return socket.readAll().startsWith(kRaise);
}

bool SingleInstance::listen(const QString& name) {
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        // Nobody answered on it (the caller asked first): the file is a crashed run's.
        QLocalServer::removeServer(name);
        if (!m_server->listen(name)) return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->readAll().startsWith(kRaise)) return;
                socket->write(kRaise);
                // Sends the answer before the signal's handlers run, since the asking program
                // waits at most two seconds.
                socket->flush();
                Q_EMIT raiseRequested();
            });
        }
    });
    return true;
}

} // namespace nbl
