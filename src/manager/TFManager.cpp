/*
 * Sets up a bare window of fixed size, centred by halving the primary screen's width and height,
 * and keeps the root path it is given.
 */
#include "TFManager.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace nbl {

TFManager::TFManager(QString root, QWidget* parent) : QWidget(parent), m_root(std::move(root)) {
    setObjectName(QStringLiteral("FManager"));
    setWindowTitle(QStringLiteral("NBL: Менеджер учетных записей"));
    setFixedSize(362, 165);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
}

} // namespace nbl
