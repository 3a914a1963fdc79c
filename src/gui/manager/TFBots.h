#pragma once

#include "core/bots/Conflicts.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;

namespace nbl {

class Launcher;

// Several bots from one installation: the profiles side by side, what keeps their bots apart, and
// their starts. Modeless beside the manager.
class TFBots : public QWidget {
    Q_OBJECT
public:
    enum Column { Tick, Profile, Login, Master, Character, Logs, State, Window, Reload, ColumnCount };

    TFBots(QString root, Launcher* launcher, QWidget* parent = nullptr);

    // Reads the profiles anew, keeping the ticks and the typed logs folders of those still there.
    void refresh();
    void setTicked(const QString& profile, bool ticked);
    QStringList tickedProfiles() const;
    // What the list shows, in its order.
    QList<BotConflict> conflicts() const { return m_conflicts; }

    void BBotsWxClick();
    void BBotsStartClick();
    void BBotsExportClick();
    // The batch edit of one option for the ticked profiles.
    void BBotsEditClick();
    // The list of applied batches, each undone as a whole.
    void BBotsUndoClick();

    // Where an export goes; tests answer it instead of the file dialog.
    std::function<QString(const QString& profile)> chooseExportTarget;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fitColumns();
    void buildControls();
    void recheck();
    void pollStates();
    QString logsFolder(int row) const;
    void start(bool windowed);
    int rowOf(const QString& profile) const;
    // Offers `reload all` to the running bots beside others among the profiles whose config.txt changed.
    void offerReload(QWidget* parent, const QStringList& profiles);

    QString m_root;
    Launcher* m_launcher;
    QTableWidget* m_table = nullptr;
    QListWidget* m_conflictList = nullptr;
    QTimer* m_poll = nullptr;
    QList<BotKeys> m_keys;
    QList<BotConflict> m_conflicts;
    QHash<QString, QString> m_startErrors; // the last failed start of a profile, shown until it starts
    bool m_filling = false;
};

// The export of a profile without its secrets, as the windows offer it: where to, a preview of every
// removal (file, line, key), then the zip. False when nothing was written.
bool exportProfile(QWidget* parent, const QString& root, const QString& profile,
                   const std::function<QString(const QString&)>& chooseTarget);

} // namespace nbl
