/*
 * Sets up tool windows and places a window beside another within the free area of a screen. A
 * hidden ToolWindow is placed twice: placeBeside() first works with guessed frame margins and
 * leaves its request with the window, then the first move or resize event that finds real margins
 * repeats it.
 */
#include "gui/common/ToolWindow.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>

#include <algorithm>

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

void ToolWindow::placeAgainWhenFramed(QPoint topLeft, const QRect& anchor) {
    m_placing = true;
    m_topLeft = topLeft;
    m_anchor = anchor;
}

void ToolWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    framed();
}

void ToolWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    framed();
}

void ToolWindow::framed() {
    // While the margins are all zero the request stays pending.
    if (!m_placing || !isVisible() || !windowHandle() || windowHandle()->frameMargins().isNull()) return;
    // Cleared first, because placeBeside() moves and resizes the window, and those events come
    // back here.
    m_placing = false;
    placeBeside(this, m_topLeft, m_anchor);
}

namespace {

// The frame the window manager gives the window: known once it has been shown, else taken from the
// anchor's window, which has the same kind.
QMargins frameMargins(const QWidget* window, const QRect& anchor) {
    if (window->windowHandle() && window->isVisible()) return window->windowHandle()->frameMargins();
    // The anchor's window is recognised by its frame rectangle alone; without a match the margins
    // count as zero.
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->frameGeometry() == anchor && top->windowHandle())
            return top->windowHandle()->frameMargins();
    }
    return {};
}

} // namespace

void placeBeside(QWidget* window, QPoint topLeft, const QRect& anchor) {
    // The size it will be shown with: the layout's minimum may still grow it.
    if (window->layout()) window->layout()->activate();
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen) screen = QGuiApplication::screenAt(topLeft);
    if (!screen) screen = window->screen();
    const QRect free = screen->availableGeometry();
    const QMargins m = frameMargins(window, anchor);
    const int extraWidth = m.left() + m.right();
    const int extraHeight = m.top() + m.bottom();
    if (window->width() + extraWidth > free.width() || window->height() + extraHeight > free.height())
        window->resize(std::min(window->width(), free.width() - extraWidth),
                       std::min(window->height(), free.height() - extraHeight));
    const int outerWidth = window->width() + extraWidth;
    const int outerHeight = window->height() + extraHeight;
    int x = topLeft.x();
    // QRect::right() is the last pixel inside, so the edge is right() + 1.
    if (x + outerWidth > free.right() + 1) {
        const int left = anchor.left() - outerWidth;
        // With a free area of 0 to 1919, an anchor from 1400 to 1899 and an outer width of 420, x
        // = 1900 doesn't fit and becomes 980. Were the anchor's left 300, the result would be
        // -120, so the window goes to 1500 instead.
        x = x >= anchor.right() && left >= free.left() ? left : free.right() + 1 - outerWidth;
    }
    x = std::max(x, free.left());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // doesn't allow.
    const int y = std::clamp(topLeft.y(), free.top(), std::max(free.top(), free.bottom() + 1 - outerHeight));
    window->move(x, y);
    if (auto* tool = qobject_cast<ToolWindow*>(window); tool && !window->isVisible())
        tool->placeAgainWhenFramed(topLeft, anchor);
}

} // namespace nbl
