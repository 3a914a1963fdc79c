#pragma once

#include "core/text/LineText.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace nbl {

class Launcher;

// The account manager: the program's default mode. Profiles are folders accounts/<name>/control.
class TFManager : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCollapsedHeight = 145;
    static constexpr int kExpandedHeight = 435;

    explicit TFManager(QString root, QWidget* parent = nullptr);
    ~TFManager() override;

    QString root() const { return m_root; }
    // False when the start-up ended the program (no control folder to make the first profile of).
    bool started() const { return m_started; }
    Launcher& launcher() { return *m_launcher; }

    void SBacc_setClick();
    void LBaccsClick();
    void BsaveClick();
    void BdeleteClick();
    void LBaccsDblClick();
    void BstartClick();
    void BwxstartClick();

    // The selected profile's config.txt as read, kept from the selection to the save.
    LineText ProfileLines;

Q_SIGNALS:
    // The bot runs; the manager has closed and the program should end.
    void botStarted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The captions in the language in force; the marked master built from its value.
    void retranslate();
    void FormCreate();
    void FormClose();
    void finish();
    void buildControls();
    void fillProfiles();
    QStringList profileNames() const;
    void readServers();
    // A typed server type becomes the entry it names; any other text goes back to the chosen entry.
    void settleServerType();
    QString selectedProfile() const;
    QString profilePath(const QString& name, const QString& rest = QString()) const;
    // The six login keys as the controls stand, in the file's syntax.
    QList<std::pair<QString, QString>> loginValues() const;
    QList<std::pair<QString, QString>> m_shownLogin;
    QByteArray m_profileBytes;

    QString m_root;
    bool m_started = true;
    Launcher* m_launcher = nullptr;
    QListWidget* m_list = nullptr;
    QToolButton* m_settings = nullptr;
    QWidget* m_settingsPanel = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_login = nullptr;
    QLineEdit* m_password = nullptr;
    QComboBox* m_master = nullptr;
    QComboBox* m_serverType = nullptr;
    QComboBox* m_server = nullptr;
    QComboBox* m_char = nullptr;
};

} // namespace nbl
