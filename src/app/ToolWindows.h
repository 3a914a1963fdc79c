#pragma once

#include <QDialog>
#include <QObject>
#include <QWidget>

namespace nbl {

// The configurator's tool windows. Each is created once, hidden, and afterwards only shown and
// hidden; they fill up as their features arrive.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(const QString& objectName, const QString& caption, QWidget* owner, bool frameless = false);
};

class TFabout : public QDialog {
    Q_OBJECT
public:
    explicit TFabout(QWidget* owner);
};

class TFDB : public ToolWindow {
    Q_OBJECT
public:
    explicit TFDB(QWidget* owner) : ToolWindow(QStringLiteral("FDB"), QStringLiteral("NBL: торговцы"), owner) {}
};

class TFSkillConf : public ToolWindow {
    Q_OBJECT
public:
    explicit TFSkillConf(QWidget* owner)
        : ToolWindow(QStringLiteral("FSkillConf"), QStringLiteral("NBL: скиллы из базы"), owner) {}
};

// The data module of the reference database (not a window).
class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject* owner) : QObject(owner) { setObjectName(QStringLiteral("DM")); }
};

class TFItemBase : public ToolWindow {
    Q_OBJECT
public:
    explicit TFItemBase(QWidget* owner)
        : ToolWindow(QStringLiteral("FItemBase"), QStringLiteral("NBL: список вещей"), owner) {}
};

class TFHlpNPC : public ToolWindow {
    Q_OBJECT
public:
    explicit TFHlpNPC(QWidget* owner) : ToolWindow(QStringLiteral("FHlpNPC"), QString(), owner, true) {}
};

class TFHlpGetKafra : public ToolWindow {
    Q_OBJECT
public:
    explicit TFHlpGetKafra(QWidget* owner)
        : ToolWindow(QStringLiteral("FHlpGetKafra"), QString(), owner, true) {}
};

class TFHlpSk : public ToolWindow {
    Q_OBJECT
public:
    explicit TFHlpSk(QWidget* owner) : ToolWindow(QStringLiteral("FHlpSk"), QString(), owner, true) {}
};

class TFItemCon : public ToolWindow {
    Q_OBJECT
public:
    explicit TFItemCon(QWidget* owner)
        : ToolWindow(QStringLiteral("FItemCon"), QStringLiteral("NBL: items_control.txt"), owner) {}
    // Re-reads items_control.txt from the configurator's target folder (after a folder drop).
    void FormCreate() {}
};

class TFMap : public ToolWindow {
    Q_OBJECT
public:
    explicit TFMap(QWidget* owner) : ToolWindow(QStringLiteral("FMap"), QStringLiteral("NBL: карта мира"), owner) {}
};

} // namespace nbl
