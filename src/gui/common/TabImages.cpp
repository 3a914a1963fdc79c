/*
 * Paints the small tab icons with QPainter and derives the faded decoration pictures from them.
 * tabImage() chooses a drawing routine by index, decorationPicture() scales and fades that icon,
 * and pictureLabel() puts the outcome in a label of the same size. Both picture functions look in
 * QPixmapCache first, under a key made of the values that shape the picture. The cache may drop
 * entries, so a miss simply draws again. The drawing routines assume a 24x24 surface and leave pen
 * and brush changed.
 */
#include "gui/common/TabImages.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QtMath>

namespace nbl {

namespace {

void drawSword(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 70), 1.2));
    p.setBrush(QColor(200, 205, 215));
    QPainterPath blade;
    blade.moveTo(19, 3);
    blade.lineTo(21, 5);
    blade.lineTo(9, 17);
    blade.lineTo(7, 15);
    blade.closeSubpath();
    p.drawPath(blade);
    p.setBrush(QColor(170, 120, 40));
    p.drawRect(QRectF(4, 13, 2.5, 8).translated(0, 0));
    // The crossbar is drawn around the origin after the origin has moved to (8, 16) and turned by
    // 45 degrees. restore() brings back the icon's own coordinates, which the next translate()
    // counts from.
    p.save();
    p.translate(8, 16);
    p.rotate(45);
    p.drawRect(QRectF(-5, -1.5, 10, 3));
    p.restore();
    p.setBrush(QColor(120, 70, 30));
    p.save();
    p.translate(5, 19);
    p.rotate(45);
    p.drawRect(QRectF(-1.5, -4, 3, 6));
    p.restore();
}

void drawStar(QPainter& p) {
    QPainterPath star;
    // Ten corners 36 degrees apart, starting straight up, with outer radius 10.5 at even steps and
    // inner radius 4.5 at odd ones. Step 0 lands on (12, 2), step 5 on (12, 17).
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? 10.5 : 4.5;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(12 + r * std::cos(a), 12.5 + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    QRadialGradient g(12, 12, 11);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(1, QColor(90, 110, 230));
    p.setPen(QPen(QColor(40, 50, 140), 1));
    p.setBrush(g);
    p.drawPath(star);
}

void drawParty(QPainter& p) {
    const QColor colours[3] = {QColor(80, 150, 80), QColor(200, 90, 60), QColor(70, 110, 190)};
    const QPointF centres[3] = {{6.5, 9}, {17.5, 9}, {12, 11.5}};
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // Later figures cover earlier ones. The third body spans x 7.5 to 16.5 and lies over the edges
    // of the other two, which span 2 to 11 and 13 to 22, so it stands in front.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        const QPointF c = centres[i];
        p.drawEllipse(QRectF(c.x() - 4.5, c.y() + 4, 9, 8));
        p.setBrush(QColor(240, 200, 160));
        p.drawEllipse(c, 3.2, 3.2);
    }
}

void drawCoins(QPainter& p) {
    p.setPen(QPen(QColor(120, 80, 10), 1));
    // Each coin sits 4.5 higher than the last but is 6 high, so neighbours overlap by 1.5 and read
    // as a stack. The tops are at 15, 10.5 and 6.
    for (int i = 0; i < 3; ++i) {
        QRectF r(3 + i * 1.5, 15 - i * 4.5, 14, 6);
        p.setBrush(QColor(230, 190, 40));
        p.drawEllipse(r);
    }
    p.setBrush(QColor(150, 100, 50));
    QPainterPath bag;
    bag.moveTo(15, 10);
    bag.cubicTo(12, 14, 13, 22, 18, 22);
    bag.cubicTo(23, 22, 24, 14, 20, 10);
    bag.closeSubpath();
    p.drawPath(bag);
    p.drawRect(QRectF(15.5, 7.5, 4, 2.5));
}

void drawScroll(QPainter& p) {
    p.setPen(QPen(QColor(110, 80, 40), 1));
    p.setBrush(QColor(245, 230, 190));
    p.drawRect(QRectF(5, 4, 14, 16));
    p.setBrush(QColor(210, 180, 120));
    p.drawEllipse(QRectF(3, 2, 18, 4));
    p.drawEllipse(QRectF(3, 18, 18, 4));
    p.setPen(QPen(QColor(60, 60, 140), 1));
    // Gives three lines, at y 8, 11 and 14. The odd one ends at x 14 and the others at 16, for an
    // uneven right edge.
    for (int y = 8; y <= 16; y += 3)
        p.drawLine(QPointF(8, y), QPointF(16 - (y % 2) * 2, y));
}

void drawPortal(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    // The four arcs share the centre (12, 12): the corner moves in by 2.5 while the side shrinks
    // by 5, from 20 down to 5. drawArc() counts in sixteenths of a degree, hence the factor 16;
    // each arc covers 270 degrees and starts 60 further round than the one before.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor::fromHsv(190 + i * 25, 200, 230 - i * 20), 2));
        p.drawArc(QRectF(2 + i * 2.5, 2 + i * 2.5, 20 - i * 5, 20 - i * 5), (i * 60) * 16, 270 * 16);
    }
    p.setBrush(QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 12), 1.8, 1.8);
}

} // namespace

// Drawn once each: the pages repeat a few of them, and drawing was a tenth of building the window.
QIcon tabImage(int index) {
    const QString key = QStringLiteral("nbl-tab-%1").arg(index);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return QIcon(cached);
    QPixmap pix(24, 24);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0:
        drawSword(p);
        break;
    case 1:
        drawStar(p);
        break;
    case 2:
        drawParty(p);
        break;
    case 3:
        drawCoins(p);
        break;
    case 4:
        drawScroll(p);
        break;
    // An index outside 0 to 4 gets the portal, so an unknown number still yields a picture.
    default:
        drawPortal(p);
        break;
    }
    // The painter must let go of the pixmap before it is copied into the cache and the icon.
    p.end();
    QPixmapCache::insert(key, pix);
    return QIcon(pix);
}

QLabel* pictureLabel(int index, int size, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Image%1").arg(index));
    l->setPixmap(decorationPicture(index, size));
    l->setFixedSize(size, size);
    return l;
}

QPixmap decorationPicture(int index, int size) {
    static const int kinds[8] = {0, 5, 2, 2, 3, 3, 5, 1};
    // Entries are tabImage() indices. The mask keeps the lookup inside the table: picture 2 reads
    // entry 1 and gets icon 5, picture 9 wraps round to entry 0, and 0 reads the last entry.
    const int kind = kinds[(index - 1) & 7];
    // The key holds the icon and not the picture's index, so pictures 3 and 4, both icon 2, share
    // one entry per size.
    const QString key = QStringLiteral("nbl-decoration-%1-%2").arg(kind).arg(size);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return cached;
    QPixmap big = tabImage(kind).pixmap(24, 24);
    QPixmap pix = big.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&pix);
    // DestinationIn keeps the picture's colours and multiplies its alpha by the fill's: an opaque
    // pixel drops from 255 to 110, about 43 percent, and transparent ones stay transparent.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.fillRect(pix.rect(), QColor(0, 0, 0, 110));
    p.end();
    QPixmapCache::insert(key, pix);
    return pix;
}

} // namespace nbl
