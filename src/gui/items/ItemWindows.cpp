/*
 * Connects the main window's buttons to the item windows. The windows first receive the database
 * module and either the fields they fill or the folder source, and then the buttons, looked up by
 * object name, get their click handlers. FItemCon, FDB and FItemBase must be non-null, as they are
 * used unchecked.
 */
#include "gui/items/ItemWindows.h"

#include "gui/common/ToolWindow.h"

#include "core/refdb/TDM.h"
#include "gui/items/TFDB.h"
#include "gui/items/TFHlpGetKafra.h"
#include "gui/items/TFHlpNPC.h"
#include "gui/items/TFItemBase.h"
#include "gui/items/TFItemCon.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace nbl {

void attachItemWindows(QWidget* form1, ConfigFields* fields, const ItemWindows& w,
                       std::function<QString()> targetFolder) {
    // The main window's own openers; the windows fill its fields through `fields` alone.
    auto find = [form1](const char* name) { return form1->findChild<QWidget*>(QString::fromLatin1(name)); };
    w.FItemCon->attach(w.DM, std::move(targetFolder));
    w.FDB->attach(w.DM, fields);
    w.FItemBase->attach(w.DM, fields);

    // A name that is not found, or belongs to another widget type, is skipped silently, so
    // renaming a button disconnects its window without an error.
    auto clicked = [&](const char* name, auto slot) {
        if (auto* b = qobject_cast<QPushButton*>(find(name)))
            QObject::connect(b, &QPushButton::clicked, form1, slot);
    };
    // Copied out of `w` because the handlers run long after this call, when the reference may no
    // longer be valid.
    TFItemCon* itemCon = w.FItemCon;
    TFDB* fdb = w.FDB;
    TFItemBase* itemBase = w.FItemBase;
    // "Контроль вещей..": beside the main window, 60 px below its top.
    clicked("Button2", [form1, itemCon] {
        // Read at click time, so the window follows a main window that has been moved or resized.
        const QRect frame = form1->frameGeometry();
        placeBeside(itemCon, {frame.x() + frame.width(), frame.y() + 60}, frame);
        itemCon->show();
        itemCon->raise();
    });
    clicked("Button4", [form1, fdb] { fdb->openPurchase(form1->frameGeometry()); });
    clicked("Button3", [form1, fdb] { fdb->openSellPoint(form1->frameGeometry()); });
    clicked("Button6", [form1, itemBase] { itemBase->open(form1->frameGeometry()); });
    // A shown help panel leaves the keyboard with the main window.
    for (const char* name : {"SBHlpNPC", "SBHlpGetKafra"}) {
        if (auto* b = qobject_cast<QToolButton*>(find(name)))
            QObject::connect(b, &QToolButton::toggled, form1, [form1](bool down) {
                if (down) form1->activateWindow();
            });
    }
}

} // namespace nbl
