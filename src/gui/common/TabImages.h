#pragma once

#include <QIcon>
#include <QPixmap>

class QLabel;
class QWidget;

namespace nbl {

// The six 24x24 tab pictures, drawn in code: 0 attack, 1 skills, 2 party, 3 trade, 4 macros, 5 teleport.
QIcon tabImage(int index);
// The decorative background pictures Image1..Image8, and the label that shows one of them.
QPixmap decorationPicture(int index, int size);
QLabel* pictureLabel(int index, int size, QWidget* parent);

} // namespace nbl
