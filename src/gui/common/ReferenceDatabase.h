#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPlainTextEdit;
class QWidget;

namespace nbl {

class TDM;

// For a window that needs the reference database and finds it missing, unreadable, old or built for
// another server: asks (giving the reason) whether to build it now from the bot's tables, and if so
// imports behind a progress dialog and reopens it. The question does not block: the answer comes
// later unless a handler answers at once (then the result says whether the database is open).
bool offerDatabaseImport(QWidget* parent, TDM* dm);
// The same offer, made the first time `window` is shown while the database is not open.
void offerImportWhenShown(QWidget* window, TDM* dm);
// The import itself, without asking; a failure is shown and returned in `error`.
bool importDatabase(QWidget* parent, TDM* dm, QString* error = nullptr);

// Shows the database's warning (built for another server) after the window's caption, kept up to date.
void keepDatabaseCaption(QWidget* window, TDM* dm);

// Replaces the question (tests): the handler gets the question's text and answers it.
void setImportQuestionHandler(std::function<bool(const QString&)> handler);

} // namespace nbl
