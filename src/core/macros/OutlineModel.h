#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace nbl {

// The outline of a macro file: automacros, macros, labels and variables found in its text. Items keep
// their ids when the text changes under them, so a view can keep its rows and selection.
class OutlineModel {
public:
    enum Group { Automacro = 0, Macro = 1, Labels = 2, Variables = 3 };
    static constexpr int kGroupCount = 4;
    struct Item {
        quint64 id = 0;
        QString text;
        bool stale = false;
    };

    // "automacro", "macro", "метки", "переменные": the group nodes' source texts, in their order. The
    // search treats a name equal to one as a node that exists, in every language.
    static const QStringList& captions();
    // A group node's text in the current language.
    static QString shownCaption(int group);

    const std::vector<Item>& items(int group) const { return m_items.at(group); }
    QStringList texts(int group) const;

    // Marks what no longer occurs, hands stale items over to newly found names, drops the rest and
    // sorts each group. Returns whether any item changed, came or went or moved.
    bool rebuild(const QStringList& lines);

private:
    struct Found {
        int group;
        QString text;
    };
    static std::vector<Found> discover(const QStringList& lines);
    void markStale(const QStringList& lines, const std::vector<Found>& found);
    void sortGroups();

    std::array<std::vector<Item>, kGroupCount> m_items;
    quint64 m_nextId = 1;
};

} // namespace nbl
