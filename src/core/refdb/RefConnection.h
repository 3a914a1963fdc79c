#pragma once

#include <QString>

namespace nbl {

// The connection to the reference database Data/rodb.db: opened read-only (only the import writes the
// file), and refused when the file is missing, unreadable, of another schema or built for another
// master server than control/config.txt names.
class RefConnection {
public:
    enum class State { Open, Missing, Unreadable, OldSchema, OtherServer };

    explicit RefConnection(QString root);
    ~RefConnection();
    RefConnection(const RefConnection&) = delete;
    RefConnection& operator=(const RefConnection&) = delete;

    // Opens the file; on a refusal the connection is removed again and text() says why.
    State open();
    void close();

    State state() const { return m_state; }
    // The reason in the user's words, empty when open.
    QString text() const { return m_text; }
    QString name() const { return m_name; }
    QString databasePath() const;
    static QString fileName();

private:
    QString m_root;
    QString m_name;
    State m_state = State::Missing;
    QString m_text;
};

} // namespace nbl
