#include "gui/manager/Launcher.h"

#include "core/console/Folders.h"
#include "gui/common/Messages.h"

#include <QWidget>

namespace nbl {

Launcher::Launcher(QString root, QWidget* manager)
    : BotLaunch(std::move(root), manager), m_manager(manager) {}

bool Launcher::start(Kind kind, const QString& profile) {
    if (!isValidProfileName(profile)) {
        showMessage(m_manager, MessageKind::Error, invalidProfileNameMessage(profile));
        return false;
    }
    m_manager->hide();
    const Result result = run(kind, profile);
    for (const QString& warning : result.warnings)
        showMessage(m_manager, MessageKind::Warning, warning);
    if (!result.ok) {
        m_manager->show();
        showMessage(m_manager, MessageKind::Error, result.error);
    }
    return result.ok;
}

} // namespace nbl
