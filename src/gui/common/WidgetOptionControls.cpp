#include "gui/common/WidgetOptionControls.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>

#include <functional>

namespace nbl {

QWidget* WidgetOptionControls::find(const QString& name) const {
    if (const QPointer<QWidget> w = m_byName.value(name); w && w->objectName() == name) return w;
    // Gathered anew when a control is missing: it may have been made or renamed since.
    // The window's own controls, in the order they were made: tool windows (its children too) have
    // controls of the same names.
    m_byName.clear();
    const std::function<void(const QObject*)> gather = [&](const QObject* parent) {
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow()) continue;
            const QString n = w->objectName();
            if (!n.isEmpty() && !m_byName.contains(n)) m_byName.insert(n, w);
            gather(w);
        }
    };
    gather(m_window);
    return m_byName.value(name);
}

QWidget* WidgetOptionControls::widget(const QString& name) const {
    QWidget* w = find(name);
    if (!w) qFatal("The option binding names a control that does not exist: %s", qPrintable(name));
    return w;
}

bool WidgetOptionControls::hasControl(const QString& name) const {
    return find(name) != nullptr;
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
    w->setToolTip(reason.isEmpty() ? w->property("nblHint").toString() : reason);
}

} // namespace nbl
