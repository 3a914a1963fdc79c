/*
 * Offers to build the reference database, runs the import behind a progress dialog and has the TDM
 * object reopen the result. The offer can come straight from a caller or from an event filter that
 * waits for a window to be shown; both end in importDatabase(). That function settles the server
 * first, then imports, then reconnects, and a step that fails ends it with false. Handlers in the
 * context can answer the import question and the server choice in place of the dialogs.
 */
#include "gui/common/ReferenceDatabase.h"

#include "core/platform/Context.h"
#include "core/refdb/Importer.h"
#include "core/refdb/TDM.h"
#include "core/refdb/TableFolders.h"
#include "gui/common/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace nbl {

namespace {
std::function<bool(const QString&)>& questionHandler() {
    return context().importQuestion;
}
} // namespace

void setImportQuestionHandler(std::function<bool(const QString&)> handler) {
    questionHandler() = std::move(handler);
}

bool offerDatabaseImport(QWidget* parent, TDM* dm) {
    if (dm->isOpen()) return true;
    const QString question =
        dm->stateText() + QCoreApplication::translate("ReferenceDatabase",
                                                      "\n\nПостроить справочную базу сейчас из таблиц бота?");
    // With a handler the whole import runs inside this call, so true means that the database was
    // built and reopened. A refusal gives false without starting anything.
    if (questionHandler()) return questionHandler()(question) && importDatabase(parent, dm);
    auto* box = new QMessageBox(QMessageBox::Question, QApplication::applicationName(), question,
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("ImportQuestion"));
    box->setDefaultButton(QMessageBox::Yes);
    // The box outlives this function, so it deletes itself once it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The parent is the connection's context: if it is destroyed first, the answer starts no
    // import. `dm` is held as a bare pointer and must live until the box is answered.
    QObject::connect(box, &QMessageBox::finished, parent, [parent, dm, box](int) {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes) importDatabase(parent, dm);
    });
    box->open();
    // open() returns at once, so at this point the database is still closed whatever the user will
    // answer.
    return false;
}

namespace {
class OfferOnShow : public QObject {
public:
    OfferOnShow(QWidget* window, TDM* dm) : QObject(window), m_dm(dm) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A show while the database is open leaves the filter in place, so a later show can still
        // make the offer.
        if (event->type() == QEvent::Show && !m_dm->isOpen()) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            // The offer waits for the event loop, after the show event has been handled. The
            // window may be hidden again by then, in which case no question appears, and as the
            // filter is already removed, later shows bring none either.
            QTimer::singleShot(0, window, [window, dm = m_dm] {
                if (window->isVisible()) offerDatabaseImport(window, dm);
            });
        }
        return false;
    }

private:
    TDM* m_dm;
};
} // namespace

void offerImportWhenShown(QWidget* window, TDM* dm) {
    window->installEventFilter(new OfferOnShow(window, dm));
}

namespace {

// Returns the server picked from the list, or an empty string when the dialog is cancelled;
// importDatabase() takes empty as "stop".
QString chooseServer(QWidget* parent, const QStringList& servers) {
    const QString text =
        QCoreApplication::translate("ReferenceDatabase",
                                    "В control/config.txt не указан master. Для какого сервера из "
                                    "tables/servers.txt построить справочную базу?\n(Сервер бота: %1.)")
            .arg(serverFixText());
    if (context().serverChoice) return context().serverChoice(text, servers);
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ServerChoice"));
    dialog.setWindowTitle(QCoreApplication::translate("ReferenceDatabase", "NBL: справочная база"));
    dialog.setLabelText(text);
    dialog.setComboBoxItems(servers);
    dialog.setComboBoxEditable(false);
    dialog.setOkButtonText(QCoreApplication::translate("ReferenceDatabase", "Построить"));
    dialog.setCancelButtonText(QCoreApplication::translate("ReferenceDatabase", "Отмена"));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace

void keepDatabaseCaption(QWidget* window, TDM* dm) {
    // The caption is read once and each update starts from it, so warnings don't pile up: "A"
    // becomes "A (old)" and then "A" again. Set the window's title before this call, because a
    // title set later is overwritten at the next state change.
    const QString caption = window->windowTitle();
    auto update = [window, dm, caption] {
        const QString warning = dm->warningText();
        window->setWindowTitle(warning.isEmpty() ? caption : caption + QStringLiteral(" (%1)").arg(warning));
    };
    QObject::connect(dm, &TDM::stateChanged, window, update);
    update();
}

bool importDatabase(QWidget* parent, TDM* dm, QString* error) {
    QProgressDialog progress(QCoreApplication::translate("ReferenceDatabase", "Чтение таблиц бота..."),
                             QCoreApplication::translate("ReferenceDatabase", "Отмена"), 0, 100, parent);
    progress.setWindowTitle(QCoreApplication::translate("ReferenceDatabase", "NBL: справочная база"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    // By default a value of 100 would reset and hide the dialog while the import may still be
    // reporting steps. With both switches off it stays until close() below.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    ImportOptions options;
    options.root = dm->root();
    // Stock OpenKore names no master: the tables then depend on a server the user picks.
    if (databaseServer(options.root).isEmpty()) {
        const QStringList servers = serverNames(options.root);
        // With no server names to offer, the import goes ahead with no server given in the
        // options.
        if (!servers.isEmpty()) {
            const QString server = chooseServer(parent, servers);
            // A cancelled choice is reported through `error` alone, without a message box, and
            // nothing has been imported yet.
            if (server.isEmpty()) {
                if (error)
                    *error = QCoreApplication::translate("ReferenceDatabase", "Сервер не выбран: %1.")
                                 .arg(serverFixText());
                return false;
            }
            options.server = server;
            options.serverGiven = true;
        }
    }
    const ImportResult result = importTables(options, [&](int percent, const QString& step) {
        progress.setLabelText(step + QStringLiteral("..."));
        progress.setValue(percent);
        // Handling events here lets the dialog repaint and take a click on its cancel button; the
        // callback then returns false to the importer.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.close();
    if (!result.ok) {
        if (error) *error = result.error;
        showMessage(parent, MessageKind::Error, result.error);
        return false;
    }
    // A finished import is not enough for success: the caller's `dm` has to open the new database
    // too, and its own state text explains a failure.
    if (!dm->reconnect()) {
        if (error) *error = dm->stateText();
        showMessage(parent, MessageKind::Error, dm->stateText());
        return false;
    }
    showMessage(parent, MessageKind::Information,
                QCoreApplication::translate("ReferenceDatabase", "Справочная база построена.\n\n") +
                    result.summary.lines().join(u'\n'));
    return true;
}

} // namespace nbl
