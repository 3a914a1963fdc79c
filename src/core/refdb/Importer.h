#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nbl {

// Builds the reference database from an installation's own tables, so that its names are the ones
// this installation's bot accepts.
struct ImportOptions {
    QString root;
    QString server;           // the master server whose table folders count; see `serverGiven`
    bool serverGiven = false; // false: `master` of control/config.txt
    QString out;              // empty: Data/rodb.db under the root
};

struct ImportSummary {
    QString outPath;
    QString master;
    bool sectionFound = false;
    bool serversFound = false;
    QStringList folders; // relative to the root, in the order they count
    int items = 0;
    int skills = 0;
    int professions = 0;
    int professionSkills = 0;
    int places = 0;
    int offers = 0;        // rows of Full: one per item at a place
    int prices = 0;        // rows of tabl2: one per item and price
    int unnamedOffers = 0; // offers of items the item table does not name
    int skippedLines = 0;
    int skippedEntries = 0;
    QStringList missingFiles;
    QStringList warnings;
    // The summary in the user's words, one line per fact.
    QStringList lines() const;
};

struct ImportResult {
    bool ok = false;
    QString error;            // the reason when not ok; the old database is untouched then
    bool needsServer = false; // it failed for want of a server: a choice of servers.txt's may mend it
    ImportSummary summary;
};

// Reports the share done (0..100) and the step; returning false cancels the import.
using ImportProgress = std::function<bool(int percent, const QString& step)>;

// Written to a temporary file beside the target and renamed over it only when complete.
ImportResult importTables(const ImportOptions& options, const ImportProgress& progress = {});

// The command line of "nbl -import [ROOT] [--server NAME] [--out FILE]" (arguments after "-import");
// false with the reason for arguments it does not understand.
bool parseImportArguments(const QStringList& arguments, const QString& defaultRoot, ImportOptions* options,
                          QString* error);

} // namespace nbl
