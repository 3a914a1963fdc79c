/*
 * Holds the two configuration files as bytes and parsed lines, and turns the window's edits into
 * new bytes for them. load() and loadBytes() both end in adopt(), which replaces the held content;
 * the bot's reading and the block areas are then derived from it on demand by refresh(). Once the
 * fields are filled, setShown() records the baseline that prepare() compares later edits with.
 * prepare() works on copies and reports what would change, and commit() writes that result and
 * moves the held content and the baseline forward.
 */
#include "core/document/ConfigDocument.h"

#include "core/safety/Overwrite.h"
#include "core/text/PathResolver.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nbl {

QString ConfigDocument::configPath() const {
    return m_configPath;
}

QString ConfigDocument::macrosPath() const {
    // A missing macros.txt is looked for again: another program may have made it since.
    return m_macrosExisted ? m_macrosPath : resolvePath(m_folder, QStringLiteral("macros.txt"));
}

// Both files are read into local buffers first, so a failed read replaces none of the held
// content. It does clear m_loaded, because that content belongs to the previously adopted folder.
bool ConfigDocument::load(const QString& folder, QString* error) {
    const QString configFile = resolvePath(folder, QStringLiteral("config.txt"));
    const QString macrosFile = resolvePath(folder, QStringLiteral("macros.txt"));
    QByteArray config;
    QByteArray macros;
    // The bot needs no macros.txt (today's OpenKore ships none): a missing one is an empty editor.
    const QFileInfo macrosInfo(macrosFile);
    // exists() follows links and is false for a dangling one. Counting the link itself sends such
    // a file to readFileBytes() instead of passing it off as an empty editor.
    const bool macrosExist = macrosInfo.exists() || macrosInfo.isSymLink();
    if (!readFileBytes(configFile, &config, error) ||
        (macrosExist && !readFileBytes(macrosFile, &macros, error))) {
        m_loaded = false;
        return false;
    }
    adopt(folder, configFile, macrosFile, config, macros, macrosExist);
    return true;
}

void ConfigDocument::loadBytes(const QString& folder, const QByteArray& config, const QByteArray& macros,
                               bool macrosExist) {
    adopt(folder, resolvePath(folder, QStringLiteral("config.txt")),
          resolvePath(folder, QStringLiteral("macros.txt")), config, macros, macrosExist);
}

// The shown baseline is left alone here. The caller has to fill the fields and call setShown()
// afterwards, otherwise prepare() compares the new content with what was shown of the former one.
void ConfigDocument::adopt(const QString& folder, const QString& configPath, const QString& macrosPath,
                           const QByteArray& config, const QByteArray& macros, bool macrosExist) {
    m_folder = folder;
    m_configPath = configPath;
    m_macrosPath = macrosPath;
    m_configDisk = config;
    m_macrosDisk = macros;
    m_macrosExisted = macrosExist;
    parse();
    m_loaded = true;
}

void ConfigDocument::parse() {
    m_config = LineText::fromBytes(m_configDisk);
    m_macros = LineText::fromBytes(m_macrosDisk);
    m_stale = true;
}

// Both caches are rebuilt together, so the reading and the areas describe the same m_config. Code
// that replaces m_config must set m_stale, or prepare() would go on using the old areas and
// reading.
void ConfigDocument::refresh() const {
    if (!m_stale) return;
    m_reading = readAsBot(m_config, configPath(), &boundOptionKeys());
    m_areas = loadAreas(m_config);
    m_stale = false;
}

LoadReport ConfigDocument::loadOptions(OptionControls& controls) const {
    return LoadOptions(reading(), controls);
}

void ConfigDocument::refreshHints(OptionControls& controls) const {
    RefreshOptionHints(reading(), controls);
}

QString ConfigDocument::macroText() const {
    return memoText(m_macros.texts());
}

// The memo is set as loaded, so memoChanged goes out even when the text is the same as before.
void ConfigDocument::fillArea(BlockArea area) {
    m_fields.setMemo(area, memoText(this->area(area).memo), true);
    refreshAreaHint(area);
}

// The memo's writable state follows `saved`. An area that is saved but not writable keeps an
// editable memo with the problem as its hint; an unsaved one gets the problem plus the read-only
// notice.
void ConfigDocument::refreshAreaHint(BlockArea area) {
    const AreaContent content = this->area(area);
    m_fields.setMemoState(
        area, content.saved,
        content.saved ? (content.writable ? QString() : content.problem)
                      : content.problem + u'\n' +
                            QCoreApplication::translate(
                                "ConfigDocument", "Эти блоки показаны только для чтения и не сохраняются."));
}

void ConfigDocument::refreshAreaHints() {
    for (int a = 0; a < 3; ++a)
        refreshAreaHint(BlockArea(a));
}

void ConfigDocument::fillFields() {
    for (int a = 0; a < 3; ++a)
        fillArea(BlockArea(a));
    m_fields.setMacroText(macroText(), true);
}

// The memos and the macro text are copied, but the controls are kept as a pointer and read only
// when the edits are used. They must outlive the returned value, and a change made in between is
// seen.
ConfigEdits ConfigDocument::edits(const OptionControls* controls) const {
    ConfigEdits e;
    e.controls = controls;
    for (int a = 0; a < 3; ++a)
        e.memos[a] = m_fields.memo(BlockArea(a));
    e.macroText = m_fields.macroText();
    return e;
}

namespace {

// A control without a value is stored as an empty optional, so a value that appears or disappears
// also makes two snapshots differ.
QHash<QString, std::optional<QString>> optionValues(const OptionControls& controls) {
    QHash<QString, std::optional<QString>> values;
    for (const OptionRow& row : optionTable())
        if (row.kind != OptionKind::EmptyName) values.insert(optionName(row), optionValue(row, controls));
    return values;
}

} // namespace

// The option values are copied out of the controls, since the pointer alone would follow later
// changes and nothing would ever differ. Without controls the baseline is empty, and a later save
// with controls treats each option that has a value as changed.
void ConfigDocument::setShown(const ConfigEdits& shown) {
    m_shownOptions =
        shown.controls ? optionValues(*shown.controls) : QHash<QString, std::optional<QString>>();
    m_shownMemos = shown.memos;
    m_shownMacros = shown.macroText;
}

bool ConfigDocument::differsFromShown(const ConfigEdits& edits) const {
    return (edits.controls && optionValues(*edits.controls) != m_shownOptions) ||
           edits.memos != m_shownMemos || edits.macroText != m_shownMacros;
}

// Edits are applied to a copy of m_config, areas first and options second, so an abandoned or
// failed save leaves the held content as it was.
PendingSave ConfigDocument::prepare(const ConfigEdits& edits) const {
    refresh();
    PendingSave save;
    LineText config = m_config;
    bool areasChanged = false;
    for (int a = 0; a < 3; ++a) {
        // An unchanged memo is skipped, which keeps its lines in the file exactly as they are. An
        // area that is not saved is skipped even when its memo differs.
        if (!m_areas[a].saved || edits.memos[a] == m_shownMemos[a]) continue;
        // Each area is found anew: a rewritten one above moves the lines below it.
        const std::optional<AreaEdit> edit =
            areaEdit(config, BlockArea(a), memoLines(edits.memos[a]), &save.error);
        // Both write flags are still false at this point, so the changes already made to the copy
        // for earlier areas go nowhere.
        if (!edit) return save;
        config.replace(edit->begin, edit->count, edit->lines);
        areasChanged = true;
    }
    // Option lines are found after the areas, so that an option line a memo holds takes the window's
    // value too.
    const BotReading reading = areasChanged ? readAsBot(config, configPath(), &boundOptionKeys()) : m_reading;
    if (edits.controls) {
        QList<std::pair<QString, QString>> changed;
        for (const OptionRow* row : rowsInSaveOrder()) {
            if (row->kind == OptionKind::EmptyName) continue;
            const QString name = optionName(*row);
            const std::optional<QString> value = optionValue(*row, *edits.controls);
            // The comparison is with what was shown, not with the file: shown "1" and now "0"
            // gives a pair with "0", while shown "1" and still "1" gives none. A control that no
            // longer yields a value is passed over, so its line is not removed.
            if (value && value != m_shownOptions.value(name)) changed.append({name, *value});
        }
        OptionWrites written = writeOptions(config, reading, changed);
        save.added = std::move(written.added);
        save.elsewhere = std::move(written.elsewhere);
        save.notAdded = std::move(written.notAdded);
    }
    save.config = config.toBytes();
    save.configText = config;
    // Bytes decide, not edits: a change that ends in the same bytes causes no write.
    save.writeConfig = save.config != m_configDisk;
    save.convertedConfig = config.wasWindows1251() && save.writeConfig;

    LineText macros = m_macros;
    if (edits.macroText != m_shownMacros) macros.setTexts(memoLines(edits.macroText));
    save.macros = macros.toBytes();
    // No macros.txt is made for an empty editor.
    save.writeMacros = m_macrosExisted ? save.macros != m_macrosDisk : !macros.isEmpty();
    save.convertedMacros = macros.wasWindows1251() && save.writeMacros;
    return save;
}

// A file that cannot be read counts as changed.
bool ConfigDocument::changedOnDisk() const {
    QByteArray onDisk;
    if (!readFileBytes(configPath(), &onDisk, nullptr)) return true;
    return onDisk != m_configDisk;
}

// Held content is updated per file, according to how many were really replaced, while the shown
// baseline moves only when everything succeeded. After a partial failure the edits therefore still
// count as unsaved.
bool ConfigDocument::commit(const PendingSave& save, const ConfigEdits& edits, QString* error) {
    if (!save.ok()) {
        if (error) *error = save.error;
        return false;
    }
    QList<NewBytes> files;
    if (save.writeConfig) files.append({QFileInfo(configPath()).fileName(), save.config});
    if (save.writeMacros) files.append({QFileInfo(macrosPath()).fileName(), save.macros});
    int written = 0;
    // `written` is needed on failure too. With both files queued and macros.txt failing it is 1 of
    // 2: the config.txt bytes are taken over below, the macros.txt bytes are not.
    const bool ok = replaceKeeping(m_folder, files, BackupReason::Save, error, &written);
    // config.txt goes first: when macros.txt fails, config.txt holds the new bytes already.
    if (save.writeConfig && written > 0) {
        m_configDisk = save.config;
        m_config = save.configText;
        m_stale = true;
    }
    // macros.txt is last in the list, so it was replaced only if the count reaches the full size:
    // 2 of 2 with config.txt, 1 of 1 alone.
    if (save.writeMacros && written == files.size()) {
        m_macrosDisk = save.macros;
        // PendingSave carries no parsed macros, so the lines are made again from the written
        // bytes.
        m_macros = LineText::fromBytes(m_macrosDisk);
        m_macrosExisted = true;
    }
    if (!ok) return false;
    setShown(edits);
    return true;
}

// Each outcome adds its own clause, so one save can report several at once.
QString saveSummary(const PendingSave& save, const QString& time) {
    QString text = QCoreApplication::translate("ConfigDocument", "Сохранено в %1").arg(time);
    if (!save.writeConfig && !save.writeMacros)
        text += QCoreApplication::translate("ConfigDocument", " (без изменений)");
    QStringList keys;
    // Added entries are whole lines; the part before the first space is the key, so "key value" is
    // listed as "key".
    for (const QString& line : save.added)
        keys.append(line.section(u' ', 0, 0));
    if (!keys.isEmpty())
        text += QCoreApplication::translate("ConfigDocument", "; добавлены в конец config.txt: %1")
                    .arg(keys.join(QStringLiteral(", ")));
    if (save.convertedConfig || save.convertedMacros) {
        QStringList files;
        if (save.convertedConfig) files.append(QStringLiteral("config.txt"));
        if (save.convertedMacros) files.append(QStringLiteral("macros.txt"));
        text += QCoreApplication::translate("ConfigDocument", "; %1 переведён из Windows-1251 в UTF-8")
                    .arg(files.join(QCoreApplication::translate("ConfigDocument", " и ")));
    }
    if (!save.elsewhere.isEmpty())
        text += QCoreApplication::translate("ConfigDocument", "; не записаны (бот читает их из !include): %1")
                    .arg(save.elsewhere.join(QStringLiteral(", ")));
    if (!save.notAdded.isEmpty())
        text +=
            QCoreApplication::translate(
                "ConfigDocument", "; не добавлены (config.txt кончается внутри блока или комментария): %1")
                .arg(save.notAdded.join(QStringLiteral(", ")));
    return text;
}

} // namespace nbl
