#pragma once

#include <QString>

#include <functional>

namespace nbl {

// Copies the folder `source` with everything in it. Into an existing folder `destination` the copy
// goes under the source's own name; a missing `destination` becomes the copy itself.
bool CopyFolder(const QString& source, const QString& destination);
// The same, telling the first path that failed and why.
bool CopyFolder(const QString& source, const QString& destination, QString* error);
// Removes the folder and everything in it; a missing folder gives false and changes nothing.
bool DeleteFolder(const QString& path);
bool DeleteFolder(const QString& path, QString* error);
// Makes `target` a copy of `source` without a moment in which neither exists: the copy is made
// beside `target` first and only then takes its place.
// The copy and the outgoing folder have names of their own per call, so that two programs replacing
// the same folder never meet, and nothing but them is ever deleted. When the copy cannot take
// `target`'s place and the outgoing folder cannot be put back, that folder stays under its new name
// and the error names it.
bool ReplaceFolder(const QString& source, const QString& target, QString* error);
// The same with the renames made by `rename` (tests make them fail).
using FolderRename = std::function<bool(const QString& from, const QString& to)>;
bool ReplaceFolder(const QString& source, const QString& target, QString* error, const FolderRename& rename);

// Told while a copy runs: files copied so far and in all (the last call has both equal). The program
// shows a progress window for long copies through it.
using CopyProgress = std::function<void(qint64 done, qint64 total)>;
void setCopyProgress(CopyProgress progress);

// Both folders hold the same files (and folders) with the same bytes.
bool sameFolderContents(const QString& a, const QString& b);

// The control folder of the profile `name` in the installation `root`.
QString profileControlFolder(const QString& root, const QString& name);

// A profile name is a single folder name: not empty, not "." or "..", no '/', '\' or NUL.
bool isValidProfileName(const QString& name);
QString invalidProfileNameMessage(const QString& name);
// The folder under `parent` that `name` means, as a case-insensitive file system resolves it ("default"
// finds "Default"); empty when there is none.
QString existingFolderName(const QString& parent, const QString& name);

} // namespace nbl
