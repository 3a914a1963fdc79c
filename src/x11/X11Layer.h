#pragma once

#include "core/platform/OsLayer.h"

#include <memory>

class QObject;

namespace nbl {

// Xlib + XTest. Keeps its own connection to the display named by $DISPLAY, opened on first use;
// Xlib's headers stay inside the .cpp (their macros clash with Qt's).
class X11Layer : public OsLayer {
public:
    X11Layer();
    ~X11Layer() override;

    QList<WindowId> findTopLevelWindows(const QString& title) override;
    QList<WindowId> topLevelWindows() override;
    bool windowExists(WindowId window) override;
    QString windowText(WindowId window) override;
    QList<WindowId> childWindows(WindowId window) override;
    bool setForegroundWindow(WindowId window) override;
    std::optional<KeyStroke> keyForCharacter(QChar character) override;
    quint32 shiftKey() override;
    void sendKey(quint32 key, bool down) override;
    void releaseModifiers() override;
    bool postClick(WindowId window) override;
    // xdg-open URL, the URL one argument of its own.
    bool openUrl(const QString& url, QString* error) override;

    // The process's side, in POSIX's forms (PosixProcess.cpp): setsid, the standard descriptors,
    // termination signals through a pipe into the event loop, fsync, the umask's mode.
    void setTerminationHandler(std::function<void()> handler) override;
    bool detachFromCaller() override;
    bool redirectStandardStreams(const QString& path) override;
    bool syncFile(const QString& path) override;
    void setOrdinaryFileMode(const QString& path) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    std::unique_ptr<QObject> m_signals;
};

} // namespace nbl
