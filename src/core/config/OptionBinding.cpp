/*
 * Moves option values between the bot's reading of config.txt and the configurator's controls,
 * driven by one table of rows. Loading walks the table, looks up each row's key in the reading,
 * then sets the controls or records in a report why the key was left out. The other direction
 * turns control state back into the file's syntax, one row at a time. The row's kind selects both
 * conversions, so applyValue and valueInFile have to change together. Nothing here writes to the
 * file.
 */
#include "core/config/OptionBinding.h"

#include "core/text/Numbers.h"
#include <QFileInfo>

#include <QCoreApplication>
#include <algorithm>

namespace nbl {

namespace {

using K = OptionKind;

// The leading number is the save position and differs from the table order:
// attackAuto_onlyWhenSafe is the fourth row but is saved second. A radio row names a prefix and an
// index range, so attackAuto covers RB1_0 to RB1_2 and storageAuto_npc_type covers RB41_1 to
// RB41_3.
const OptionRow kRows[] = {
    {1, u"attackAuto", "RB1_", K::Radio, 0, 2},
    {3, u"attackAuto_inLockOnly", "CheckBox11", K::Flag},
    {4, u"attackLooters", "CheckBox12", K::Flag},
    {2, u"attackAuto_onlyWhenSafe", "CheckBox1", K::Flag},
    {5, u"attackMinPlayerDistance", "Eplayers", K::Text},
    {6, u"attackDistance", "Edist", K::Text},
    {7, u"attackMaxDistance", "EdistMax", K::Text},
    {8, u"attackDistanceAuto", "CheckBox10", K::Flag},
    {9, u"runFromTarget", "CheckBox2", K::Flag},
    {10, u"attackCanSnipe", "CheckBox9", K::Flag},
    {11, u"attackCheckLOS", "CheckBox13", K::Flag},
    {12, u"attackUseWeapon", "CheckBox14", K::InvertedFlag},
    {13, u"runFromTarget_dist", "Edit10", K::Text},
    {14, u"lockMap", "EMap", K::Text},
    {15, u"lockMap_x", "Edit6", K::Text},
    {16, u"lockMap_y", "Edit7", K::Text},
    {17, u"lockMap_randX", "Edit8", K::Text},
    {18, u"lockMap_randY", "Edit9", K::Text},
    {19, u"route_randomWalk", "CheckBox26", K::DigitFlag},
    {20, u"route_randomWalk_inTown", "CheckBox27", K::DigitFlag},
    {21, u"itemsTakeAuto", "RB2_", K::Radio, 0, 2},
    {22, u"itemsGatherAuto", "RB3_", K::Radio, 0, 2},
    {23, u"partyAuto", "CheckBox4", K::PartyAuto},
    {24, u"itemsTakeAuto_party", "CheckBox3", K::Flag},
    {25, u"attackAuto_party", "RadioButton", K::Radio, 0, 2},
    {26, u"guildAutoDeny", "CBguilddenie", K::Flag},
    {27, u"follow", "CheckBox5", K::Flag},
    {28, u"followTarget", "Edit1", K::Text},
    {29, u"followEmotion", "CheckBox6", K::Flag},
    {30, u"followFaceDirection", "CheckBox7", K::Flag},
    {31, u"followSitAuto", "CheckBox8", K::Flag},
    {32, u"adminPassword", "EAdmin", K::Text},
    {33, u"followDistanceMin", "Edit58", K::Text},
    {34, u"followDistanceMax", "Edit59", K::Text},
    {35, u"followEmotion_distance", "Edit60", K::Text},
    {36, u"followBot", "CBfollowbot", K::DigitFlag},
    {39, u"sellAuto", "CBSellLoot", K::Flag},
    {37, u"sellAuto_npc", "ESellNPC", K::Text},
    {40, u"storageAuto", "CBStoreCapra", K::Flag},
    {38, u"storageAuto_npc", "EStoreCapra", K::Text},
    {41, u"storageAuto_npc_type", "RB41_", K::Radio, 1, 3},
    {42, u"storageAuto_npc_steps", "Edit2", K::Text},
    {43, u"storageAuto_password", "Edit5", K::Text},
    {44, u"relogAfterStorage", "CBrelogin", K::DigitFlag},
    {45, u"shopAuto_open", "CheckBox15", K::DigitFlag},
    {46, u"dealAuto", "CheckBox25", K::DealAuto},
    {47, u"teleportAuto_useSkill", "RB4_", K::Radio, 0, 3},
    {48, u"teleportAuto_allPlayers", "RB5_", K::Radio, 0, 2},
    {49, u"teleportAuto_equip_rightAccessory", "CBcreamy", K::CreamyClip},
    {50, u"teleportAuto_hp", "ETPhp", K::Text},
    {51, u"teleportAuto_sp", "ETPsp", K::Text},
    {52, u"teleportAuto_maxDmg", "ETPdmg", K::Text},
    {53, u"teleportAuto_minAggressives", "ETPagr", K::Text},
    {54, u"teleportAuto_atkCount", "ETPmnstrlive", K::Text},
    {55, u"teleportAuto_atkMiss", "ETPmiss", K::Text},
    {56, u"teleportAuto_attackedWhenSitting", "CheckBox16", K::Flag},
    {57, u"teleportAuto_deadly", "CheckBox17", K::Flag},
    {58, u"teleportAuto_emptyName", "CheckBox18", K::EmptyName},
    {59, u"teleportAuto_unstuck", "CheckBox19", K::Flag},
    {60, u"teleportAuto_portal", "CheckBox20", K::Flag},
    {61, u"route_teleport", "CheckBox21", K::Flag},
    {62, u"route_teleport_minDistance", "ETPdist", K::Text},
    {63, u"route_teleport_maxTries", "ETPtry", K::Text},
    {64, u"teleportAuto_maxDmgInLock", "Edit4", K::Text},
    {65, u"teleportAuto_minAggressivesInLock", "Edit3", K::Text},
    {66, u"attackAuto_followTarget", "CheckBox22", K::Flag},
    {67, u"route_teleport_notInMaps", "ETPnotp", K::Text},
};

// Loading ticks the box for any non-empty text, but a ticked box gives back exactly this string.
const QString kCreamy = QStringLiteral("Clip [Creamy] [1]");

QString controlName(const OptionRow& row) {
    return QString::fromLatin1(row.control);
}

// Lists the kinds for which applyValue dereferences the parsed number. readRows turns away values
// of these kinds that do not convert, so a new kind that uses the number has to be added here too.
bool needsWholeNumber(OptionKind kind) {
    return kind == K::Flag || kind == K::InvertedFlag || kind == K::Radio || kind == K::PartyAuto;
}

// Applies a value that is known to be usable for the row's kind.
void applyValue(const OptionRow& row, const QString& value, OptionControls& controls) {
    const QString control = controlName(row);
    // Empty for ordinary text; only the kinds listed in needsWholeNumber may dereference it.
    const std::optional<int> number = strictInt(value);
    // An empty value gives a null character, which matches none of the digit tests below, so the
    // control keeps its state.
    const QChar first = value.isEmpty() ? QChar() : value.front();
    switch (row.kind) {
    case K::Flag:
    case K::InvertedFlag:
        // Any other whole number, such as 2, leaves the box alone. The inequality flips the result
        // for InvertedFlag: attackUseWeapon 1 gives true != true, so unchecked, and 0 gives false
        // != true, so checked.
        if (*number == 0 || *number == 1)
            controls.setChecked(control, (*number == 1) != (row.kind == K::InvertedFlag));
        break;
    case K::DigitFlag:
        if (first == u'0' || first == u'1') controls.setChecked(control, first == u'1');
        break;
    case K::Text:
        controls.setText(control, value);
        break;
    case K::Radio:
        // Only the matching button is switched on; clearing the others relies on the group being
        // exclusive. A number outside the range, such as 5 for 0 to 2, matches no button and keeps
        // the current choice.
        for (int i = row.first; i <= row.last; ++i)
            if (*number == i) controls.setChecked(control + QString::number(i), true);
        break;
    case K::PartyAuto:
        if (*number >= 0 && *number <= 2) controls.setChecked(control, *number == 2);
        break;
    case K::DealAuto:
        // Only the first character counts, and 0 and 1 both untick the box, as 2 and 3 both tick
        // it.
        if (first >= u'0' && first <= u'3') controls.setChecked(control, first >= u'2');
        break;
    case K::CreamyClip:
        controls.setChecked(control, !value.isEmpty());
        break;
    // readRows skips this kind before calling here; the case only completes the switch.
    case K::EmptyName:
        break;
    }
}

// Reverses applyValue, but several file values share one control state: dealAuto 2 ticks the box
// and comes back as 3, partyAuto 0 unticks it and comes back as 1. An unequal result therefore
// does not prove that the user changed the control.
std::optional<QString> valueInFile(const OptionRow& row, const OptionControls& controls) {
    const QString control = controlName(row);
    auto flag = [&](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    switch (row.kind) {
    case K::Flag:
    case K::DigitFlag:
    case K::EmptyName:
        return flag(controls.isChecked(control));
    case K::InvertedFlag:
        return flag(!controls.isChecked(control));
    case K::Text:
        return controls.text(control);
    case K::Radio:
        for (int i = row.first; i <= row.last; ++i)
            if (controls.isChecked(control + QString::number(i))) return QString::number(i);
        // Tells the caller that nothing is chosen, which no index could express.
        return std::nullopt;
    case K::PartyAuto:
        return controls.isChecked(control) ? QStringLiteral("2") : QStringLiteral("1");
    case K::DealAuto:
        return controls.isChecked(control) ? QStringLiteral("3") : QStringLiteral("1");
    case K::CreamyClip:
        // Both arms are strings, so an unticked box gives a present but empty value, unlike a
        // radio group without a choice.
        return controls.isChecked(control) ? kCreamy : QString();
    }
    return std::nullopt;
}

} // namespace

std::span<const OptionRow> optionTable() {
    return kRows;
}

QList<const OptionRow*> rowsInSaveOrder() {
    // The pointers refer to the static table, so they stay valid after the list is gone.
    QList<const OptionRow*> rows;
    for (const OptionRow& row : kRows)
        rows.append(&row);
    // std::sort does not keep equal elements in order, so the save numbers must stay unique for
    // the order to be fixed.
    std::sort(rows.begin(), rows.end(),
              [](const OptionRow* a, const OptionRow* b) { return a->save < b->save; });
    return rows;
}

QStringList controlNames(const OptionRow& row) {
    if (row.kind != K::Radio) return {controlName(row)};
    QStringList names;
    for (int i = row.first; i <= row.last; ++i)
        names.append(controlName(row) + QString::number(i));
    return names;
}

QString notInFileHint() {
    return QCoreApplication::translate(
        "OptionBinding",
        "Этого параметра нет в config.txt: если его изменить, строка добавится в конец файла");
}

// An empty path means the option is in config.txt itself, on a line that cannot be rewritten in
// place. For an included file only its name is shown, without the folder.
QString elsewhereHint(const QString& file) {
    return QCoreApplication::translate(
               "OptionBinding", "Бот читает этот параметр из файла «%1» (!include); NBL этот файл не меняет")
        .arg(file.isEmpty() ? QStringLiteral("config.txt") : QFileInfo(file).fileName());
}

QString invalidValueHint(const QString& value) {
    return QCoreApplication::translate(
               "OptionBinding",
               "Значение \"%1\" в config.txt не распознано; при сохранении строка не меняется")
        .arg(value);
}

namespace {

// With `values` false only the hints are set anew: values and enabled states stay as they are.
LoadReport readRows(const BotReading& reading, OptionControls& controls, bool values) {
    LoadReport report;
    // Treats all buttons of a radio row alike. When only hints are refreshed, each control's
    // present state is passed back in, so that just the reason changes.
    auto setRowEnabled = [&](const OptionRow& row, OptionControls& c, bool enabled, const QString& reason) {
        for (const QString& name : controlNames(row))
            c.setEnabled(name, values ? enabled : c.isEnabled(name), reason);
    };
    for (const OptionRow& row : kRows) {
        const QString name = optionName(row);
        // Loading disables this control whatever the reading holds, and the row never enters the
        // report.
        if (row.kind == K::EmptyName) {
            controls.setEnabled(controlName(row), values ? false : controls.isEnabled(controlName(row)),
                                QString());
            continue;
        }
        const auto found = reading.options.constFind(name);
        if (found == reading.options.constEnd()) {
            report.missing.append(name);
            setRowEnabled(row, controls, true, notInFileHint());
            continue;
        }
        // The bot drops trailing white space; a key alone holds no value.
        const QString value = found->value.value_or(QString());
        // Comes before the check for a writable line, so an unusable value in an included file is
        // reported as invalid and not as elsewhere.
        if (needsWholeNumber(row.kind) && !strictInt(value)) {
            report.invalid.append(name + u' ' + value);
            setRowEnabled(row, controls, false, invalidValueHint(value));
            continue;
        }
        // Runs before the writable check, so a control disabled below still shows the value the
        // bot uses.
        if (values) applyValue(row, value, controls);
        // The recorded path is empty when the line belongs to config.txt but cannot be rewritten.
        if (!found->writable()) {
            report.elsewhere.insert(name, found->file);
            setRowEnabled(row, controls, false, elsewhereHint(found->file));
            continue;
        }
        // Also lifts the disabled state and the hint that an earlier load may have left on the
        // control.
        setRowEnabled(row, controls, true, QString());
    }
    return report;
}

} // namespace

LoadReport LoadOptions(const BotReading& reading, OptionControls& controls) {
    return readRows(reading, controls, true);
}

// Takes the same branches as a load, so each hint matches the one loading would give; the report
// is dropped.
void RefreshOptionHints(const BotReading& reading, OptionControls& controls) {
    readRows(reading, controls, false);
}

std::optional<QString> optionValue(const OptionRow& row, const OptionControls& controls) {
    return valueInFile(row, controls);
}

QString optionName(const OptionRow& row) {
    return QString::fromUtf16(row.option);
}

// The views point into the table's string literals, which live as long as the program, so the set
// can be built once and handed out by reference.
const QSet<QStringView>& boundOptionKeys() {
    static const QSet<QStringView> keys = [] {
        QSet<QStringView> set;
        for (const OptionRow& row : kRows)
            set.insert(QStringView(row.option));
        return set;
    }();
    return keys;
}

} // namespace nbl
