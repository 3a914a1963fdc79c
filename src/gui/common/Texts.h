#pragma once

#include <QString>

class QObject;
class QTabWidget;
class QWidget;

namespace nbl {

// How windows follow a switch of language:
// - A fixed caption is made as NBL_TR("Context", "Русский текст") and handed to a factory of
//   gui/common/Widgets or to setCaption(): the control keeps the context and the Russian source, and
//   retranslateTexts() sets it anew from them.
// - Every window has one retranslate(), run at construction and on QEvent::LanguageChange: it calls
//   retranslateTexts(this) and builds the texts that depend on the window's state (counts, file
//   names, the status line) from that state, never from what a control shows.
// lupdate reads NBL_TR as QT_TRANSLATE_NOOP (scripts/translations.sh and the build pass
// -tr-function-alias), so the pair lands in the .ts files under its context.
struct Text {
    const char* context = nullptr;
    const char* source = nullptr;
    QString translated() const;
    bool isNull() const { return !source; }
};
#define NBL_TR(context, source) (::nbl::Text{context, source})

// Where a kept caption goes on its object.
enum class TextRole {
    Caption,   // a button's, label's, action's or menu's text; a group's or window's title
    ToolTip,   // the hint shown when the pointer rests on it (and the "nblHint" property)
    TabCaption // the caption of the page's tab in the tab widget around it
};

// Keeps the caption on the object and shows it in the language in force.
void setCaption(QObject* object, Text text, TextRole role = TextRole::Caption);
template <typename W> W* captioned(W* widget, Text text) {
    setCaption(widget, text);
    return widget;
}
// Sets every caption kept under `root` (itself included) anew.
void retranslateTexts(QObject* root);
// The tab of `page`, kept like the other captions.
void setTabCaption(QTabWidget* tabs, QWidget* page, Text text);

} // namespace nbl
