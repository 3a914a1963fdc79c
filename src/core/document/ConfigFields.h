#pragma once

#include "core/config/BlockAreas.h"
#include "core/config/OptionBinding.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace nbl {

// The place fields that tool windows pick into, each an option's text control.
enum class PlaceField { LockMap, KafraPlace, NoTeleportMaps, SellPoint };

// The control a place field is shown in (EMap, EStoreCapra, ETPnotp, ESellNPC), and the memo a block
// area is shown in (MSkills, MBUY, MSTORE).
QString placeControl(PlaceField field);
QString memoControl(BlockArea area);

// What a configurator session holds beside the check boxes and radio groups: the three block memos,
// the place fields and the macro text. The main window's controls show them and hand each edit back;
// the tool windows append and set through here, whether or not those controls are shown.
class ConfigFields : public QObject {
    Q_OBJECT
public:
    QString memo(BlockArea area) const { return m_memos.at(int(area)); }
    // The user's edit of a memo, or (`loaded`) what a load found, told to the controls even when equal.
    void setMemo(BlockArea area, const QString& text, bool loaded = false);
    // Whether a save writes the memo, and what its control says about it.
    bool memoWritable(BlockArea area) const { return m_memoWritable.at(int(area)); }
    QString memoHint(BlockArea area) const { return m_memoHints.at(int(area)); }
    void setMemoState(BlockArea area, bool writable, const QString& hint);
    // Appends the lines after the memo's last line. A memo that no save would write is left alone:
    // false, and refused() says why.
    bool appendBlock(BlockArea area, const QStringList& lines);

    QString place(PlaceField field) const { return m_places.at(int(field)); }
    // A pick: false, and refused() says why, when no save would write the field.
    bool setPlace(PlaceField field, const QString& text);
    // The user's edit, or the value a load found.
    void setPlaceText(PlaceField field, const QString& text);
    bool placeWritable(PlaceField field) const { return m_placeWritable.at(int(field)); }
    void setPlaceState(PlaceField field, bool writable, const QString& hint);

    QString macroText() const;
    void setMacroText(const QString& text, bool loaded = false);
    // The macro editor's text, taken from it when asked after an edit: a copy at each keystroke
    // would slow typing in a long macros.txt.
    void setMacroSource(std::function<QString()> source) { m_macroSource = std::move(source); }
    void macroTextEdited() { m_macroEdited = static_cast<bool>(m_macroSource); }

Q_SIGNALS:
    // `appended` is what appendBlock added at the end (with the break before it), null for any other
    // change: a control can then add it as one undoable step.
    void memoChanged(BlockArea area, const QString& appended);
    void memoStateChanged(BlockArea area);
    void placeChanged(PlaceField field);
    void macroTextChanged();
    void refused(const QString& why);

private:
    std::array<QString, 3> m_memos;
    std::array<bool, 3> m_memoWritable{true, true, true};
    std::array<QString, 3> m_memoHints;
    std::array<QString, 4> m_places;
    std::array<bool, 4> m_placeWritable{true, true, true, true};
    std::array<QString, 4> m_placeHints;
    mutable QString m_macroText;
    mutable bool m_macroEdited = false;
    std::function<QString()> m_macroSource;
};

// The bound controls with the place fields taken from the document's fields: the loaded values go
// there, and a save reads them there. Every other control is the window's.
class FieldOptionControls : public OptionControls {
public:
    FieldOptionControls(ConfigFields& fields, OptionControls& others) : m_fields(fields), m_others(others) {}
    bool hasControl(const QString& name) const override;
    bool isChecked(const QString& name) const override { return m_others.isChecked(name); }
    void setChecked(const QString& name, bool checked) override { m_others.setChecked(name, checked); }
    QString text(const QString& name) const override;
    void setText(const QString& name, const QString& text) override;
    bool isEnabled(const QString& name) const override;
    void setEnabled(const QString& name, bool enabled, const QString& reason) override;

private:
    ConfigFields& m_fields;
    OptionControls& m_others;
};

} // namespace nbl
