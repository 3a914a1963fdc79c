#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nbl {

class OsLayer;

enum class MessageKind { Plain, Information, Warning, Error };

// Everything the program's code reaches outside itself through, in one place: the program fills it at
// start (the X11 layer, the copy progress window), a test puts its doubles in. Empty handlers mean
// the real thing: message boxes, question boxes, no progress.
struct Context {
    OsLayer* os = nullptr; // none: no window is found and nothing is sent
    std::function<void(MessageKind kind, const QString& text)> messages;
    // The index of the chosen answer; `defaultChoice` is the one Enter would choose.
    std::function<int(const QString& text, const QStringList& choices, int defaultChoice)> questions;
    // A message with further buttons beside "OK": the index of the chosen one, -1 for "OK".
    std::function<int(MessageKind kind, const QString& text, const QStringList& offers)> offers;
    // "Build the reference database now?"
    std::function<bool(const QString& text)> importQuestion;
    // "Which server is the reference database for?": one of `servers`, or empty for none.
    std::function<QString(const QString& text, const QStringList& servers)> serverChoice;
    std::function<void(qint64 done, qint64 total)> copyProgress;
    // What a pick on the world map writes: set by the main window's opener before it shows the picker.
    int mapPickMode = 0;
};

// The context the process runs with.
Context& context();

// Puts `replacement` in place for the guard's lifetime, then the one before it.
class ContextScope {
public:
    explicit ContextScope(Context replacement);
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    Context m_saved;
};

} // namespace nbl
