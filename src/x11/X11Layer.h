#pragma once

#include "core/platform/OsLayer.h"

#include <memory>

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

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace nbl
