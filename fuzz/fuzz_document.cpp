// The configurator's document on an arbitrary config.txt with random edits of the bound controls: a
// save without edits writes the file's own bytes (UTF-8 files) and a save with edits changes what the
// bot reads in the edited keys only, to the values the controls stand for; a second save is the first.
#include "core/config/MemoryOptionControls.h"
#include "core/document/ConfigDocument.h"

#include <cstdint>
#include <cstdlib>

using namespace nbl;

namespace {

ConfigEdits shownEdits(const ConfigDocument& doc, const OptionControls& controls) {
    ConfigEdits e;
    e.controls = &controls;
    for (int a = 0; a < 3; ++a)
        e.memos[a] = memoText(doc.area(BlockArea(a)).memo);
    e.macroText = doc.macroText();
    return e;
}

QHash<QString, std::optional<QString>> values(const BotReading& r) {
    QHash<QString, std::optional<QString>> out;
    for (auto it = r.options.begin(); it != r.options.end(); ++it)
        out.insert(it.key(), it->value);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the edits; the rest is the file.
    const unsigned seed = data[0] | (data[1] << 8);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QString folder = QStringLiteral("/nonexistent/control");
    ConfigDocument doc;
    doc.loadBytes(folder, bytes, {}, false);
    MemoryOptionControls controls;
    doc.loadOptions(controls);
    const ConfigEdits shown = shownEdits(doc, controls);
    doc.setShown(shown);

    const PendingSave unedited = doc.prepare(shown);
    if (!unedited.ok()) std::abort();
    if (!doc.config().wasWindows1251() && unedited.config != bytes) std::abort();

    // Random edits of enabled controls.
    const auto table = optionTable();
    QStringList edited;
    unsigned s = seed;
    for (int n = 0; n < 1 + int(seed % 4); ++n) {
        s = s * 1103515245u + 12345u;
        const OptionRow& row = table[(s >> 8) % table.size()];
        const QStringList names = controlNames(row);
        const QString control = names.at((s >> 4) % names.size());
        if (!controls.isEnabled(control)) continue;
        if (row.kind == OptionKind::Text)
            controls.setText(control, QStringLiteral("v%1").arg(s % 1000));
        else
            controls.setChecked(control, row.kind == OptionKind::Radio ? true : !controls.isChecked(control));
        edited.append(optionName(row));
    }
    ConfigEdits now = shown;
    const PendingSave save = doc.prepare(now);
    if (!save.ok()) std::abort();
    const BotReading before = readAsBot(doc.config(), folder + QStringLiteral("/config.txt"));
    const LineText written = LineText::fromBytes(save.config);
    const BotReading after = readAsBot(written, folder + QStringLiteral("/config.txt"));
    const auto b = values(before);
    const auto a = values(after);
    QSet<QString> keys(b.keyBegin(), b.keyEnd());
    for (auto it = a.keyBegin(); it != a.keyEnd(); ++it)
        keys.insert(*it);
    for (const QString& key : keys) {
        if (b.value(key) == a.value(key) && b.contains(key) == a.contains(key)) continue;
        if (!edited.contains(key)) std::abort();
    }
    for (const OptionRow& row : table) {
        const QString name = optionName(row);
        if (!edited.contains(name) || save.notAdded.contains(name) || save.elsewhere.contains(name)) continue;
        const std::optional<QString> value = optionValue(row, controls);
        // The bot drops trailing blanks; a value it reads is the value written.
        if (value && a.contains(name) && a.value(name).value_or(QString()) != value->trimmed() &&
            a.value(name).value_or(QString()).trimmed() != value->trimmed())
            std::abort();
    }
    // Saved, then loaded again: nothing more to write.
    ConfigDocument again;
    again.loadBytes(folder, save.config, {}, false);
    MemoryOptionControls controls2;
    again.loadOptions(controls2);
    const ConfigEdits shown2 = shownEdits(again, controls2);
    again.setShown(shown2);
    if (again.prepare(shown2).config != save.config) std::abort();
    return 0;
}
