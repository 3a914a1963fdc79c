#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "gui/common/Messages.h"

namespace nbl::test {

// A throw-away OpenKore root: control/, data/nimset.cfg, and whatever a test adds.
class Installation {
public:
    Installation();
    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes);
    void writeLines(const QString& relative, const QStringList& lines);
    QByteArray read(const QString& relative) const;
    void remove(const QString& relative);
    // Copies a folder tree (e.g. the demo installation) into the root, or into `under` below it.
    void copyFrom(const QString& folder, const QString& under = QString());

private:
    QTemporaryDir m_dir;
};

// Collects the program's message boxes instead of showing them, and answers its questions: the
// next of `answers` (an index into the question's choices), or the last choice (cancel) when none is left.
struct MessageLog {
    MessageLog();
    ~MessageLog();
    QStringList texts;
    QList<MessageKind> kinds; // one per text: an error, a warning, a notice
    QStringList errors() const;
    QStringList questions;
    QList<QStringList> choices; // each question's answers
    QList<int> defaults;        // each question's answer for Enter
    QList<int> answers;
    QList<QStringList> offers; // the further buttons of each message that had some, in order
    QList<int> offerAnswers;   // the offer each such message gets; none left: "OK"
};

} // namespace nbl::test
