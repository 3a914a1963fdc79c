/*
 * Fills the help windows for the buyAuto and getAuto blocks. Each constructor hands buildHelpPanel
 * two lists that are paired by index, so a line added to one list needs its counterpart in the
 * other, or the meanings below it slide to the wrong row.
 */
#include "gui/items/HelpPanel.h"
#include "gui/items/TFHlpGetKafra.h"
#include "gui/items/TFHlpNPC.h"

namespace nbl {

TFHlpNPC::TFHlpNPC(QWidget* owner) : ToolWindow(QStringLiteral("FHlpNPC"), QString(), owner, true) {
    // Changed before the window is first shown, because setWindowFlag hides a window that is
    // already visible.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildHelpPanel(this,
                   {QStringLiteral("buyAuto ITEM {.............."), QStringLiteral("\tnpc ................"),
                    QStringLiteral("\tstandpoint ......"), QStringLiteral("\tdistance 5......."),
                    QStringLiteral("\tminAmount 2..."), QStringLiteral("\tmaxAmount 3.."),
                    QStringLiteral("}")},
                   {QStringLiteral("покупатьАвтоматически НАИМЕНОВАНИЕ {"),
                    QStringLiteral("положение продавца (alberta 10 100, prt_in 5 1, ..)"),
                    QStringLiteral("... ???"), QStringLiteral("расстояние до НПЦ (1, 10, ..)"),
                    QStringLiteral("приобрести минимальное кол-во = (2 - 1000 ...)"),
                    QStringLiteral("приобрести максимальное кол-во = (2 - 1000 ...)"), QStringLiteral("}")});
}

TFHlpGetKafra::TFHlpGetKafra(QWidget* owner)
    : ToolWindow(QStringLiteral("FHlpGetKafra"), QString(), owner, true) {
    buildHelpPanel(this,
                   {QStringLiteral("getAuto ITEM {..............."), QStringLiteral("\tminAmount 2..."),
                    QStringLiteral("\tmaxAmount 3.."), QStringLiteral("\tpassive..........."),
                    QStringLiteral("}")},
                   {QStringLiteral("достатьИзКафры Наименование {"),
                    QStringLiteral("достать минимальное кол-во (1..1000...)"),
                    QStringLiteral("достать максимальное кол-во (1..1000...)"), QStringLiteral("...???"),
                    QStringLiteral("}")});
}

} // namespace nbl
