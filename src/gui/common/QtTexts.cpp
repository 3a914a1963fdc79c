#include "gui/common/QtTexts.h"

#include "gui/common/Language.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace nbl {

namespace {

class EditMenus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return false;
        auto* e = static_cast<QContextMenuEvent*>(event);
        // A text box's menu comes from the box, or, for the scrolled ones, from the box around the
        // viewport that got the click.
        QWidget* owner = qobject_cast<QLineEdit*>(watched);
        auto* plain = qobject_cast<QPlainTextEdit*>(watched->parent());
        auto* rich = qobject_cast<QTextEdit*>(watched->parent());
        if (plain && plain->viewport() == watched) owner = plain;
        if (rich && rich->viewport() == watched) owner = rich;
        // A box with a menu policy of its own keeps it.
        if (!owner || owner->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        QMenu* menu = nullptr;
        if (auto* line = qobject_cast<QLineEdit*>(owner))
            menu = line->createStandardContextMenu();
        else if (plain)
            menu = plain->createStandardContextMenu(plain->viewport()->mapFromGlobal(e->globalPos()));
        else
            menu = rich->createStandardContextMenu(rich->viewport()->mapFromGlobal(e->globalPos()));
        adjustEditMenu(menu);
        menu->exec(e->globalPos());
        delete menu;
        return true;
    }
};

} // namespace

void adjustEditMenu(QMenu* menu) {
    // Qt 6.4 names none of its edit actions: the cut is the one that shows the cut's key.
    const QString cutKey = QKeySequence(QKeySequence::Cut).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        if (action->objectName() != u"edit-cut" && (tab < 0 || text.mid(tab + 1) != cutKey)) continue;
        if (tab >= 0) text.truncate(tab);
        action->setText(text + u'\t' +
                        QKeySequence(Qt::SHIFT | Qt::Key_Delete).toString(QKeySequence::NativeText));
    }
}

void installQtTexts(QCoreApplication* app) {
    applyLanguage(currentLanguage());
    app->installEventFilter(new EditMenus(app));
}

} // namespace nbl
