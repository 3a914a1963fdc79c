#include "core/safety/ChangeNotes.h"

#include <QCoreApplication>

namespace nbl {

QList<ChangeNote> changeNotes(const PlannedWrite& planned) {
    QList<ChangeNote> notes;
    auto tr = [](const char* text) { return QCoreApplication::translate("ChangeNotes", text); };
    if (planned.changedOnDisk) notes.append({tr("Файл изменён на диске после загрузки."), false, {}});
    if (!planned.write) {
        notes.append({tr("Сохранение не изменит этот файл."), false, {}});
        return notes;
    }
    if (!planned.exists) notes.append({tr("Файл будет создан."), false, {}});
    if (planned.converted)
        notes.append({tr("Файл в кодировке Windows-1251 будет записан в UTF-8."), true,
                      tr("без ваших правок: бот на Linux не читает Windows-1251, поэтому сохранение "
                         "записывает файл в UTF-8 с тем же текстом.")});
    return notes;
}

} // namespace nbl
