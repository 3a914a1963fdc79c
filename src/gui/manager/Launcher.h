#pragma once

#include "core/console/BotLaunch.h"

class QWidget;

namespace nbl {

// The manager's start: the manager hidden while the bot starts, shown again with the reason when it
// does not.
class Launcher : public BotLaunch {
    Q_OBJECT
public:
    Launcher(QString root, QWidget* manager);

    // True when the bot runs and the manager may close.
    bool start(Kind kind, const QString& profile);

private:
    QWidget* m_manager;
};

} // namespace nbl
