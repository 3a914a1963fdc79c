#pragma once

#include <QStringList>

class QWidget;

namespace nbl {

// The two read-only columns of a block help panel: the block's lines, and what each line means.
void buildHelpPanel(QWidget* panel, const QStringList& block, const QStringList& meaning);

} // namespace nbl
