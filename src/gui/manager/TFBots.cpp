/*
 * Shows the profiles in a table, starts the ticked ones side by side and watches how they run.
 * refresh() rebuilds the rows and the parallel list m_keys, pollStates() updates the state cells
 * each second, and recheck() looks for conflicts among ticked and running bots. recheck() reads
 * the state cells, so it has to follow pollStates(). m_filling silences the table's change handler
 * while code fills cells. The batch edit and undo windows report back what they wrote, which leads
 * to a refresh and an offer to reload running bots; exportProfile() is a separate path that writes
 * one profile out without its secrets.
 */
#include "gui/manager/TFBots.h"

#include "core/bots/Beside.h"
#include "core/bots/BotRecord.h"
#include "core/bots/Commands.h"
#include "core/bots/Redaction.h"
#include "core/console/Folders.h"
#include "core/platform/OsLayer.h"
#include "core/text/PathResolver.h"
#include "gui/common/Messages.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/manager/Launcher.h"
#include "gui/manager/TFBatchEdit.h"
#include "gui/manager/TFBatchUndo.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nbl {

// The controls come first because refresh() fills them; the timer comes last, so polling begins on
// a complete table. The launcher may be null, in which case start() launches nothing.
TFBots::TFBots(QString root, Launcher* launcher, QWidget* parent)
    : QWidget(parent, Qt::Window), m_root(std::move(root)), m_launcher(launcher) {
    setObjectName(QStringLiteral("FBots"));
    setCaption(this, NBL_TR("TFBots", "NBL: Группа ботов"));
    buildControls();
    refresh();
    retranslate();
    m_poll = new QTimer(this);
    m_poll->setInterval(1000);
    connect(m_poll, &QTimer::timeout, this, &TFBots::pollStates);
    m_poll->start();
}

void TFBots::buildControls() {
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("GBots"));
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These triggers apply to the whole table, but refresh() leaves just the log folder cells
    // editable.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Setting items from code emits this signal too. During refresh() a row may still lack
        // cells, and recheck() would then read null items.
        if (m_filling) return;
        if (item->column() == Tick || item->column() == Logs) recheck();
    });
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // A double click there opens the cell for editing; in other columns it brings the bot's
        // window to the front if that window still exists.
        if (column == Logs) return;
        BotRecord record;
        if (readBotRecord(m_root, m_table->item(row, Profile)->text(), &record) && record.window != 0 &&
            osLayer().windowExists(record.window))
            osLayer().setForegroundWindow(record.window);
    });
    layout->addWidget(m_table, 3);
    layout->addWidget(label(NBL_TR("TFBots", "Конфликты"), this));
    m_conflictList = new QListWidget(this);
    m_conflictList->setObjectName(QStringLiteral("MConflicts"));
    layout->addWidget(m_conflictList, 1);

    QPushButton* wx = button("BBotsWx", NBL_TR("TFBots", "Оконный Запуск"), this);
    QPushButton* console = button("BBotsStart", NBL_TR("TFBots", "Консольный Запуск"), this);
    QPushButton* edit = button("BBotsEdit", NBL_TR("TFBots", "Изменить параметр..."), this);
    QPushButton* undo = button("BBotsUndo", NBL_TR("TFBots", "Отменить изменение..."), this);
    QPushButton* exp = button("BBotsExport", NBL_TR("TFBots", "Экспорт без паролей..."), this);
    connect(wx, &QPushButton::clicked, this, &TFBots::BBotsWxClick);
    connect(console, &QPushButton::clicked, this, &TFBots::BBotsStartClick);
    connect(exp, &QPushButton::clicked, this, &TFBots::BBotsExportClick);
    connect(edit, &QPushButton::clicked, this, &TFBots::BBotsEditClick);
    connect(undo, &QPushButton::clicked, this, &TFBots::BBotsUndoClick);
    layout->addLayout(row({wx, console, edit, undo, exp}));
    resize(640, 460);
}

void TFBots::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFBots::retranslate() {
    retranslateTexts(this);
    // One label per entry of the column enum, in its order; the tick column has none.
    m_table->setHorizontalHeaderLabels({QString(), tr("Учетная запись"), tr("Логин"), tr("Мастер-сервер"),
                                        tr("Персонаж"), tr("Папка логов"), tr("Состояние"), tr("Окно"),
                                        tr("Перезагрузка")});
    // Has to precede recheck(), which recognises a running bot by comparing its state cell with
    // the translated word. A text left from the former language would not match.
    pollStates();
    recheck();
    fitColumns();
}

void TFBots::fitColumns() {
    m_table->resizeColumnsToContents();
    // The window as wide as its columns, within the screen.
    const int wanted = m_table->horizontalHeader()->length() +
                       m_table->verticalScrollBar()->sizeHint().width() + 2 * m_table->frameWidth() +
                       layout()->contentsMargins().left() + layout()->contentsMargins().right();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Never narrower than now and at least 40 pixels short of the screen: wanted 900 at width 640
    // gives 900, but 760 on a screen 800 wide.
    resize(std::min(std::max(wanted, width()), screen->availableGeometry().width() - 40), height());
}

// Compares the name exactly and returns -1 for a profile that is not in the table, which callers
// must check.
int TFBots::rowOf(const QString& profile) const {
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (m_table->item(r, Profile)->text() == profile) return r;
    return -1;
}

QString TFBots::logsFolder(int row) const {
    // Taken from the cell, so a folder the user typed counts at once without being stored
    // elsewhere.
    return m_table->item(row, Logs)->text().trimmed();
}

void TFBots::refresh() {
    // Ticks and folders are saved by profile name, not by row, because profiles may have been
    // added or removed and the rows may shift.
    QHash<QString, bool> ticks;
    QHash<QString, QString> logs;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        ticks.insert(m_table->item(r, Profile)->text(), m_table->item(r, Tick)->checkState() == Qt::Checked);
        logs.insert(m_table->item(r, Profile)->text(), logsFolder(r));
    }
    m_filling = true;
    const QStringList names = profileNames(m_root);
    m_table->setRowCount(int(names.size()));
    // Refilled in row order, so m_keys[r] belongs to table row r; pollStates() and recheck()
    // depend on it.
    m_keys.clear();
    for (int r = 0; r < names.size(); ++r) {
        const QString& name = names[r];
        // A folder already in the table wins over the default, which is worked out from the row's
        // number counted from 1.
        const QString folder = logs.value(name, logsFolderOf(m_root, name, r + 1));
        const BotKeys keys =
            readBotKeys(name, profileControlFolder(m_root, name) + QStringLiteral("/config.txt"), folder);
        m_keys.append(keys);
        // Puts a new item into the row, read-only unless asked otherwise; the table owns it and
        // deletes the item it replaces.
        const auto cell = [&](int column, const QString& text, bool editable = false) {
            auto* item = new QTableWidgetItem(text);
            if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_table->setItem(r, column, item);
            return item;
        };
        QTableWidgetItem* tick = cell(Tick, QString());
        tick->setFlags((tick->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        // A profile that was not in the table before has no saved tick and starts unticked.
        tick->setCheckState(ticks.value(name) ? Qt::Checked : Qt::Unchecked);
        cell(Profile, name);
        cell(Login, keys.username);
        cell(Master, keys.master);
        cell(Character, keys.character);
        cell(Logs, folder, true);
        QTableWidgetItem* state = cell(State, tr("не запущен"));
        // The cell has room for the first problem; the tooltip lists them all. pollStates() skips
        // such rows, so the text stays.
        if (!keys.problems.isEmpty()) {
            state->setText(tr("ошибка: %1").arg(keys.problems.first()));
            state->setToolTip(keys.problems.join(u'\n'));
        }
        cell(Window, QString());
        cell(Reload, QString());
    }
    m_filling = false;
    // m_filling is released first because pollStates() sets and clears the flag itself.
    pollStates();
    recheck();
    fitColumns();
}

void TFBots::setTicked(const QString& profile, bool ticked) {
    const int r = rowOf(profile);
    // The change reaches the itemChanged handler, which runs recheck(); an unknown profile is
    // ignored.
    if (r >= 0) m_table->item(r, Tick)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// In table order, which is also the order in which start() launches them.
QStringList TFBots::tickedProfiles() const {
    QStringList out;
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (m_table->item(r, Tick)->checkState() == Qt::Checked)
            out.append(m_table->item(r, Profile)->text());
    return out;
}

void TFBots::pollStates() {
    m_filling = true;
    // The usual bot, started from control/, runs with its profile's settings too.
    const QString usual = usualBotProfile(m_root);
    bool statesChanged = false;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QString name = m_table->item(r, Profile)->text();
        // Keeps the settings error that refresh() put into the row.
        if (r < m_keys.size() && !m_keys[r].problems.isEmpty()) continue;
        BotRecord record;
        QString error;
        QString state = tr("не запущен");
        QString window;
        QString reload;
        // A readable record decides first, then the usual bot, then a record that exists but
        // cannot be read, and last a remembered start error. So an old start error no longer shows
        // once the bot has a readable record.
        if (readBotRecord(m_root, name, &record, &error)) {
            // A record can outlive its bot: if its window is gone, or is 0, the bot counts as
            // stopped.
            const bool alive = record.window != 0 && osLayer().windowExists(record.window);
            state = alive ? tr("работает") : tr("остановлен");
            window = record.window ? QString::number(record.window) : QString();
            reload = record.lastReload.isValid() ? QLocale().toString(record.lastReload, QLocale::ShortFormat)
                                                 : QString();
        } else if (!usual.isEmpty() && usual.compare(name, Qt::CaseInsensitive) == 0) {
            state = tr("работает");
        } else if (QFileInfo::exists(botRecordPath(m_root, name))) {
            state = tr("ошибка: %1").arg(error);
        } else if (m_startErrors.contains(name)) {
            state = tr("ошибка: %1").arg(m_startErrors.value(name));
        }
        // Cells are written on a difference alone, so an unchanged state does not trigger a
        // recheck on each tick of the timer.
        if (m_table->item(r, State)->text() != state) {
            m_table->item(r, State)->setText(state);
            statesChanged = true;
        }
        if (m_table->item(r, Window)->text() != window) m_table->item(r, Window)->setText(window);
        if (m_table->item(r, Reload)->text() != reload) m_table->item(r, Reload)->setText(reload);
    }
    m_filling = false;
    // A bot that started or stopped counts, or no longer counts, against the ticked ones.
    if (statesChanged) recheck();
}

void TFBots::recheck() {
    QList<BotEntry> entries;
    for (int r = 0; r < m_table->rowCount() && r < m_keys.size(); ++r) {
        // A copy, so the folder typed in the table is checked without altering m_keys.
        BotKeys keys = m_keys[r];
        keys.logsFolder = logsFolder(r);
        const bool ticked = m_table->item(r, Tick)->checkState() == Qt::Checked;
        const bool running = m_table->item(r, State)->text() == tr("работает");
        // A running bot takes part even when unticked, since a ticked one could clash with it;
        // rows neither ticked nor running are left out.
        if (ticked || running) entries.append({keys, ticked});
    }
    // Kept as a member because start() reads the result to decide whether to ask.
    m_conflicts = findConflicts(entries);
    m_conflictList->clear();
    for (const BotConflict& c : m_conflicts) {
        auto* item = new QListWidgetItem(c.text, m_conflictList);
        // Real conflicts are red and make start() ask for confirmation; the other findings are
        // brown and just shown.
        item->setForeground(c.isConflict() ? QColor(0xb0, 0, 0) : QColor(0x80, 0x60, 0));
    }
}

void TFBots::BBotsWxClick() {
    start(true);
}

void TFBots::BBotsStartClick() {
    start(false);
}

void TFBots::start(bool windowed) {
    const QStringList ticked = tickedProfiles();
    if (ticked.isEmpty()) {
        showMessage(this, MessageKind::Error, tr("Отметьте учетные записи для запуска."));
        return;
    }
    // Brings m_conflicts up to date with the present ticks and folders before they are judged.
    recheck();
    QStringList severe;
    for (const BotConflict& c : m_conflicts)
        if (c.isConflict()) severe.append(c.text);
    // Only the first answer, index 0, goes on.
    if (!severe.isEmpty() &&
        askQuestion(this,
                    tr("Запустить, несмотря на конфликты?") + QStringLiteral("\n\n") + severe.join(u'\n'),
                    {tr("Запустить"), tr("Отмена")}, 1, 1) != 0)
        return;
    if (!m_launcher) return;
    // In turn: each start waits for the one before; a failed one shows in its row, the rest go on.
    for (const QString& name : ticked) {
        // Looked up by name for each start, as the table may have changed since the list of ticked
        // profiles was taken.
        const int r = rowOf(name);
        if (r < 0) continue;
        QTableWidgetItem* state = m_table->item(r, State);
        // A bot already running is passed over, so pressing the button again starts just the rest.
        if (state->text() == tr("работает")) continue;
        state->setText(tr("запускается"));
        const BotLaunch::Result result =
            startBeside(*m_launcher, windowed ? BotLaunch::Kind::Windowed : BotLaunch::Kind::Console, name,
                        logsFolder(r));
        // The error is remembered by name because pollStates() rewrites the state cell and would
        // otherwise lose it; a later successful start clears it.
        if (result.ok)
            m_startErrors.remove(name);
        else
            m_startErrors.insert(name, result.error);
        // Replaces the temporary starting text at once instead of waiting for the timer.
        pollStates();
        for (const QString& warning : result.warnings)
            showMessage(this, MessageKind::Warning, warning);
    }
    recheck();
}

void TFBots::offerReload(QWidget* parent, const QStringList& profiles) {
    // Running bots beside others read a changed config.txt only after a reload.
    QStringList running;
    // Profiles whose bot is not running are dropped; if none remain, no question is asked.
    for (const QString& p : profiles)
        if (isBotRunning(m_root, p)) running.append(p);
    if (running.isEmpty() ||
        askQuestion(
            parent,
            tr("Перезагрузить работающих ботов (reload all): %1?").arg(running.join(QStringLiteral(", "))),
            {tr("Перезагрузить"), tr("Не перезагружать")}, 1, 0) != 0)
        return;
    for (const QString& p : running) {
        BotRecord record;
        readBotRecord(m_root, p, &record);
        // The bot's record tells how it was started, and the signal is sent for that mode; a kind
        // other than "windowed" is treated as a console bot.
        const Mode mode = record.kind == u"windowed" ? Mode::WindowedBot : Mode::ConsoleBot;
        for (const QString& message : signalBesideBot(m_root, p, mode).messages)
            showMessage(parent, MessageKind::Error, message);
    }
}

void TFBots::BBotsUndoClick() {
    // An open undo window is a child of this one and is reused. It deletes itself on closing, so
    // the next click then builds a new one.
    auto* undo = findChild<TFBatchUndo*>();
    if (!undo) {
        undo = new TFBatchUndo(m_root, this);
        undo->setAttribute(Qt::WA_DeleteOnClose);
        connect(undo, &TFBatchUndo::undone, this, [this, undo](const QStringList& restored) {
            // The restored config.txt files are read again before the reload is offered; the
            // question gets the undo window as its parent.
            refresh();
            offerReload(undo, restored);
        });
    }
    // A reused window may predate the latest batches, so its list is read again.
    undo->refresh();
    undo->show();
    undo->raise();
}

void TFBots::BBotsEditClick() {
    const QStringList ticked = tickedProfiles();
    if (ticked.isEmpty()) {
        showMessage(this, MessageKind::Error, tr("Отметьте учетные записи для изменения."));
        return;
    }
    // The window gets the profiles ticked at this moment; later ticks do not alter its list.
    auto* batch = new TFBatchEdit(m_root, ticked, this);
    batch->setAttribute(Qt::WA_DeleteOnClose);
    connect(batch, &TFBatchEdit::applied, this, [this, batch](const QStringList& written) {
        refresh();
        offerReload(batch, written);
    });
    batch->show();
}

void TFBots::BBotsExportClick() {
    QStringList chosen = tickedProfiles();
    // The current row counts only when nothing is ticked. Two ticked profiles therefore lead to
    // the message, even with a row selected.
    if (chosen.isEmpty() && m_table->currentRow() >= 0)
        chosen.append(m_table->item(m_table->currentRow(), Profile)->text());
    if (chosen.size() != 1) {
        showMessage(this, MessageKind::Error, tr("Выберите одну учетную запись для экспорта."));
        return;
    }
    exportProfile(this, m_root, chosen.first(), chooseExportTarget);
}

// Runs in the order plan, target, confirmation, write, and returns true only after a successful
// write. A problem in the plan ends it before a target is asked for.
bool exportProfile(QWidget* parent, const QString& root, const QString& profile,
                   const std::function<QString(const QString&)>& chooseTarget) {
    const ExportPlan plan = planExport(profileControlFolder(root, profile));
    if (!plan.problems.isEmpty()) {
        showMessage(parent, MessageKind::Error, plan.problems.join(u'\n'));
        return false;
    }
    QString target;
    // A given chooser replaces the file dialogs altogether; an empty one leads to them.
    if (chooseTarget) {
        target = chooseTarget(profile);
    } else {
        const QString suggested = QDir(root).filePath(profile + QStringLiteral("-control.zip"));
        // The target is a zip file where one can be written, otherwise a folder: for profile "a"
        // that is a-control.zip, or a-control inside the chosen directory.
        target = canWriteZip()
                     ? QFileDialog::getSaveFileName(
                           parent, QCoreApplication::translate("TFBots", "Экспорт без паролей"), suggested,
                           QStringLiteral("Zip (*.zip)"), nullptr, QFileDialog::DontConfirmOverwrite)
                     : QFileDialog::getExistingDirectory(
                           parent, QCoreApplication::translate("TFBots", "Экспорт без паролей"), root);
        // A cancelled dialog returns an empty string, which must stay empty; adding the folder
        // name would turn the cancel into a valid path.
        if (!canWriteZip() && !target.isEmpty())
            target = QDir(target).filePath(profile + QStringLiteral("-control"));
    }
    if (target.isEmpty()) return false;
    // Collects what the export removes or leaves out, so the user sees it before agreeing.
    QStringList lines;
    for (const Redaction& r : plan.redactions)
        lines.append(redactionLine(r));
    for (const QString& l : plan.leftOut)
        lines.append(QCoreApplication::translate("TFBots", "не экспортирован: %1").arg(l));
    const QString preview =
        lines.isEmpty() ? QCoreApplication::translate("TFBots", "Ничего не удаляется.") : lines.join(u'\n');
    // The three values are filled in by one arg() call, so a "%1" inside the profile name or the
    // preview is not taken for a placeholder.
    if (askQuestion(parent,
                    QCoreApplication::translate("TFBots", "Экспорт «%1» в %2:\n\n%3")
                        .arg(profile, QDir::toNativeSeparators(target), preview),
                    {QCoreApplication::translate("TFBots", "Экспорт"),
                     QCoreApplication::translate("TFBots", "Отмена")},
                    1, 0) != 0)
        return false;
    QString error;
    if (!writeExport(plan, profile, target, &error)) {
        showMessage(parent, MessageKind::Error, error);
        return false;
    }
    showMessage(parent, MessageKind::Plain,
                QCoreApplication::translate("TFBots", "Записано: %1").arg(QDir::toNativeSeparators(target)));
    return true;
}

} // namespace nbl
