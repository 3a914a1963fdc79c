#pragma once

#include "core/platform/OsLayer.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <functional>

namespace nbl {

// Test double: a fake window tree, a US keyboard, and a log of every key, click and focus request.
class RecordingLayer : public OsLayer {
public:
    static constexpr quint32 kShift = 0xFFE1; // keysym values, so the log reads like X11
    static constexpr quint32 kReturn = 0xFF0D;

    WindowId addWindow(const QString& title, WindowId parent = 0);
    void setTitle(WindowId window, const QString& title);

    // "down 65", "up 65", "focus 3", "click 7"; keys as keysym numbers.
    QStringList events;
    // The text the typed keys spell, Return as "\r".
    QString typedText() const;
    int clickCount(WindowId window) const;

    QList<WindowId> findTopLevelWindows(const QString& title) override;
    QList<WindowId> topLevelWindows() override;
    // Records "start <program> <arguments>" and runs `onStart` (a test's stand-in for the program).
    bool startDetached(const StartCommand& command, QString* error) override;
    std::function<bool(const StartCommand&)> onStart;
    // Records "open <url>"; fails when `urlHandler` is false.
    bool openUrl(const QString& url, QString* error) override;
    bool urlHandler = true;
    bool windowExists(WindowId window) override;
    QString windowText(WindowId window) override;
    QList<WindowId> childWindows(WindowId window) override;
    bool setForegroundWindow(WindowId window) override;
    std::optional<KeyStroke> keyForCharacter(QChar character) override;
    quint32 shiftKey() override { return kShift; }
    void sendKey(quint32 key, bool down) override;
    bool postClick(WindowId window) override;
    bool buttonsHaveWindows() const override { return nativeButtons; }
    // As on X11 unless a test sets it: the bot's buttons are no windows.
    bool nativeButtons = false;

    // What a test turns on to stand in for Windows; off, the layer behaves as X11 does.
    // A Russian layout: no key makes a Latin letter.
    bool russianLayout = false;
    // Unicode packets: "unicode <hex unit>".
    bool unicodePackets = false;
    bool sendUnicodeUnit(char16_t unit) override;
    // Console input: "console <window> <text>"; windows in `consoles` take it.
    QSet<WindowId> consoles;
    bool consoleWriteFails = false;
    ConsoleWrite writeConsoleInput(WindowId console, const QString& text) override;
    bool checksConsoleWindows = false;
    bool isConsoleWindow(WindowId window) override {
        return !checksConsoleWindows || consoles.contains(window);
    }
    QSet<WindowId> elevated;
    bool runsWithHigherRights(WindowId window) override { return elevated.contains(window); }
    // Windows' foreground lock: every focus request is refused.
    bool foregroundLock = false;
    bool hasForegroundLock() const override { return foregroundLock; }

private:
    struct Window {
        QString title;
        WindowId parent = 0;
    };
    QMap<WindowId, Window> m_windows;
    WindowId m_next = 100;
    bool m_shiftDown = false;
    QString m_typed;
    QHash<WindowId, int> m_clicks;
};

} // namespace nbl
