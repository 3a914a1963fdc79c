#include "core/safety/TextDiff.h"

#include "core/text/LineText.h"

#ifdef NBL_DIFF
#include <git2.h>
#endif

#include <algorithm>

namespace nbl {

namespace {

void append(TextDiff& diff, DiffLine::Kind kind, int oldLine, int newLine, const QString& text) {
    diff.lines.append(DiffLine{kind, oldLine, newLine, text});
    if (kind == DiffLine::Added) ++diff.added;
    if (kind == DiffLine::Removed) ++diff.removed;
}

#ifdef NBL_DIFF

struct Walk {
    TextDiff* diff;
    const QStringList* before;
    const QStringList* after;
    int nextOld = 1; // the first line of each text not yet in the diff
    int nextNew = 1;

    // The unchanged lines up to the given ones: the library reports only the changed lines.
    void sameUntil(int oldLine, int newLine) {
        while ((nextOld < oldLine || nextNew < newLine) && nextOld <= before->size() &&
               nextNew <= after->size()) {
            append(*diff, DiffLine::Same, nextOld, nextNew, before->at(nextOld - 1));
            ++nextOld;
            ++nextNew;
        }
    }
};

// The lines' texts come from the lists: no line is decoded again.
int onLine(const git_diff_delta*, const git_diff_hunk*, const git_diff_line* line, void* payload) {
    Walk& walk = *static_cast<Walk*>(payload);
    TextDiff& diff = *walk.diff;
    switch (line->origin) {
    case GIT_DIFF_LINE_CONTEXT:
        walk.sameUntil(line->old_lineno, line->new_lineno);
        append(diff, DiffLine::Same, line->old_lineno, line->new_lineno,
               walk.before->at(line->old_lineno - 1));
        walk.nextOld = line->old_lineno + 1;
        walk.nextNew = line->new_lineno + 1;
        break;
    case GIT_DIFF_LINE_ADDITION:
        walk.sameUntil(-1, line->new_lineno);
        append(diff, DiffLine::Added, -1, line->new_lineno, walk.after->at(line->new_lineno - 1));
        walk.nextNew = line->new_lineno + 1;
        break;
    case GIT_DIFF_LINE_DELETION:
        walk.sameUntil(line->old_lineno, -1);
        append(diff, DiffLine::Removed, line->old_lineno, -1, walk.before->at(line->old_lineno - 1));
        walk.nextOld = line->old_lineno + 1;
        break;
    default:
        break;
    }
    return 0;
}
#endif

} // namespace

// One encoding of the whole text: a line at a time cost as much as the comparison of all lines.
QByteArray lfJoinedUtf8(const QStringList& lines) {
    if (lines.isEmpty()) return QByteArray();
    QString text = lines.join(u'\n');
    text += u'\n';
    return text.toUtf8();
}

TextDiff diffLines(const QStringList& before, const QStringList& after) {
    TextDiff diff;
    if (before == after) {
        for (qsizetype i = 0; i < before.size(); ++i)
            append(diff, DiffLine::Same, int(i + 1), int(i + 1), before.at(i));
        return diff;
    }
#ifdef NBL_DIFF
    static const int init = git_libgit2_init();
    (void)init;
    const QByteArray a = lfJoinedUtf8(before);
    const QByteArray b = lfJoinedUtf8(after);
    git_diff_options options;
    git_diff_options_init(&options, GIT_DIFF_OPTIONS_VERSION);
    options.flags = GIT_DIFF_FORCE_TEXT;
    // Only the changed lines come back; the unchanged ones between them are filled in from the lists.
    options.context_lines = 0;
    options.interhunk_lines = 0;
    diff.lines.reserve(std::max(before.size(), after.size()));
    Walk walk{&diff, &before, &after};
    if (git_diff_buffers(a.constData(), size_t(a.size()), nullptr, b.constData(), size_t(b.size()), nullptr,
                         &options, nullptr, nullptr, nullptr, onLine, &walk) == 0) {
        walk.sameUntil(int(before.size()) + 1, int(after.size()) + 1);
        return diff;
    }
    diff = TextDiff();
#endif
    // Without the library: the common start and end, everything between changed.
    const auto [head, tail] = commonEnds(before, after);
    for (qsizetype i = 0; i < head; ++i)
        append(diff, DiffLine::Same, int(i + 1), int(i + 1), before.at(i));
    for (qsizetype i = head; i < before.size() - tail; ++i)
        append(diff, DiffLine::Removed, int(i + 1), -1, before.at(i));
    for (qsizetype i = head; i < after.size() - tail; ++i)
        append(diff, DiffLine::Added, -1, int(i + 1), after.at(i));
    for (qsizetype i = 0; i < tail; ++i) {
        const qsizetype o = before.size() - tail + i;
        const qsizetype n = after.size() - tail + i;
        append(diff, DiffLine::Same, int(o + 1), int(n + 1), before.at(o));
    }
    return diff;
}

TextDiff diffTexts(const QByteArray& before, const QByteArray& after) {
    return diffLines(LineText::fromBytes(before).texts(), LineText::fromBytes(after).texts());
}

} // namespace nbl
