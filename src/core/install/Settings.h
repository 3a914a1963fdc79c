#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nbl {

// data/nimset.cfg: lines 0 and 1 the configurator window's left and top edge ("word value"),
// 2 the bot window id, 3 the "RAll" button id, 4 the profile name. Writers replace only their lines.
class SettingsFile {
public:
    static constexpr int kMinLines = 5;
    static constexpr int kLeftLine = 0;
    static constexpr int kTopLine = 1;
    static constexpr int kBotWindowLine = 2;
    static constexpr int kReloadButtonLine = 3;
    static constexpr int kProfileLine = 4;

    static constexpr int kDesignLeft = 390;
    static constexpr int kDesignTop = 191;

    explicit SettingsFile(QString root);

    QString path() const;
    // Reads the whole file; fails when it is missing, unreadable or shorter than five lines.
    bool load(QString* error);
    // Reads the file and mends what a writer could not use, so that the next save writes a sound
    // file: a missing file becomes the design position with no bot, no button and no profile (a real
    // bot folder has none, so that is no problem); an unreadable file the same, a short one gets its
    // missing lines, a position or window line that is no whole number its design value, and the
    // other lines stay. `problem` says what was mended, for the one report at start; empty when the
    // file was missing or sound.
    void loadRepaired(QString* problem);
    bool save(QString* error) const;

    QStringList& lines() { return m_lines; }
    const QStringList& lines() const { return m_lines; }

    // Position rules: the up to 5 characters after the first blank, strictly an integer.
    static std::optional<int> readPosition(const QString& line);
    static QString writePosition(QString line, int value);

private:
    QString m_root;
    QStringList m_lines;
};

} // namespace nbl
