#include "gui/common/ReferenceDatabase.h"

#include "core/platform/Context.h"
#include "core/refdb/Importer.h"
#include "core/refdb/TDM.h"
#include "gui/common/Messages.h"

#include <QApplication>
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
        dm->stateText() + QStringLiteral("\n\nПостроить справочную базу сейчас из таблиц бота?");
    if (questionHandler()) return questionHandler()(question) && importDatabase(parent, dm);
    auto* box = new QMessageBox(QMessageBox::Question, QApplication::applicationName(), question,
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("ImportQuestion"));
    box->setDefaultButton(QMessageBox::Yes);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, parent, [parent, dm, box](int) {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes) importDatabase(parent, dm);
    });
    box->open();
    return false;
}

namespace {
class OfferOnShow : public QObject {
public:
    OfferOnShow(QWidget* window, TDM* dm) : QObject(window), m_dm(dm) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !m_dm->isOpen()) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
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

bool importDatabase(QWidget* parent, TDM* dm, QString* error) {
    QProgressDialog progress(QStringLiteral("Чтение таблиц бота..."), QStringLiteral("Отмена"), 0, 100,
                             parent);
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

} // namespace nbl
