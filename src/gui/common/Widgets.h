#pragma once

#include "gui/common/Texts.h"

#include <QString>

#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace nbl {

// The one place where controls are made: each gets its design name as object name, so windows and
// tests find it by that name. A caption given as NBL_TR(...) follows a switch of language (Texts.h); one
// given as a QString (a name, a number) stays as it is.

QWidget* page(const char* name);
QGroupBox* group(const char* name, const QString& caption, QWidget* parent);
// A group that takes the height of its content, so free space stays below it.
QGroupBox* fittedGroup(const char* name, const QString& caption, QWidget* parent);
// The compact column of controls inside a group.
QVBoxLayout* column(QWidget* box);
QCheckBox* check(const char* name, const QString& caption, QWidget* parent);
QLineEdit* edit(const char* name, QWidget* parent, int width = 0);
// Only labels the design names (those the window is dragged by) get a name.
QLabel* label(const QString& caption, QWidget* parent, const char* name = nullptr);
QPushButton* button(const char* name, const QString& caption, QWidget* parent);
QPlainTextEdit* memo(const char* name, bool wrap, QWidget* parent);
// The "?" button that stays down while its help panel is shown.
QToolButton* helpButton(const char* name, QWidget* parent);
// A row of controls, with the row's free space at its end unless `stretch` is false.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretch = true);
// Radio buttons named prefix + index, counting from `first`.
void radios(const char* prefix, int first, std::initializer_list<QString> captions, QWidget* box,
            QVBoxLayout* layout);
QGroupBox* radioGroup(const char* name, const QString& caption, const char* prefix, int first,
                      std::initializer_list<QString> captions, QWidget* parent);
// The text as typed: QPlainTextEdit::toPlainText() turns no-break spaces into plain ones, which would
// change the user's file.
QString editorText(const QPlainTextEdit* editor);
// A hint shown when the pointer rests on the control.
void hint(QWidget* widget, const QString& text);

// The same with captions that follow the language.
QGroupBox* group(const char* name, Text caption, QWidget* parent);
QGroupBox* fittedGroup(const char* name, Text caption, QWidget* parent);
QCheckBox* check(const char* name, Text caption, QWidget* parent);
QLabel* label(Text caption, QWidget* parent, const char* name = nullptr);
QPushButton* button(const char* name, Text caption, QWidget* parent);
void radios(const char* prefix, int first, std::initializer_list<Text> captions, QWidget* box,
            QVBoxLayout* layout);
QGroupBox* radioGroup(const char* name, Text caption, const char* prefix, int first,
                      std::initializer_list<Text> captions, QWidget* parent);
void hint(QWidget* widget, Text text);

// Fixed placement, for windows laid out by pixel: the size given, or the control's own.
void placeWidget(QWidget* widget, const char* name, int x, int y, int width, int height);
template <typename W> W* placed(W* widget, const char* name, int x, int y, int width = -1, int height = -1) {
    placeWidget(widget, name, x, y, width, height);
    return widget;
}

} // namespace nbl
