#pragma once

#include "core/config/BlockAreas.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace nbl {

// The main window's fields that tool windows fill: the three block memos and the place fields.
enum class PlaceField { LockMap, KafraPlace, NoTeleportMaps, SellPoint };

// What tool windows may change in the configurator's main window. The main window implements it and
// hands it to the tool windows, which reach none of its controls themselves.
class ConfigFields {
public:
    virtual ~ConfigFields() = default;
    // Appends the lines after the memo's last line, undoable as one step. A memo that no save would
    // write (config.txt lacks its area) is left alone and the user is told why: false then.
    virtual bool appendBlock(BlockArea area, const QStringList& lines) = 0;
    virtual QString place(PlaceField field) const = 0;
    // False, and the user told why, when no save would write the field.
    virtual bool setPlace(PlaceField field, const QString& text) = 0;
};

// The fields of a window found by their names (MSkills, MBUY, MSTORE; EMap, EStoreCapra, ETPnotp,
// ESellNPC).
class WidgetConfigFields : public ConfigFields {
public:
    explicit WidgetConfigFields(QWidget* window) : m_window(window) {}
    bool appendBlock(BlockArea area, const QStringList& lines) override;
    QString place(PlaceField field) const override;
    bool setPlace(PlaceField field, const QString& text) override;

private:
    QWidget* m_window;
};

} // namespace nbl
