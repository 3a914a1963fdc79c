#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace nbl {

// A run of lines of a three-way merge: base as loaded, ours what the window's save writes, theirs
// the disk.
struct MergeChunk {
    enum Kind { Stable, Ours, Theirs, Same, Conflict };
    enum Choice { Undecided, TakeOurs, TakeTheirs, TakeBoth };
    Kind kind = Stable;
    int baseStart = 0; // 0-based base lines [baseStart, baseEnd)
    int baseEnd = 0;
    QStringList base;
    QStringList ours;
    QStringList theirs;
    // Both changes together: the sides change different base lines, or both add at one place (the
    // window's lines first). Empty `bothPossible` false when they touch the same base line.
    bool bothPossible = false;
    QStringList both;
    Choice choice = Undecided;

    // What the chunk puts into the result; a conflict without a choice puts nothing.
    QStringList result() const;
};

struct TextMerge {
    QList<MergeChunk> chunks;
    int conflicts() const;
    int undecided() const;
    QStringList lines() const;
};

// Lines that change on one side only take that side; the same change on both sides is taken once;
// changes of both sides that overlap or touch are a conflict, as git's merge makes them. Unchanged
// lines come from the disk. `ignoreTrailingBlanks`: blanks and tabs ending a line do not count (the
// bot strips them when reading config.txt, and its writer drops them).
TextMerge mergeLines(const QStringList& base, const QStringList& ours, const QStringList& theirs,
                     bool ignoreTrailingBlanks = false);

// libgit2's git_merge_file on the same lines in diff3 style, each conflict resolved as `favor`
// ("ours", "theirs", or "" for markers); the markers longer than any run of '<', '|', '=', '>'
// opening a line. Empty when the build has no libgit2.
struct GitMerge {
    bool ok = false;
    bool automergeable = false;
    QStringList lines;
    int markerSize = 7;
};
GitMerge gitMergeFile(const QStringList& base, const QStringList& ours, const QStringList& theirs,
                      const QString& favor);

// Longer than any run of '<', '|', '=' or '>' that opens a line of the texts, and at least 7.
int conflictMarkerSize(const QList<QStringList>& texts);

} // namespace nbl
