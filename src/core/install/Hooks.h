#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace nbl {

// The bot's Perl sources as lines that keep their own line ends, so that taking our lines out again
// gives back the file byte for byte.
class SourceLines {
public:
    explicit SourceLines(const QByteArray& bytes);
    QByteArray bytes() const;
    qsizetype size() const { return m_lines.size(); }
    // The line without its line end.
    QByteArray text(qsizetype index) const;
    // Lines inserted with the file's own line end (the first one it uses; LF for a file without one).
    void insert(qsizetype index, const QList<QByteArray>& texts);
    // Removes every run of exactly these lines; returns how many runs went.
    int removeRuns(const QList<QByteArray>& texts);
    qsizetype find(const QByteArray& text, qsizetype from = 0) const;

private:
    QList<QByteArray> m_lines; // each with its line end, the last one possibly without
    QByteArray m_eol;
};

// Which program's hooks: the bot calls ./nbl on Linux, NBL.exe on Windows.
enum class HookSystem { Posix, Windows };
#ifdef Q_OS_WIN
inline constexpr HookSystem kThisHookSystem = HookSystem::Windows;
#else
inline constexpr HookSystem kThisHookSystem = HookSystem::Posix;
#endif

// The bot command "nbl" in src/Commands.pm's command table, found by content: the classic
// "%handlers = (" hash or today's "register(" list, in the table's own entry shape.
struct HookEdit {
    bool ok = false;
    QString error;                     // why the file was left alone
    QByteArray bytes;                  // the file with the hooks
    QList<QList<QByteArray>> inserted; // the runs put in, for the removal
};
HookEdit insertCommandHook(const QByteArray& commandsPm, HookSystem system = kThisHookSystem);

// The menu "N&BL" and the hidden "RAll" button in src/Interface/Wx.pm; a missing anchor leaves that
// hook out (`error` says which).
HookEdit insertWxHooks(const QByteArray& wxPm, HookSystem system = kThisHookSystem);

// A bot started beside others with NBL_PROFILE set puts "[<profile>] " before its window's title: one
// statement at file scope of src/Commands.pm (loaded by both kinds of bot), before "sub initHandlers {".
QByteArray titleHookLine();
HookEdit insertTitleHook(const QByteArray& commandsPm);

// Takes out exactly the runs that the insertion put in (and leftovers of the same lines).
QByteArray removeHooks(const QByteArray& bytes, const QList<QList<QByteArray>>& inserted);

// A Perl double-quoted string literal of `text`: the bot's sources have no "use utf8", so every
// character beyond ASCII is written as a \x{....} escape.
QByteArray perlString(const QString& text);

// What the hooks start: the configurator in the bot's folder, which is the root.
QByteArray consoleHookCommand(HookSystem system = kThisHookSystem);
QByteArray windowedHookCommand(HookSystem system = kThisHookSystem);

} // namespace nbl
