/*
 * Sets one application-wide font by family name, after registering the bundled faces from the
 * resources on Windows.
 */
#include "gui/common/ProgramFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#ifdef Q_OS_WIN
// Outside any namespace: the macro declares the resource's initializer.
static void initFontResources() {
    Q_INIT_RESOURCE(fonts);
}
#endif

namespace nbl {

void applyProgramFont() {
#ifdef Q_OS_WIN
    // The static local runs this once, so repeated calls don't register the faces again; the
    // regular face alone decides whether the warning appears.
    static const bool loaded = [] {
        initFontResources();
        const bool regular = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf")) >= 0;
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
        return regular;
    }();
    if (!loaded) qWarning("the bundled DejaVu Sans could not be loaded");
#endif
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    QApplication::setFont(font);
}

} // namespace nbl
