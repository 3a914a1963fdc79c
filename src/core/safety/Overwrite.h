#pragma once

#include "core/safety/BackupStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace nbl {

// Where the versions go and who is asked when they cannot be kept. The program fills it at start;
// without a root no version is kept (tests of other areas).
struct SafetyNet {
    QString root;
    QString mode; // "-nbc", "-nbc1", "-cfg" or "manager", stored with each version
    BackupStore::Clock clock;
    // The question "save without a copy?": the chosen index; empty: the context's questions, and
    // without those the answer is "Отмена".
    std::function<int(const QString& text, const QStringList& choices, int defaultChoice)> question;
};
SafetyNet& safetyNet();

// The one call before NBL overwrites or removes the bot's files: keeps the named files of `folder` as
// a version. True: go on (kept, nothing new to keep, backups off, or the user chose to save without a
// copy). False: write nothing; `error` says why.
bool keepBeforeOverwrite(const QString& folder, const QStringList& names, BackupReason reason,
                         QString* error = nullptr);

struct NewBytes {
    QString name; // relative to the folder
    QByteArray bytes;
};
// keepBeforeOverwrite and writeBytesAtomically of each file in one: each new file is written beside
// the old one first, the old bytes are kept as one version, and renames put the new files in place,
// in order. For every overwrite that replaces the files right away; `written` receives how many of
// them were replaced, also when one failed.
bool replaceKeeping(const QString& folder, const QList<NewBytes>& files, BackupReason reason,
                    QString* error = nullptr, int* written = nullptr);

// The files directly in `folder`, for keeping a whole profile.
QStringList filesOf(const QString& folder);
// The files of `folder` that `other` lacks or holds with other bytes.
QStringList filesDifferingFrom(const QString& folder, const QString& other);

} // namespace nbl
