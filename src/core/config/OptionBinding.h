#pragma once

#include "core/config/BotReading.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <span>

namespace nbl {

enum class OptionKind {
    Flag,         // 0 unchecked, 1 checked
    InvertedFlag, // 0 checked, 1 unchecked
    DigitFlag,    // first character "0" / "1"
    Text,
    Radio,      // buttons prefix + index
    PartyAuto,  // 0, 1 unchecked; 2 checked; saved 2 / 1
    DealAuto,   // first character 0, 1 unchecked; 2, 3 checked; saved 3 / 1
    CreamyClip, // any value checked; saved "Clip [Creamy] [1]" / empty
    EmptyName,  // never loaded, so never saved
};

// The table lists the rows in load order.
struct OptionRow {
    int save; // position in the save order
    const char16_t* option;
    const char* control; // the control, or the radio buttons' name prefix
    OptionKind kind;
    int first = 0; // radio index range
    int last = 0;
};

// All bound options, in load order (the one never-loaded row where the load passes it).
std::span<const OptionRow> optionTable();
QList<const OptionRow*> rowsInSaveOrder();
// The control names a row needs (each radio button for a radio row).
QStringList controlNames(const OptionRow& row);

// What the binding needs of the window, by control name.
class OptionControls {
public:
    virtual ~OptionControls() = default;
    virtual bool hasControl(const QString& name) const = 0;
    virtual bool isChecked(const QString& name) const = 0;
    virtual void setChecked(const QString& name, bool checked) = 0;
    virtual QString text(const QString& name) const = 0;
    virtual void setText(const QString& name, const QString& text) = 0;
    virtual bool isEnabled(const QString& name) const = 0;
    // `reason` is shown as the control's hint while it is disabled; empty restores the usual hint.
    virtual void setEnabled(const QString& name, bool enabled, const QString& reason) = 0;
};

struct LoadReport {
    QStringList missing;               // option names the bot finds no line for: a change appends one
    QStringList invalid;               // "name value" of values that do not convert
    QHash<QString, QString> elsewhere; // option -> the included file the bot reads it from
};

// Copies the values the bot reads into the controls. A control whose value does not convert, or
// that the bot reads from an included file, keeps its state and is disabled, so no save touches it;
// a control of an option missing from the file keeps its state and stays enabled.
LoadReport LoadOptions(const BotReading& reading, OptionControls& controls);
// The hints LoadOptions gives, in the language now in force; values and enabled states stay.
void RefreshOptionHints(const BotReading& reading, OptionControls& controls);
// The value the row's controls stand for, in the file's syntax; none for a radio group without a
// checked button.
std::optional<QString> optionValue(const OptionRow& row, const OptionControls& controls);
QString optionName(const OptionRow& row);
// Every bound option's key: what a configurator needs of the bot's reading.
const QSet<QStringView>& boundOptionKeys();

QString notInFileHint();
QString elsewhereHint(const QString& file);
QString invalidValueHint(const QString& value);

} // namespace nbl
