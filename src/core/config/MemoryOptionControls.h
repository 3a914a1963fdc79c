#pragma once

#include "core/config/OptionBinding.h"

#include <QHash>

namespace nbl {

// The bound controls as plain state, for work without a window (tests, benchmarks, fuzzing). Radio
// buttons are exclusive within their group, as in the window.
class MemoryOptionControls : public OptionControls {
public:
    MemoryOptionControls();
    bool hasControl(const QString& name) const override { return enabled.contains(name); }
    bool isChecked(const QString& name) const override { return checked.value(name); }
    void setChecked(const QString& name, bool on) override;
    QString text(const QString& name) const override { return texts.value(name); }
    void setText(const QString& name, const QString& t) override { texts[name] = t; }
    bool isEnabled(const QString& name) const override { return enabled.value(name); }
    void setEnabled(const QString& name, bool on, const QString& reason) override;

    QHash<QString, bool> checked;
    QHash<QString, QString> texts;
    QHash<QString, bool> enabled;
    QHash<QString, QString> hints;

private:
    QHash<QString, QStringList> m_groups; // button -> its group's buttons
};

} // namespace nbl
