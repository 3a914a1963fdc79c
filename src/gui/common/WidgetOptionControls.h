#pragma once

#include "core/config/OptionBinding.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace nbl {

// The option binding's view of a window: controls found by object name. A name without a widget is
// a programming error and fails loudly.
class WidgetOptionControls : public OptionControls {
public:
    explicit WidgetOptionControls(QWidget* window) : m_window(window) {}

    bool hasControl(const QString& name) const override;
    bool isChecked(const QString& name) const override;
    void setChecked(const QString& name, bool checked) override;
    QString text(const QString& name) const override;
    void setText(const QString& name, const QString& text) override;
    bool isEnabled(const QString& name) const override;
    void setEnabled(const QString& name, bool enabled, const QString& reason) override;

private:
    QWidget* widget(const QString& name) const;
    QWidget* m_window;
    mutable QHash<QString, QPointer<QWidget>> m_found;
};

} // namespace nbl
