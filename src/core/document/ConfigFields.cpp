/*
 * Keeps the text, writable state and hints of the block memos and place fields together with the
 * macro text, and signals changes of text to whoever shows them. appendBlock() and setPlace()
 * check the writable state and emit refused() when the text would not be saved; setMemo() and
 * setPlaceText() do not check it. FieldOptionControls puts the place fields in front of another
 * set of controls: names that placeOf() recognises are answered from here, other names are passed
 * on.
 */
#include "core/document/ConfigFields.h"

#include <QCoreApplication>

#include <optional>

namespace nbl {

namespace {

// A field missing from this list is not found by placeOf(), and FieldOptionControls would then
// send its name to the other controls.
constexpr PlaceField kPlaces[] = {PlaceField::LockMap, PlaceField::KafraPlace, PlaceField::NoTeleportMaps,
                                  PlaceField::SellPoint};

std::optional<PlaceField> placeOf(const QString& control) {
    for (const PlaceField field : kPlaces)
        if (placeControl(field) == control) return field;
    return std::nullopt;
}

} // namespace

QString placeControl(PlaceField field) {
    switch (field) {
    case PlaceField::LockMap:
        return QStringLiteral("EMap");
    case PlaceField::KafraPlace:
        return QStringLiteral("EStoreCapra");
    case PlaceField::NoTeleportMaps:
        return QStringLiteral("ETPnotp");
    case PlaceField::SellPoint:
        return QStringLiteral("ESellNPC");
    }
    return {};
}

QString memoControl(BlockArea area) {
    switch (area) {
    case BlockArea::Skills:
        return QStringLiteral("MSkills");
    case BlockArea::Purchase:
        return QStringLiteral("MBUY");
    case BlockArea::Withdrawal:
        return QStringLiteral("MSTORE");
    }
    return {};
}

// `loaded` forces the signal even for equal text. The empty second argument marks a replaced text,
// where appendBlock() passes the piece it added.
void ConfigFields::setMemo(BlockArea area, const QString& text, bool loaded) {
    QString& memo = m_memos[int(area)];
    if (memo == text && !loaded) return;
    memo = text;
    Q_EMIT memoChanged(area, QString());
}

void ConfigFields::setMemoState(BlockArea area, bool writable, const QString& hint) {
    m_memoWritable[int(area)] = writable;
    m_memoHints[int(area)] = hint;
    Q_EMIT memoStateChanged(area);
}

bool ConfigFields::appendBlock(BlockArea area, const QStringList& lines) {
    if (lines.isEmpty()) return false;
    if (!memoWritable(area)) {
        Q_EMIT refused(QCoreApplication::translate(
                           "ConfigFields", "Блок не добавлен: в config.txt нет места для таких блоков, и "
                                           "сохранение не записало бы его.\n%1")
                           .arg(memoHint(area)));
        return false;
    }
    QString& memo = m_memos[int(area)];
    const QString text = lines.join(u'\n');
    // After the memo's last line.
    const QString appended = memo.isEmpty() ? text : u'\n' + text;
    // With "a" in the memo and the lines "b" and "c", the added piece is "\nb\nc"; an empty memo
    // gets "b\nc" with no blank line in front.
    memo += appended;
    Q_EMIT memoChanged(area, appended);
    return true;
}

bool ConfigFields::setPlace(PlaceField field, const QString& text) {
    if (!placeWritable(field)) {
        Q_EMIT refused(QCoreApplication::translate(
                           "ConfigFields", "Место не записано: сохранение не записало бы это поле.\n%1")
                           .arg(m_placeHints.at(int(field))));
        return false;
    }
    setPlaceText(field, text);
    return true;
}

// Equal text ends here without a signal, so a listener that writes the same text back does not
// start a loop.
void ConfigFields::setPlaceText(PlaceField field, const QString& text) {
    QString& place = m_places[int(field)];
    if (place == text) return;
    place = text;
    Q_EMIT placeChanged(field);
}

// No signal is emitted; FieldOptionControls::setEnabled() passes the state on to the window's
// controls itself.
void ConfigFields::setPlaceState(PlaceField field, bool writable, const QString& hint) {
    m_placeWritable[int(field)] = writable;
    m_placeHints[int(field)] = hint;
}

// The editor's text is fetched only when it was marked as edited, then kept until the next edit,
// so repeated calls do not fetch it again.
QString ConfigFields::macroText() const {
    if (m_macroEdited) {
        m_macroText = m_macroSource();
        m_macroEdited = false;
    }
    return m_macroText;
}

// The mark is cleared first, otherwise the next macroText() would fetch the editor's text over the
// one set here.
void ConfigFields::setMacroText(const QString& text, bool loaded) {
    m_macroEdited = false;
    if (m_macroText == text && !loaded) return;
    m_macroText = text;
    Q_EMIT macroTextChanged();
}

bool FieldOptionControls::hasControl(const QString& name) const {
    return placeOf(name) || m_others.hasControl(name);
}

QString FieldOptionControls::text(const QString& name) const {
    if (const auto field = placeOf(name)) return m_fields.place(*field);
    return m_others.text(name);
}

// Uses the unchecked setter, so a place that is not writable can still be filled with its value.
void FieldOptionControls::setText(const QString& name, const QString& text) {
    if (const auto field = placeOf(name)) return m_fields.setPlaceText(*field, text);
    m_others.setText(name, text);
}

bool FieldOptionControls::isEnabled(const QString& name) const {
    if (const auto field = placeOf(name)) return m_fields.placeWritable(*field);
    return m_others.isEnabled(name);
}

// Unlike the other methods this one does not stop at a place field. The other controls may lack
// the name, hence the check before passing it on.
void FieldOptionControls::setEnabled(const QString& name, bool enabled, const QString& reason) {
    if (const auto field = placeOf(name)) m_fields.setPlaceState(*field, enabled, reason);
    // The window shows the state too.
    if (m_others.hasControl(name)) m_others.setEnabled(name, enabled, reason);
}

} // namespace nbl
