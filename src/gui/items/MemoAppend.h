#pragma once

#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace nbl {

// Appends the lines after the memo's last line. A memo that no save writes (config.txt lacks its
// area) is left alone, and the user is told why; false then.
bool appendBlock(QPlainTextEdit* memo, const QStringList& lines, QWidget* messageParent);
// Sets a field of the main window, unless no save would write it.
bool setPlaceField(QLineEdit* field, const QString& text, QWidget* messageParent);

} // namespace nbl
