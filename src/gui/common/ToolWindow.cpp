#include "gui/common/ToolWindow.h"

namespace nbl {

ToolWindow::ToolWindow(const QString& objectName, const QString& caption, QWidget* owner, bool frameless)
    : QWidget(owner, frameless ? Qt::Tool | Qt::FramelessWindowHint : Qt::Tool) {
    setObjectName(objectName);
    setWindowTitle(caption);
    if (frameless) {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        resize(250, 300);
    } else {
        resize(420, 480);
    }
}

} // namespace nbl
