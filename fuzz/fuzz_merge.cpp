// The three-way merge on arbitrary texts: the input is cut into base, ours and theirs at its first two
// NUL bytes. Every conflict taken from one side gives libgit2's result when it favours that side; a
// comparison rebuilds both texts.
#include "core/safety/TextDiff.h"
#include "core/safety/TextMerge.h"

#include <cstdint>
#include <cstdlib>

using namespace nbl;

namespace {

QStringList linesOf(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\0');
    const QStringList base = linesOf(parts.value(0));
    const QStringList ours = linesOf(parts.value(1));
    const QStringList theirs = linesOf(parts.value(2));

    const TextDiff diff = diffLines(base, ours);
    QStringList before;
    QStringList after;
    for (const DiffLine& l : diff.lines) {
        if (l.kind != DiffLine::Added) before.append(l.text);
        if (l.kind != DiffLine::Removed) after.append(l.text);
    }
    if (before != base || after != ours) std::abort();

    for (const auto& [favor, choice] : {std::pair{QStringLiteral("ours"), MergeChunk::TakeOurs},
                                        std::pair{QStringLiteral("theirs"), MergeChunk::TakeTheirs}}) {
        TextMerge merge = mergeLines(base, ours, theirs);
        for (MergeChunk& c : merge.chunks)
            c.choice = choice;
        const GitMerge git = gitMergeFile(base, ours, theirs, favor);
        if (git.ok && merge.lines() != git.lines) std::abort();
    }
    // With end-of-line blanks ignored, one side's runs still come from that side.
    const TextMerge merge = mergeLines(base, ours, theirs, true);
    for (const MergeChunk& c : merge.chunks) {
        if (c.kind == MergeChunk::Ours && c.result() != c.ours) std::abort();
        if (c.kind == MergeChunk::Theirs && c.result() != c.theirs) std::abort();
    }
    return 0;
}
