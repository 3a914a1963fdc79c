#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace nbl {

// The reference database's layout. Every column holds text; the *_fold columns hold the case-folded
// names the prefix searches run on.
constexpr int kRefdbSchemaVersion = 3;

// Statements that create the tables and indexes of an empty database.
QStringList refdbSchema();
QStringList refdbIndexes();

// The table of facts about the database itself (key, value).
inline constexpr auto kInfoTable = "nbl_info";
inline constexpr auto kInfoSchema = "schema_version";
inline constexpr auto kInfoServer = "server";
inline constexpr auto kInfoFolders = "table_folders";
inline constexpr auto kInfoCreated = "created";

} // namespace nbl
