#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace nbl {

// The two read-only columns of a block help panel: the block's lines, and what each line means (source
// texts of the context "HelpPanel"; a line without Cyrillic stands as it is). The columns are as wide
// as the widest line in any language, so that a change of language moves nothing and wraps no line.
void buildHelpPanel(QWidget* panel, const QStringList& block, const QList<const char*>& meaning);
// The columns are made when the panel is first shown, or here.
void buildHelpPanelColumns(QWidget* panel);
// The meanings in the current language.
void retranslateHelpPanel(QWidget* panel, const QList<const char*>& meaning);

} // namespace nbl
