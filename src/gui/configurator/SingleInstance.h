#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace nbl {

// One configurator per configuration folder. The bot's "nbl" command starts a configurator each time
// it is typed; a second one for the same folder would edit the same files beside the first, so it
// hands over to the first, which comes to the front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket's name for a configuration folder of an installation: a path in the user's own
    // runtime folder, so that no other user can take it or connect.
    static QString serverName(const QString& root, const QString& folder);
    // Asks the configurator listening on `name` to come to the front; false when none answers.
    static bool raiseRunning(const QString& name);
    // Listens on `name`; a socket left by a configurator that ended without closing it is taken over.
    bool listen(const QString& name);

Q_SIGNALS:
    void raiseRequested();

private:
    QLocalServer* m_server = nullptr;
};

} // namespace nbl
