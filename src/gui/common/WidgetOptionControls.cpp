/*
 * Lets the option binding read and set a window's controls by object name. The accessors go
 * through widget(), which remembers what it found and ends the program on an unknown name;
 * hasControl() is the one to ask when a name may be missing. A control of an unsuitable type reads
 * as unchecked or empty, and setting it does nothing.
 */
#include "gui/common/WidgetOptionControls.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>

namespace nbl {

QWidget* WidgetOptionControls::widget(const QString& name) const {
    // A load and a switch of language ask for every bound control: a search of the window each time
    // would cost as many walks of its whole tree.
    QPointer<QWidget>& cached = m_found[name];
    // The QPointer turns null when its widget is deleted, so a control that was rebuilt under the
    // same name is searched for again.
    if (!cached) cached = m_window->findChild<QWidget*>(name);
    if (!cached) qFatal("The option binding names a control that does not exist: %s", qPrintable(name));
    return cached;
}

bool WidgetOptionControls::hasControl(const QString& name) const {
    return m_window->findChild<QWidget*>(name) != nullptr;
}

bool WidgetOptionControls::isChecked(const QString& name) const {
    auto* b = qobject_cast<QAbstractButton*>(widget(name));
    return b && b->isChecked();
}

void WidgetOptionControls::setChecked(const QString& name, bool checked) {
    if (auto* b = qobject_cast<QAbstractButton*>(widget(name))) b->setChecked(checked);
}

QString WidgetOptionControls::text(const QString& name) const {
    auto* e = qobject_cast<QLineEdit*>(widget(name));
    return e ? e->text() : QString();
}

void WidgetOptionControls::setText(const QString& name, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(widget(name))) e->setText(text);
}

bool WidgetOptionControls::isEnabled(const QString& name) const {
    return widget(name)->isEnabled();
}

void WidgetOptionControls::setEnabled(const QString& name, bool enabled, const QString& reason) {
    QWidget* w = widget(name);
    w->setEnabled(enabled);
    // An empty reason brings back the control's usual hint, kept in "nblHint".
    w->setToolTip(reason.isEmpty() ? w->property("nblHint").toString() : reason);
}

} // namespace nbl
