#include "gui/about/TFabout.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nbl {

TFabout::TFabout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Fabout"));
    setWindowTitle(QStringLiteral("О программе"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("NBL - Nimbrel"), this);
    QFont f = name->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    name->setFont(f);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    auto* version = new QLabel(QStringLiteral("Версия %1").arg(QStringLiteral(NBL_VERSION)), this);
    version->setObjectName(QStringLiteral("LVersion"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    resize(300, 200);
}

} // namespace nbl
