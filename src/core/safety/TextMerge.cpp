/*
 * Merges two edited texts of one base line by line, and separately lets libgit2 merge the same
 * lines. mergeLines compares the base with each side, sorts the changed regions of both into one
 * list, groups those that meet and cuts the base into chunks: Stable between the groups, another
 * kind for each group. The chunks cover the base from start to end without gaps, so
 * TextMerge::lines() only joins their results, once a choice is set on the conflicts. Base
 * positions are 0-based and half-open here, while diffLines counts lines from 1.
 */
#include "core/safety/TextMerge.h"

#include "core/safety/TextDiff.h"

#ifdef NBL_DIFF
#include <git2.h>
#endif

#include <algorithm>

namespace nbl {

namespace {

// Only blanks and tabs at the end go: "a \t" becomes "a", and indentation in front of text still
// counts as a difference.
QString trimmedEnd(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && (line.at(end - 1) == u' ' || line.at(end - 1) == u'\t'))
        --end;
    return line.left(end);
}

// A side's changes against base: base lines [start, end) replaced by `lines`.
struct Region {
    int start = 0;
    int end = 0;
    int side = 0; // 0 ours, 1 theirs
    QStringList lines;
};

struct Side {
    QList<Region> regions;
    QList<int> keptAt; // per base line: its index in the side, -1 where the side changed it
    // Points at the caller's list, which must outlive the Side.
    const QStringList* lines = nullptr;
};

// Base A B C against side A X C gives keptAt 0, -1, 2 and one region [1, 2) with the line X.
Side compare(const QStringList& base, const QStringList& side, int tag, bool ignoreBlanks) {
    Side s;
    s.lines = &side;
    s.keptAt = QList<int>(base.size(), -1);
    QStringList a = base;
    QStringList b = side;
    if (ignoreBlanks) {
        for (QString& l : a)
            l = trimmedEnd(l);
        for (QString& l : b)
            l = trimmedEnd(l);
    }
    // The diff may have seen trimmed copies, so only its line numbers are used below; the texts
    // come from `side` with their trailing blanks.
    const TextDiff diff = diffLines(a, b);
    int baseAt = 0;
    for (qsizetype i = 0; i < diff.lines.size();) {
        const DiffLine& line = diff.lines.at(i);
        if (line.kind == DiffLine::Same) {
            s.keptAt[line.oldLine - 1] = line.newLine - 1;
            baseAt = line.oldLine;
            ++i;
            continue;
        }
        Region r;
        r.side = tag;
        // baseAt counts the base lines passed so far, so it is also the 0-based index of the next
        // one. Added lines do not move it, which is why a run of them alone ends where it starts.
        r.start = baseAt;
        while (i < diff.lines.size() && diff.lines.at(i).kind != DiffLine::Same) {
            const DiffLine& c = diff.lines.at(i);
            if (c.kind == DiffLine::Removed)
                baseAt = c.oldLine;
            else
                r.lines.append(side.at(c.newLine - 1));
            ++i;
        }
        r.end = baseAt;
        s.regions.append(r);
    }
    return s;
}

// The base lines [from, to) as `side` has them, with its regions in that range applied.
QStringList sideText(const Side& side, const QList<Region>& regions, int from, int to) {
    // keptAt serves as an index here, and -1 is not a valid one: all regions this side has within
    // [from, to) must be passed, ordered by start.
    QStringList out;
    int pos = from;
    for (const Region& r : regions) {
        for (int b = pos; b < r.start; ++b)
            out.append(side.lines->at(side.keptAt.at(b)));
        out += r.lines;
        pos = r.end;
    }
    for (int b = pos; b < to; ++b)
        out.append(side.lines->at(side.keptAt.at(b)));
    return out;
}

QStringList normalised(QStringList lines, bool ignoreBlanks) {
    if (ignoreBlanks)
        for (QString& l : lines)
            l = trimmedEnd(l);
    return lines;
}

} // namespace

QStringList MergeChunk::result() const {
    switch (kind) {
    case Stable:
    case Theirs:
    case Same:
        // The sides may still differ in ignored trailing blanks here; the disk's form is the one
        // kept.
        return theirs;
    case Ours:
        return ours;
    case Conflict:
        switch (choice) {
        case TakeOurs:
            return ours;
        case TakeTheirs:
            return theirs;
        // `both` is filled only where bothPossible is true; elsewhere this choice yields no lines.
        case TakeBoth:
            return both;
        case Undecided:
            return {};
        }
    }
    return {};
}

int TextMerge::conflicts() const {
    return int(std::count_if(chunks.begin(), chunks.end(),
                             [](const MergeChunk& c) { return c.kind == MergeChunk::Conflict; }));
}

// lines() leaves out an undecided conflict without any sign, so a zero here tells that the joined
// text is complete.
int TextMerge::undecided() const {
    return int(std::count_if(chunks.begin(), chunks.end(), [](const MergeChunk& c) {
        return c.kind == MergeChunk::Conflict && c.choice == MergeChunk::Undecided;
    }));
}

QStringList TextMerge::lines() const {
    QStringList out;
    for (const MergeChunk& c : chunks)
        out += c.result();
    return out;
}

TextMerge mergeLines(const QStringList& base, const QStringList& ours, const QStringList& theirs,
                     bool ignoreTrailingBlanks) {
    const Side mine = compare(base, ours, 0, ignoreTrailingBlanks);
    const Side disk = compare(base, theirs, 1, ignoreTrailingBlanks);
    QList<Region> all = mine.regions + disk.regions;
    // With equal starts ours sorts first; the order of `both` depends on it.
    std::stable_sort(all.begin(), all.end(), [](const Region& a, const Region& b) {
        return a.start != b.start ? a.start < b.start : a.side < b.side;
    });
    TextMerge merge;
    auto stable = [&](int from, int to) {
        if (from >= to) return;
        MergeChunk c;
        c.kind = MergeChunk::Stable;
        c.baseStart = from;
        c.baseEnd = to;
        c.base = base.mid(from, to - from);
        // No region of either side lies in this stretch, so every line has a valid keptAt and an
        // empty region list is enough.
        c.ours = sideText(mine, {}, from, to);
        c.theirs = sideText(disk, {}, from, to);
        merge.chunks.append(c);
    };
    int baseAt = 0;
    for (qsizetype i = 0; i < all.size();) {
        // Regions that overlap or touch form one group, as git's merge groups them.
        int start = all.at(i).start;
        int end = all.at(i).end;
        QList<Region> group{all.at(i)};
        qsizetype j = i + 1;
        // Because of <=, ours on [1, 2) and theirs on [2, 3) form one group [1, 3). As end grows,
        // one long region can draw in several of the other side.
        while (j < all.size() && all.at(j).start <= end) {
            end = std::max(end, all.at(j).end);
            group.append(all.at(j));
            ++j;
        }
        i = j;
        stable(baseAt, start);
        QList<Region> oursRegions;
        QList<Region> theirsRegions;
        for (const Region& r : group)
            (r.side == 0 ? oursRegions : theirsRegions).append(r);
        MergeChunk c;
        c.baseStart = start;
        c.baseEnd = end;
        c.base = base.mid(start, end - start);
        c.ours = sideText(mine, oursRegions, start, end);
        c.theirs = sideText(disk, theirsRegions, start, end);
        if (theirsRegions.isEmpty()) {
            c.kind = MergeChunk::Ours;
        } else if (oursRegions.isEmpty()) {
            c.kind = MergeChunk::Theirs;
        } else if (normalised(c.ours, ignoreTrailingBlanks) == normalised(c.theirs, ignoreTrailingBlanks)) {
            c.kind = MergeChunk::Same;
        } else {
            c.kind = MergeChunk::Conflict;
            // Both changes fit together when no base line is changed by both sides.
            bool fits = true;
            for (const Region& o : oursRegions)
                for (const Region& t : theirsRegions)
                    if (std::max(o.start, t.start) < std::min(o.end, t.end)) fits = false;
            c.bothPossible = fits;
            if (fits) {
                int pos = start;
                for (const Region& r : group) {
                    // Lines neither side changed, as the disk has them.
                    for (int b = pos; b < r.start; ++b)
                        c.both.append(theirs.at(disk.keptAt.at(b)));
                    c.both += r.lines;
                    // An insertion at 2 can follow the other side's replacement of [1, 3). Without
                    // the maximum, pos would fall back to 2 and the loop below would look up a
                    // replaced line, whose keptAt is -1.
                    pos = std::max(pos, r.end);
                }
                for (int b = pos; b < end; ++b)
                    c.both.append(theirs.at(disk.keptAt.at(b)));
            }
        }
        merge.chunks.append(c);
        baseAt = end;
    }
    // The rest of the base after the last group, or all of it when neither side changed anything.
    stable(baseAt, int(base.size()));
    return merge;
}

int conflictMarkerSize(const QList<QStringList>& texts) {
    int longest = 0;
    for (const QStringList& text : texts)
        for (const QString& line : text) {
            if (line.isEmpty()) continue;
            const QChar c = line.at(0);
            if (c != u'<' && c != u'|' && c != u'=' && c != u'>') continue;
            int run = 0;
            while (run < line.size() && line.at(run) == c)
                ++run;
            longest = std::max(longest, run);
        }
    // A line opening with eight '=' gives 9; a longest run of three still gives 7.
    return std::max(7, longest + 1);
}

GitMerge gitMergeFile(const QStringList& base, const QStringList& ours, const QStringList& theirs,
                      const QString& favor) {
    GitMerge result;
#ifdef NBL_DIFF
    static const int init = git_libgit2_init();
    (void)init;
    // The inputs below only point into these arrays, so they must live until git_merge_file has
    // returned.
    const QByteArray a = lfJoinedUtf8(base);
    const QByteArray o = lfJoinedUtf8(ours);
    const QByteArray t = lfJoinedUtf8(theirs);
    git_merge_file_input ia;
    git_merge_file_input io;
    git_merge_file_input it;
    git_merge_file_input_init(&ia, GIT_MERGE_FILE_INPUT_VERSION);
    git_merge_file_input_init(&io, GIT_MERGE_FILE_INPUT_VERSION);
    git_merge_file_input_init(&it, GIT_MERGE_FILE_INPUT_VERSION);
    ia.ptr = a.constData();
    ia.size = size_t(a.size());
    io.ptr = o.constData();
    io.size = size_t(o.size());
    it.ptr = t.constData();
    it.size = size_t(t.size());
    git_merge_file_options options;
    git_merge_file_options_init(&options, GIT_MERGE_FILE_OPTIONS_VERSION);
    options.flags = GIT_MERGE_FILE_STYLE_DIFF3;
    options.favor = favor == u"ours"     ? GIT_MERGE_FILE_FAVOR_OURS
                    : favor == u"theirs" ? GIT_MERGE_FILE_FAVOR_THEIRS
                                         : GIT_MERGE_FILE_FAVOR_NORMAL;
    result.markerSize = conflictMarkerSize({base, ours, theirs});
    options.marker_size = static_cast<unsigned short>(result.markerSize);
    git_merge_file_result out;
    if (git_merge_file(&out, &ia, &io, &it, &options) != 0) return result;
    result.ok = true;
    result.automergeable = out.automergeable != 0;
    // The bytes are copied because the next call frees the library's buffer.
    QByteArray merged(out.ptr, qsizetype(out.len));
    git_merge_file_result_free(&out);
    // Every input line ends with LF: so does every merged one, and nothing at all is no line.
    if (!merged.isEmpty()) {
        // Without this, split would add an empty last line: "a\nb\n" has to give a and b, not
        // three items.
        if (merged.endsWith('\n')) merged.chop(1);
        result.lines = QString::fromUtf8(merged).split(u'\n');
    }
#else
    Q_UNUSED(base);
    Q_UNUSED(ours);
    Q_UNUSED(theirs);
    Q_UNUSED(favor);
#endif
    return result;
}

} // namespace nbl
