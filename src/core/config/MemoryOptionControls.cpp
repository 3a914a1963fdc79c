/*
 * Keeps control state in hash tables built from the option table, with every control enabled at
 * first.
 */
#include "core/config/MemoryOptionControls.h"

namespace nbl {

MemoryOptionControls::MemoryOptionControls() {
    for (const OptionRow& row : optionTable()) {
        const QStringList names = controlNames(row);
        for (const QString& name : names) {
            enabled[name] = true;
            if (row.kind == OptionKind::Radio) m_groups[name] = names;
        }
    }
}

void MemoryOptionControls::setChecked(const QString& name, bool on) {
    // Clears the whole group, `name` included, so its own state must be set afterwards. A control
    // outside any group gets an empty list here.
    if (on)
        for (const QString& other : m_groups.value(name))
            checked[other] = false;
    checked[name] = on;
}

void MemoryOptionControls::setEnabled(const QString& name, bool on, const QString& reason) {
    enabled[name] = on;
    hints[name] = reason;
}

} // namespace nbl
