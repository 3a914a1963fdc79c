/*
 * Turns the flags of one planned file save into the notes shown to the user, in a fixed order:
 * disk change first, then creation, then conversion to UTF-8.
 */
#include "core/safety/ChangeNotes.h"

#include <QCoreApplication>

namespace nbl {

QList<ChangeNote> changeNotes(const PlannedWrite& planned) {
    QList<ChangeNote> notes;
    if (planned.changedOnDisk)
        notes.append(
            {QCoreApplication::translate("ChangeNotes", "Файл изменён на диске после загрузки."), false, {}});
    // The notes further down describe a write, so they are left out here: with write and exists
    // both false, the list never says the file will be created.
    if (!planned.write) {
        notes.append(
            {QCoreApplication::translate("ChangeNotes", "Сохранение не изменит этот файл."), false, {}});
        return notes;
    }
    if (!planned.exists)
        notes.append({QCoreApplication::translate("ChangeNotes", "Файл будет создан."), false, {}});
    if (planned.converted)
        notes.append(
            {QCoreApplication::translate("ChangeNotes",
                                         "Файл в кодировке Windows-1251 будет записан в UTF-8."),
             true,
             QCoreApplication::translate(
                 "ChangeNotes", "без ваших правок: бот на Linux не читает Windows-1251, поэтому сохранение "
                                "записывает файл в UTF-8 с тем же текстом.")});
    return notes;
}

} // namespace nbl
