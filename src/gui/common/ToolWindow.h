#pragma once

#include <QWidget>

namespace nbl {

// A configurator tool window: created once, hidden, and afterwards only shown and hidden.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(const QString& objectName, const QString& caption, QWidget* owner, bool frameless = false);

    // Placed beside another window before it was shown, with a frame guessed from that window's: placed
    // once more when the window manager has given it its own.
    void placeAgainWhenFramed(QPoint topLeft, const QRect& anchor);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void framed();

    bool m_placing = false;
    QPoint m_topLeft;
    QRect m_anchor;
};

// Moves `window` (its frame) to `topLeft`, a place beside or over the window whose frame is `anchor`,
// keeping it whole inside the free area of the anchor's screen: on a screen with no room right of the
// anchor it goes to the anchor's left, or else against the screen's edge, and a window larger than the
// area is made smaller.
void placeBeside(QWidget* window, QPoint topLeft, const QRect& anchor);

} // namespace nbl
