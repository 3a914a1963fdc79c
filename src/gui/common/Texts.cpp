/*
 * Stores the translation context and source text on an object as dynamic properties and shows the
 * translation on it. setCaption() does both at once; retranslateTexts() later walks the object
 * tree, reads the stored pairs and shows them anew. The source is what is kept, never the
 * translated result, so languages can be switched any number of times. Objects without a stored
 * pair are left as they are.
 */
#include "gui/common/Texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace nbl {

namespace {

// One property per role, so an object can keep a caption, a hint and a tab caption side by side.
const char* propertyOf(TextRole role) {
    switch (role) {
    case TextRole::Caption:
        return "nblTrCaption";
    case TextRole::ToolTip:
        return "nblTrToolTip";
    case TextRole::TabCaption:
        return "nblTrTab";
    }
    return "nblTrCaption";
}

constexpr TextRole kRoles[] = {TextRole::Caption, TextRole::ToolTip, TextRole::TabCaption};

void show(QObject* object, TextRole role, const QString& text) {
    auto* widget = qobject_cast<QWidget*>(object);
    switch (role) {
    case TextRole::Caption:
        // The order matters: buttons, labels, groups and menus are widgets too, so the window
        // title must be the last resort. Tested earlier, it would catch them all.
        if (auto* b = qobject_cast<QAbstractButton*>(object))
            b->setText(text);
        else if (auto* l = qobject_cast<QLabel*>(object))
            l->setText(text);
        else if (auto* g = qobject_cast<QGroupBox*>(object))
            g->setTitle(text);
        else if (auto* m = qobject_cast<QMenu*>(object))
            m->setTitle(text);
        else if (auto* a = qobject_cast<QAction*>(object))
            a->setText(text);
        else if (widget)
            widget->setWindowTitle(text);
        break;
    case TextRole::ToolTip:
        if (widget) {
            widget->setToolTip(text);
            // WidgetOptionControls::setEnabled() reads this copy to bring the hint back after a
            // reason has replaced the tooltip.
            widget->setProperty("nblHint", text);
        } else if (auto* a = qobject_cast<QAction*>(object)) {
            a->setToolTip(text);
        }
        break;
    case TextRole::TabCaption:
        // The page sits in the tab widget's stack: page -> stack -> tab widget.
        if (widget && widget->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget()))
                if (const int i = tabs->indexOf(widget); i >= 0) tabs->setTabText(i, text);
        break;
    }
}

void retranslateOne(QObject* object) {
    for (TextRole role : kRoles) {
        const QVariant kept = object->property(propertyOf(role));
        if (!kept.isValid()) continue;
        const QByteArrayList pair = kept.value<QByteArrayList>();
        if (pair.size() == 2)
            show(object, role, QCoreApplication::translate(pair.at(0).constData(), pair.at(1).constData()));
    }
}

} // namespace

QString Text::translated() const {
    return source ? QCoreApplication::translate(context, source) : QString();
}

void setCaption(QObject* object, Text text, TextRole role) {
    if (!object || text.isNull()) return;
    // QByteArray copies the characters, so the property doesn't depend on the caller's pointers. A
    // null text returned above and left an earlier pair in place.
    object->setProperty(propertyOf(role), QVariant::fromValue(QByteArrayList{text.context, text.source}));
    show(object, role, text.translated());
}

void setTabCaption(QTabWidget* tabs, QWidget* page, Text text) {
    // Add the page to the tab widget first: its tab is found through the page's parents, and
    // before that nothing would be shown or kept.
    if (tabs->indexOf(page) < 0) return;
    setCaption(page, text, TextRole::TabCaption);
}

void retranslateTexts(QObject* root) {
    // The root is handled even when it is a window; the window test below applies to children. A
    // skipped child window is left out with everything under it.
    retranslateOne(root);
    for (QObject* child : root->children()) {
        // Another window under this one (a tool window) retranslates itself; popup menus belong here.
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow() && !qobject_cast<QMenu*>(w)) continue;
        retranslateTexts(child);
    }
}

} // namespace nbl
