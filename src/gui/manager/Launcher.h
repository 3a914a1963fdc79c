#pragma once

#include "core/platform/OsLayer.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace nbl {

// Starts the bot for a profile: puts the profile in place as control/, adds the hooks through which
// the running bot calls the configurator back, starts the bot, hands its window over in
// data/nimset.cfg and takes the hooks out again.
class Launcher : public QObject {
    Q_OBJECT
public:
    enum class Kind { Console, Windowed };

    Launcher(QString root, QWidget* manager);

    // True when the bot runs and the manager may close; otherwise the manager is shown again and the
    // user has been told what failed.
    bool start(Kind kind, const QString& profile);

    // Limits, in milliseconds; tests shorten them.
    int waitLimit = 60000;
    int settlePause = 5000;
    int pollInterval = 100;

    // The console window's title until the bot retitles it: the full path of start.exe.
    QString consoleTitle() const;
    static bool isWindowedBotTitle(const QString& title);

private:
    bool fail(const QString& message);
    bool waitFor(const std::function<bool()>& condition, int limit);
    void pause(int ms);
    bool removeHooks(QString* error);

    QString m_root;
    QWidget* m_manager;
    QString m_hookedFile;
    QList<QList<QByteArray>> m_inserted;
};

} // namespace nbl
