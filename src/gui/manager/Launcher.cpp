#include "gui/manager/Launcher.h"

#include "core/bots/Beside.h"
#include "core/console/Folders.h"
#include "core/console/HandOver.h"
#include "core/safety/Overwrite.h"
#include "core/text/PathResolver.h"
#include "gui/common/Messages.h"

#include <QFileInfo>
#include <QWidget>

namespace nbl {

Launcher::Launcher(QString root, QWidget* manager)
    : BotLaunch(std::move(root), manager), m_manager(manager) {}

bool Launcher::start(Kind kind, const QString& profile) {
    if (!isValidProfileName(profile)) {
        showMessage(m_manager, MessageKind::Error, invalidProfileNameMessage(profile));
        return false;
    }
    // Its own start again would log the same account in twice.
    if (isBesideBotRunning(root(), profile)) {
        showMessage(m_manager, MessageKind::Error,
                    tr("Бот учетной записи «%1» уже работает рядом с другими: второй раз он не запускается.")
                        .arg(profile));
        return false;
    }
    // A save with "-cfg" or a run of the bot changed control/ after the last start: a start puts the
    // profile over it, so the changes go into their profile first, or nowhere by the user's choice.
    const QString owner = profileOfControl(root());
    const QString control = resolvePath(root(), QStringLiteral("control"));
    const QString ownerControl = profileControlFolder(root(), owner);
    if (!owner.isEmpty() && QFileInfo(control).isDir() && !sameFolderContents(control, ownerControl)) {
        const int choice =
            askQuestion(m_manager, tr("Перенести изменения из control/ в профиль «%1»?").arg(owner),
                        {tr("Перенести"), tr("Не переносить"), tr("Отмена")}, 2, 2);
        if (choice == 2) return false;
        QString error;
        if (choice == 0 && !keepBeforeOverwrite(ownerControl, filesDifferingFrom(ownerControl, control),
                                                BackupReason::ProfileCopy))
            return false;
        if (choice == 0 && !ReplaceFolder(control, ownerControl, &error)) {
            showMessage(m_manager, MessageKind::Error, error);
            return false;
        }
    }
    // What the start puts over control/ loses the bot's own writes there unless they are kept.
    if (QFileInfo(control).isDir() &&
        !keepBeforeOverwrite(control,
                             filesDifferingFrom(control, owner.isEmpty()
                                                             ? profileControlFolder(root(), profile)
                                                             : ownerControl),
                             BackupReason::BotStart))
        return false;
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
