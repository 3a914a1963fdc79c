/*
 * Supplies the texts of two block help windows, one for buyAuto and one for getAuto, and hands
 * them to the shared help panel code. Each constructor passes a sample block together with the
 * list of its meanings, and each changeEvent passes the same meanings again when the language
 * changes. The sample block itself is not translated.
 */
#include "gui/items/HelpPanel.h"
#include "gui/items/TFHlpGetKafra.h"
#include "gui/items/TFHlpNPC.h"

#include <QEvent>

namespace nbl {

namespace {

// Each row explains the row at the same position in the block given by the TFHlpNPC constructor,
// so both lists must keep the same order and length, seven rows here. The static list lasts for
// the whole run and holds source texts, since QT_TRANSLATE_NOOP only marks them for translation.
const QList<const char*>& purchaseMeaning() {
    static const QList<const char*> lines = {
        //: buyAuto
        QT_TRANSLATE_NOOP("HelpPanel", "покупатьАвтоматически НАИМЕНОВАНИЕ {"),
        //: npc
        QT_TRANSLATE_NOOP("HelpPanel", "положение продавца (alberta 10 100, prt_in 5 1, ..)"),
        //: standpoint
        QT_TRANSLATE_NOOP("HelpPanel", "... ???"),
        //: distance
        QT_TRANSLATE_NOOP("HelpPanel", "расстояние до НПЦ (1, 10, ..)"),
        //: minAmount
        QT_TRANSLATE_NOOP("HelpPanel", "приобрести минимальное кол-во = (2 - 1000 ...)"),
        //: maxAmount
        QT_TRANSLATE_NOOP("HelpPanel", "приобрести максимальное кол-во = (2 - 1000 ...)"),
        "}",
    };
    return lines;
}

// Five rows, paired by position with the block in the TFHlpGetKafra constructor.
const QList<const char*>& withdrawalMeaning() {
    static const QList<const char*> lines = {
        //: getAuto
        QT_TRANSLATE_NOOP("HelpPanel", "достатьИзКафры Наименование {"),
        //: minAmount
        QT_TRANSLATE_NOOP("HelpPanel", "достать минимальное кол-во (1..1000...)"),
        //: maxAmount
        QT_TRANSLATE_NOOP("HelpPanel", "достать максимальное кол-во (1..1000...)"),
        //: passive
        QT_TRANSLATE_NOOP("HelpPanel", "...???"),
        "}",
    };
    return lines;
}

} // namespace

TFHlpNPC::TFHlpNPC(QWidget* owner) : ToolWindow(QStringLiteral("FHlpNPC"), QString(), owner, true) {
    // Set before the window is shown, as Qt hides a visible window when its flags change.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildHelpPanel(this,
                   {QStringLiteral("buyAuto ITEM {.............."), QStringLiteral("\tnpc ................"),
                    QStringLiteral("\tstandpoint ......"), QStringLiteral("\tdistance 5......."),
                    QStringLiteral("\tminAmount 2..."), QStringLiteral("\tmaxAmount 3.."),
                    QStringLiteral("}")},
                   purchaseMeaning());
}

void TFHlpNPC::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslateHelpPanel(this, purchaseMeaning());
}

TFHlpGetKafra::TFHlpGetKafra(QWidget* owner)
    : ToolWindow(QStringLiteral("FHlpGetKafra"), QString(), owner, true) {
    buildHelpPanel(this,
                   {QStringLiteral("getAuto ITEM {..............."), QStringLiteral("\tminAmount 2..."),
                    QStringLiteral("\tmaxAmount 3.."), QStringLiteral("\tpassive..........."),
                    QStringLiteral("}")},
                   withdrawalMeaning());
}

void TFHlpGetKafra::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslateHelpPanel(this, withdrawalMeaning());
}

} // namespace nbl
