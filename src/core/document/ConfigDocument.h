#pragma once

#include "core/config/BlockAreas.h"
#include "core/config/BotReading.h"
#include "core/config/OptionBinding.h"
#include "core/text/LineText.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nbl {

// What the window holds that a save writes: the bound controls, the three block memos and the
// macro editor's text.
struct ConfigEdits {
    const OptionControls* controls = nullptr;
    std::array<QString, 3> memos; // by BlockArea
    QString macroText;
};

// What a save would write, worked out before anything is written.
struct PendingSave {
    LineText configText;
    QByteArray config;
    QByteArray macros;
    bool writeConfig = false; // the bytes differ from the file's
    bool writeMacros = false;
    QStringList added;            // "key value" lines appended at the end of config.txt
    QStringList elsewhere;        // changed options the bot reads from another file: not written
    QStringList notAdded;         // changed options missing from the file that could not be appended
    bool convertedConfig = false; // Windows-1251 written as UTF-8
    bool convertedMacros = false;
    QString error; // a changed block area that cannot be written; nothing is written then
    bool ok() const { return error.isEmpty(); }
};

// A configurator session's configuration: config.txt and macros.txt of one folder as they were read
// or last written, what the bot reads from them, and what the window showed of them. A save changes
// only the lines of what the window changed; every other byte of both files stays as it was.
class ConfigDocument {
public:
    // Reads both files of `folder`; false with the reason. A missing macros.txt is an empty one.
    bool load(const QString& folder, QString* error);
    // The same from bytes already read; `folder` places the files (and their includes).
    void loadBytes(const QString& folder, const QByteArray& config, const QByteArray& macros,
                   bool macrosExist);
    bool isLoaded() const { return m_loaded; }
    // What is held no longer belongs to the folder: no save may write it there.
    void unload() { m_loaded = false; }
    QString folder() const { return m_folder; }
    QString configPath() const;
    QString macrosPath() const;

    const LineText& config() const { return m_config; }
    const BotReading& reading() const {
        refresh();
        return m_reading;
    }
    const LineText& macros() const { return m_macros; }
    bool macrosExisted() const { return m_macrosExisted; }

    // The values the bot reads, into the controls.
    LoadReport loadOptions(OptionControls& controls) const;
    // The loaded options' hints anew (after a switch of language).
    void refreshHints(OptionControls& controls) const;
    AreaContent area(BlockArea area) const {
        refresh();
        return m_areas.at(int(area));
    }
    QString macroText() const;

    // What the window shows right after a load or a save: a save writes only what differs from it.
    void setShown(const ConfigEdits& shown);
    bool differsFromShown(const ConfigEdits& edits) const;

    PendingSave prepare(const ConfigEdits& edits) const;
    // config.txt on disk differs from what was read or last written (another program wrote it).
    bool changedOnDisk() const;
    // Writes config.txt, then macros.txt; on success what was written is what is held and shown.
    bool commit(const PendingSave& save, const ConfigEdits& edits, QString* error);

private:
    void parse();
    // Takes the files' bytes as the document's, with the names they were found under.
    void adopt(const QString& folder, const QString& configPath, const QString& macrosPath,
               const QByteArray& config, const QByteArray& macros, bool macrosExist);
    // The bot's reading and the areas of what is held, worked out when first needed after a save.
    void refresh() const;

    bool m_loaded = false;
    QString m_folder;
    QString m_configPath;
    QString m_macrosPath;
    QByteArray m_configDisk; // config.txt as read or last written
    LineText m_config;
    mutable bool m_stale = true;
    mutable BotReading m_reading;
    mutable std::array<AreaContent, 3> m_areas;
    QByteArray m_macrosDisk;
    LineText m_macros;
    bool m_macrosExisted = false;
    // What the window showed: the option values in the file's syntax, the memos, the macros.
    QHash<QString, std::optional<QString>> m_shownOptions;
    std::array<QString, 3> m_shownMemos;
    QString m_shownMacros;
};

// "Сохранено в 12:00:00" and what else the user must know about the save.
QString saveSummary(const PendingSave& save, const QString& time);

} // namespace nbl
