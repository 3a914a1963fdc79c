/*
 * Shows a scrollable map picture with clickable widgets over it and writes the clicked place into
 * the main window's fields. Nothing is drawn until the window is first made visible; from then on
 * each show runs FormShow, which reads context().mapPickMode, so the opener has to set the mode
 * beforehand. The mode decides which widgets are visible, whether the dungeon chart belongs to the
 * canvas, and what a click does. The canvas height then records which layout is in force, and
 * hideEvent and showFrom go by it when they save the scroll position.
 */
#include "gui/worldmap/TFMap.h"
#include <QEvent>
#include <QLabel>

#include "gui/common/ConfigFields.h"

#include "core/platform/Context.h"
#include "core/worldmap/MapPick.h"
#include "core/worldmap/WorldMapPictures.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <functional>

namespace nbl {

using namespace worldmap;

// One of the two pictures, drawn into its image once.
class MapPicture : public QWidget {
public:
    // The widget is exactly as large as its image. WA_OpaquePaintEvent relies on that: paintEvent
    // covers every pixel it is asked for, so Qt need not clear the background first.
    MapPicture(const char* name, QImage image, int top, QWidget* parent)
        : QWidget(parent), m_image(std::move(image)) {
        setObjectName(QString::fromLatin1(name));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(QRect(QPoint(0, top), m_image.size()));
    }
    qsizetype bytes() const { return m_image.sizeInBytes(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        // Only the exposed part is copied; widget and image share coordinates, so one rectangle
        // gives both target and source.
        p.drawImage(event->rect().topLeft(), m_image, event->rect());
    }

private:
    QImage m_image;
};

// The canvas: the world map with the dungeon chart below it, and the controls over them. Without the
// chart (Kafra mode) it ends with the world map.
class MapCanvas : public QWidget {
public:
    // The pictures are created before the hotspots, labels and buttons, which therefore lie above
    // them.
    explicit MapCanvas(QWidget* parent)
        : QWidget(parent), m_world(new MapPicture("Iworldmap", drawWorldMap(), 0, this)),
          m_chart(new MapPicture("Image120", drawDungeonChart(), kWorldHeight, this)) {
        setFixedSize(kPictureWidth, kCanvasHeight);
    }
    void fitChart() {
        // isVisibleTo() asks whether the chart itself was hidden; isVisible() would also be false
        // whenever the whole window is hidden.
        setFixedSize(kPictureWidth, m_chart->isVisibleTo(this) ? kCanvasHeight : kWorldHeight);
    }
    qsizetype bytes() const { return m_world->bytes() + m_chart->bytes(); }

private:
    MapPicture* m_world;
    MapPicture* m_chart;
};

namespace {

// A transparent click area over a map's tile; its map name is data, never a tooltip.
class MapHotspot : public QWidget {
public:
    // The map name travels in the "hint" property, where Image1Click reads it back.
    MapHotspot(const Hotspot& h, QWidget* parent, std::function<void(QWidget*)> onClick)
        : QWidget(parent), m_onClick(std::move(onClick)) {
        setObjectName(QString::fromLatin1(h.control));
        setProperty("hint", h.name());
        setGeometry(h.rect());
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Pressing another button while the left one is held disarms the hotspot.
    void mousePressEvent(QMouseEvent* e) override { m_armed = e->button() == Qt::LeftButton; }
    // The second press of a double click picks nothing more.
    void mouseDoubleClickEvent(QMouseEvent*) override { m_armed = false; }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool click =
            m_armed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        m_armed = false;
        // Called last, with the state already reset, because the handler may close the window.
        if (click) m_onClick(this);
    }

private:
    std::function<void(QWidget*)> m_onClick;
    bool m_armed = false;
};

// A dungeon's name over the world map; clicks go through it to the map below.
class MapLabelWidget : public QWidget {
public:
    MapLabelWidget(const MapLabel& label, QWidget* parent)
        : QWidget(parent), m_text(QString::fromLatin1(label.caption)) {
        setObjectName(QString::fromLatin1(label.control));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(mapLabelRect(label));
        setProperty("text", m_text);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintMapLabel(p, m_text, QPoint(0, 0));
    }

private:
    QString m_text;
};

// A "K" over the place where a Kafra employee stands. The "K"s look alike: each names its place in a
// tooltip and, while the pointer is on it, in the status line.
class KafraButtonWidget : public QAbstractButton {
public:
    KafraButtonWidget(const KafraButton& k, const QRect& place, QWidget* parent,
                      std::function<void(QString)> hover)
        : QAbstractButton(parent), m_hover(std::move(hover)) {
        setObjectName(QString::fromLatin1(k.control));
        setProperty("hint", k.placeText());
        setText(QStringLiteral("K"));
        setGeometry(place);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        // WA_Hover has the button repainted when the pointer enters or leaves, which the
        // underMouse() colour in paintEvent depends on.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink(0x8b1e1e);
        p.setPen(QPen(ink, 1));
        p.setBrush(isDown() ? QColor(0xf2c14e) : underMouse() ? QColor(0xffd966) : QColor(0xfbf3dc));
        // The half pixel centres the 1 pixel pen on the edge pixels, so the outline stays sharp
        // and inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    void enterEvent(QEnterEvent* event) override {
        QAbstractButton::enterEvent(event);
        if (m_hover) m_hover(property("hint").toString());
    }
    void leaveEvent(QEvent* event) override {
        QAbstractButton::leaveEvent(event);
        // An empty place means that the pointer has left; TFMap then shows the prompt again.
        if (m_hover) m_hover(QString());
    }

private:
    std::function<void(QString)> m_hover;
};

QString kafraPrompt() {
    return TFMap::tr("Наведите указатель на «K»: здесь появится место Кафры. Щелчок по «K» выбирает его.");
}

QString kafraHint(const QString& place) {
    return TFMap::tr("Кафра: %1").arg(place);
}

} // namespace

TFMap::TFMap(QWidget* owner)
    : ToolWindow(QStringLiteral("FMap"), tr("NBL: Карта локаций королевства Рун Мидгард"), owner),
      m_owner(owner), m_scrollTop(kFirstScroll) {
    resize(kWidth, kHeight);
}

void TFMap::setVisible(bool visible) {
    // Has to come before the base call, which leads to showEvent and FormShow; without a canvas
    // FormShow returns at once.
    if (visible && !m_canvas) build();
    ToolWindow::setVisible(visible);
}

void TFMap::build() {
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->verticalScrollBar()->setSingleStep(24);
    m_canvas = new MapCanvas(m_scroll);
    const auto pick = [this](QWidget* w) { Image1Click(w); };
    for (const Hotspot& h : hotspots())
        new MapHotspot(h, m_canvas, pick);
    // Created after the hotspots, the labels lie on top of them, but they let the mouse through.
    for (const MapLabel& l : mapLabels())
        new MapLabelWidget(l, m_canvas);
    m_kafraStatus = new QLabel(this);
    m_kafraStatus->setObjectName(QStringLiteral("LKafraPlace"));
    m_kafraStatus->setFrameShape(QFrame::StyledPanel);
    m_kafraStatus->setContentsMargins(6, 2, 6, 2);
    m_kafraStatus->hide();
    const auto hover = [this](const QString& place) {
        // Remembered so that retranslate can word the same place in the new language.
        m_hoveredKafra = place;
        m_kafraStatus->setText(place.isEmpty() ? kafraPrompt() : kafraHint(place));
    };
    const QList<QRect>& places = kafraButtonRects();
    // The two lists run in parallel: entry i of kafraButtonRects() is the position of entry i of
    // kafraButtons(), so a change to one must keep the order and length of the other.
    for (int i = 0; i < int(kafraButtons().size()); ++i) {
        auto* b = new KafraButtonWidget(kafraButtons()[i], places.at(i), m_canvas, hover);
        connect(b, &QAbstractButton::clicked, this, [this, b] { Button1Click(b); });
    }
    m_scroll->setWidget(m_canvas);
    retranslate();
    layoutParts();
}

void TFMap::retranslate() {
    setWindowTitle(tr("NBL: Карта локаций королевства Рун Мидгард"));
    // Before build() there is only the title to translate; build() calls this again for the rest.
    if (!m_canvas) return;
    for (QAbstractButton* b : m_canvas->findChildren<QAbstractButton*>())
        if (b->property("hint").isValid()) b->setToolTip(kafraHint(b->property("hint").toString()));
    m_kafraStatus->setText(m_hoveredKafra.isEmpty() ? kafraPrompt() : kafraHint(m_hoveredKafra));
    layoutParts();
}

void TFMap::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFMap::layoutParts() {
    if (!m_scroll) return;
    // A hidden status line counts as 0 high and the map takes the whole window. The check above is
    // needed because resizeEvent can arrive before build().
    const int status = m_kafraStatus->isVisibleTo(this) ? m_kafraStatus->sizeHint().height() : 0;
    m_scroll->setGeometry(0, 0, width(), height() - status);
    m_kafraStatus->setGeometry(0, height() - status, width(), status);
}

void TFMap::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    FormShow();
}

void TFMap::hideEvent(QHideEvent* event) {
    // The shorter Kafra canvas has its own position, which must not overwrite that of the full
    // map. The height is asked because mapPickMode may have been changed since the window was laid
    // out.
    if (m_canvas && m_canvas->height() == kCanvasHeight) m_scrollTop = m_scroll->verticalScrollBar()->value();
    ToolWindow::hideEvent(event);
}

void TFMap::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    layoutParts();
}

void TFMap::FormShow() {
    if (!m_canvas) return;
    const bool kafra = context().mapPickMode == PickKafraPlace;
    // Image120 is the dungeon chart itself, the others its and the world map's hotspots.
    for (int i = 1; i <= 342; ++i) {
        if (auto* w = findChild<QWidget*>(QStringLiteral("Image%1").arg(i))) w->setVisible(!kafra);
    }
    // The widgets are found by object name; a number without a widget is passed over.
    for (int i = 1; i <= 39; ++i) {
        if (auto* w = findChild<QWidget*>(QStringLiteral("Button%1").arg(i))) w->setVisible(kafra);
    }
    for (int i = 1; i <= 32; ++i) {
        if (auto* w = findChild<QWidget*>(QStringLiteral("Label%1").arg(i))) w->setVisible(!kafra);
    }
    m_hoveredKafra.clear();
    m_kafraStatus->setText(kafraPrompt());
    m_kafraStatus->setVisible(kafra);
    layoutParts();
    // Must follow the loops above, which show or hide the chart that fitChart() looks at. The
    // scroll position comes after it, since on the shorter canvas a large value would be cut to
    // the smaller range.
    m_canvas->fitChart();
    if (!kafra) m_scroll->verticalScrollBar()->setValue(m_scrollTop);
}

void TFMap::Image1Click(QWidget* hotspot) {
    if (!m_fields) return;
    const QString map = hotspot->property("hint").toString();
    if (context().mapPickMode == PickLockMap) {
        // This mode takes a single map, so an accepted pick closes the window; when setPlace()
        // returns false it stays open.
        if (m_fields->setPlace(PlaceField::LockMap, map)) close();
        return;
    }
    // Here the pick is added to what the field already holds, and the window stays open for more.
    m_fields->setPlace(PlaceField::NoTeleportMaps,
                       appendToMapList(m_fields->place(PlaceField::NoTeleportMaps), map));
}

void TFMap::Button1Click(QWidget* button) {
    if (m_fields && m_fields->setPlace(PlaceField::KafraPlace, button->property("hint").toString())) close();
}

qsizetype TFMap::pictureBytes() const {
    // 0 until the window is first shown, as the pictures do not exist before that.
    return m_canvas ? m_canvas->bytes() : 0;
}

void TFMap::showFrom(QWidget* mainWindow) {
    QScreen* screen = mainWindow->screen();
    const QRect whole = screen->geometry();
    const QRect free = screen->availableGeometry();
    // The frame is known once the window has been shown; before that the window manager's usual one.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && (mainWindow->frameGeometry().size() != mainWindow->size()))
        frame = mainWindow->windowHandle() ? mainWindow->windowHandle()->frameMargins() : QMargins();
    const int extraWidth = frame.left() + frame.right();
    const int extraHeight = frame.top() + frame.bottom();
    // The window shrinks where the design size does not fit: with 700 free pixels and a frame of
    // 30 its inner height is at most 670.
    resize(std::min(kWidth, free.width() - extraWidth), std::min(kHeight, free.height() - extraHeight));
    const int outerWidth = width() + extraWidth;
    const int outerHeight = height() + extraHeight;
    int left = whole.x() + whole.width() / 2 - outerWidth / 2;
    int top = mainWindow->pos().y();
    // right() is the last pixel inside, so right() + 1 is the edge: with 1920 free pixels from 0,
    // a window 800 wide starts at 1120 at most. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires; a window that is too wide starts at the left
    // edge.
    left = std::clamp(left, free.left(), std::max(free.left(), free.right() + 1 - outerWidth));
    top = std::clamp(top, free.top(), std::max(free.top(), free.bottom() + 1 - outerHeight));
    move(left, top);
    if (isVisible()) {
        // Open already: the opener's mode still applies, the user's scroll stays.
        if (m_canvas->height() == kCanvasHeight) m_scrollTop = m_scroll->verticalScrollBar()->value();
        // Called directly, because show() on a window that is already visible sends no showEvent.
        // It sets the bar to m_scrollTop, hence the saving just before.
        FormShow();
    }
    show();
    raise();
    activateWindow();
}

} // namespace nbl
