#pragma once

#include <QWidget>

namespace nbl {

// A configurator tool window: created once, hidden, and afterwards only shown and hidden.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(const QString& objectName, const QString& caption, QWidget* owner, bool frameless = false);
};

} // namespace nbl
