#pragma once

#include "core/macros/OutlineModel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

namespace nbl {

enum class CompletionList { TopLevel, AutomacroConditions, MacroCommands, ConsoleCommands, StatusNames };

// One row of the completion lists. What is inserted and the keyword are the bot's words; the category
// and the rest are source texts that shownText() translates.
struct CompletionRow {
    CompletionList list;
    const char16_t* inserted;
    const char* category; // nullptr: none
    const char16_t* keyword;
    const char* rest;
};

// The one table of completion rows, list by list; the colouring's word groups draw on it too.
std::span<const CompletionRow> completionRows();

// The row as the popup shows it in the current language: category, "\column{}\style{+B}", keyword,
// "\style{-B}", rest.
QString shownText(const CompletionRow& row);

struct CompletionItems {
    QStringList shown;
    QStringList inserted;
};

CompletionItems completionItems(CompletionList list);

// What the caret's surroundings ask for.
enum class CompletionContext {
    Unchanged,       // no line decides: the lists stay as they were
    ConsoleCommands, // after "do "
    StatusNames,     // after "status "
    MacroNames,      // after "call "
    LabelNames,      // after "goto "
    AutomacroNames,  // after "lock " or "release "
    TopLevel,
    AutomacroConditions,
    MacroBody, // the variables of the outline, then the macro commands
};

// Decides the context from the caret's line (0-based) and the number of characters left of the
// caret; lineAt gives the text of a line.
CompletionContext completionContext(const std::function<QString(int)>& lineAt, int caretLine,
                                    int caretColumn);

// The lists for a context; nothing for Unchanged. `statusNames`, the bot's own (from the reference
// database), replace the built-in status list when there are any.
std::optional<CompletionItems> completionItems(CompletionContext context, const OutlineModel& outline,
                                               const QStringList& statusNames = {});

// The word left of the caret that the popup completes: back to a blank, "(", ")", "[", "]" or the
// line start.
QString completionWord(QStringView lineLeftOfCaret);
bool endsCompletionWord(QChar c);

} // namespace nbl
