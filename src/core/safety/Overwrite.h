#pragma once

#include "core/safety/BackupStore.h"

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

// The files directly in `folder`, for keeping a whole profile.
QStringList filesOf(const QString& folder);
// The files of `folder` that `other` lacks or holds with other bytes.
QStringList filesDifferingFrom(const QString& folder, const QString& other);

} // namespace nbl
