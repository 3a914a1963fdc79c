#pragma once

#include "core/platform/OsLayer.h"

#include <functional>
#include <memory>

namespace nbl {

// The Win32 calls behind the layer. The system headers stay inside the .cpp files: their macros clash with
// Qt's.
class Win32Layer : public OsLayer {
public:
    // `root`: the installation whose start.exe runs the console bot (the program's folder by default,
    // looked up when first needed, so the layer may be made before the application object).
    explicit Win32Layer(QString root = QString());
    ~Win32Layer() override;

    QList<WindowId> findTopLevelWindows(const QString& title) override;
    QList<WindowId> topLevelWindows() override;
    bool windowExists(WindowId window) override;
    QString windowText(WindowId window) override;
    QList<WindowId> childWindows(WindowId window) override;
    bool setForegroundWindow(WindowId window) override;
    std::optional<KeyStroke> keyForCharacter(QChar character) override;
    quint32 shiftKey() override;
    void sendKey(quint32 key, bool down) override;
    bool sendUnicodeUnit(char16_t unit) override;
    void releaseModifiers() override;
    bool postClick(WindowId window) override;
    bool buttonsHaveWindows() const override { return true; }
    ConsoleWrite writeConsoleInput(WindowId console, const QString& text) override;
    bool isConsoleWindow(WindowId window) override;
    bool runsWithHigherRights(WindowId window) override;
    bool hasForegroundLock() const override { return true; }
    bool startDetached(const StartCommand& command, QString* error) override;
    bool openUrl(const QString& url, QString* error) override;
    bool copyFile(const QString& from, const QString& to, QString* error) override;
    bool removeTree(const QString& path, QString* error) override;
    void setTerminationHandler(std::function<void()> handler) override;
    // Leaves the console a caller may have handed down (a GUI program started from a console one): a
    // process's own form of DETACHED_PROCESS. The bot's Ctrl+C and the console's close then pass it by.
    bool detachFromCaller() override;
    bool redirectStandardStreams(const QString& path) override;
    bool syncFile(const QString& path) override;
    // `path` as Win32 takes it beyond 260 characters: absolute, backslashes, with the \\?\ prefix.
    static QString longPath(const QString& path);
    // The system's message for an error code, without the trailing line break.
    static QString systemMessage(unsigned long code);

private:
    QString root() const;
    QString m_root;
};

} // namespace nbl
