#include "gui/common/ReferenceDatabase.h"

#include "core/refdb/Importer.h"
#include "core/refdb/TDM.h"
#include "gui/common/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTextBlock>
#include <QTextCursor>

namespace nbl {

namespace {
std::function<bool(const QString&)>& questionHandler() {
    static std::function<bool(const QString&)> h;
    return h;
}
} // namespace

void setImportQuestionHandler(std::function<bool(const QString&)> handler) { questionHandler() = std::move(handler); }

bool offerDatabaseImport(QWidget* parent, TDM* dm) {
    if (dm->isOpen()) return true;
    const QString question = dm->stateText() + QStringLiteral("\n\nПостроить справочную базу сейчас из таблиц бота?");
    const bool yes = questionHandler()
                         ? questionHandler()(question)
                         : QMessageBox::question(parent, QApplication::applicationName(), question,
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    return yes && importDatabase(parent, dm);
}

bool importDatabase(QWidget* parent, TDM* dm, QString* error) {
    QProgressDialog progress(QStringLiteral("Чтение таблиц бота..."), QStringLiteral("Отмена"), 0, 100, parent);
    progress.setWindowTitle(QStringLiteral("NBL: справочная база"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    ImportOptions options;
    options.root = dm->root();
    const ImportResult result = importTables(options, [&](int percent, const QString& step) {
        progress.setLabelText(step + QStringLiteral("..."));
        progress.setValue(percent);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.close();
    if (!result.ok) {
        if (error) *error = result.error;
        showMessage(parent, MessageKind::Error, result.error);
        return false;
    }
    if (!dm->reconnect()) {
        if (error) *error = dm->stateText();
        showMessage(parent, MessageKind::Error, dm->stateText());
        return false;
    }
    showMessage(parent, MessageKind::Information,
                QStringLiteral("Справочная база построена.\n\n") + result.summary.lines().join(u'\n'));
    return true;
}

bool appendMemoLines(QPlainTextEdit* memo, const QStringList& lines) {
    if (lines.isEmpty()) return true;
    if (memo->isReadOnly()) {
        showMessage(memo->window(), MessageKind::Warning,
                    QStringLiteral("Ничего не добавлено: эти блоки только для чтения.\n\n") + memo->toolTip());
        return false;
    }
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // A memo whose text ends in a line break has its last line already begun.
    if (!cursor.block().text().isEmpty()) cursor.insertBlock();
    cursor.insertText(lines.join(u'\n'));
    cursor.endEditBlock();
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
    return true;
}

} // namespace nbl
