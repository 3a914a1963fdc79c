#include "core/safety/Overwrite.h"

#include "core/platform/Context.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nbl {

SafetyNet& safetyNet() {
    static SafetyNet net;
    return net;
}

bool keepBeforeOverwrite(const QString& folder, const QStringList& names, BackupReason reason,
                         QString* error) {
    const SafetyNet& net = safetyNet();
    if (net.root.isEmpty() || names.isEmpty()) return true;
    BackupStore store(net.root, net.clock);
    const BackupStore::Kept kept = store.keep(folder, names, reason, net.mode);
    if (kept.ok) return true;
    const QString text = QCoreApplication::translate(
                             "Overwrite", "Не удалось сохранить резервную копию %1: %2. Сохранить без копии?")
                             .arg(QDir::toNativeSeparators(folder), kept.error);
    const QStringList choices = {QCoreApplication::translate("Overwrite", "Сохранить без копии"),
                                 QCoreApplication::translate("Overwrite", "Отмена")};
    int choice = 1;
    if (net.question)
        choice = net.question(text, choices, 1);
    else if (context().questions)
        choice = context().questions(text, choices, 1);
    if (choice == 0) return true;
    if (error)
        *error =
            QCoreApplication::translate("Overwrite", "Резервная копия не сохранена (%1), файлы не изменены.")
                .arg(kept.error);
    return false;
}

QStringList filesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList filesDifferingFrom(const QString& folder, const QString& other) {
    QStringList differing;
    for (const QString& name : filesOf(folder)) {
        QFile mine(folder + u'/' + name);
        QFile theirs(other + u'/' + name);
        if (!theirs.open(QIODevice::ReadOnly) || !mine.open(QIODevice::ReadOnly) ||
            mine.size() != theirs.size() || mine.readAll() != theirs.readAll())
            differing.append(name);
    }
    return differing;
}

} // namespace nbl
