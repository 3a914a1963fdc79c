#pragma once

#include <QList>
#include <QString>

namespace nbl {

// What a save is about to do to one file, as far as the notes above its comparison tell.
struct PlannedWrite {
    bool exists = true;         // the file is on disk now
    bool write = false;         // the save writes it
    bool converted = false;     // Windows-1251 written as UTF-8
    bool changedOnDisk = false; // another program wrote it after the load
};

struct ChangeNote {
    QString text;
    // A change the user did not make in the window ("без ваших правок"), with the reason.
    bool notYours = false;
    QString reason;
};

QList<ChangeNote> changeNotes(const PlannedWrite& planned);

} // namespace nbl
