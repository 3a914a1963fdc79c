#pragma once

#include <QString>

namespace nbl {

// The connection to the reference database Data/rodb.db: opened read-only (only the import writes the
// file), and refused when the file is missing, unreadable or of another schema. One built for another
// server than the installation's opens with a warning.
class RefConnection {
public:
    enum class State { Open, Missing, Unreadable, OldSchema };

    explicit RefConnection(QString root);
    ~RefConnection();
    RefConnection(const RefConnection&) = delete;
    RefConnection& operator=(const RefConnection&) = delete;

    // Opens the file; on a refusal the connection is removed again and text() says why.
    State open();
    void close();

    State state() const { return m_state; }
    // The reason in the user's words and the current language, empty when open.
    QString text() const;
    // Why what is open may not fit this installation, for the windows' captions; empty when it fits.
    QString warning() const;
    QString name() const { return m_name; }
    QString databasePath() const;
    static QString fileName();

private:
    QString m_root;
    QString m_name;
    State m_state = State::Missing;
    QString m_problem;
    QString m_expected; // the installation's server
    QString m_server;   // the database's, when it is another
    bool m_otherServer = false;
};

} // namespace nbl
