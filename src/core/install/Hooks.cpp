/*
 * Puts lines of Perl into the bot's sources and takes them out again, all on bytes in memory;
 * reading and writing the files is left to the caller. SourceLines cuts the bytes into lines, and
 * the insert functions first drop leftovers of earlier runs, then look for an anchor line by its
 * content and insert next to it. Each run put in is recorded in HookEdit::inserted, and
 * removeHooks() needs that record to find the runs again.
 */
#include "core/install/Hooks.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace nbl {

// "\n", "\r\n" and a lone "\r" each end a line, and the first one met becomes m_eol. "a\r\nb"
// gives the lines "a\r\n" and "b", with "\r\n" for insertions.
SourceLines::SourceLines(const QByteArray& bytes) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r') continue;
        qsizetype end = i + 1;
        if (c == '\r' && end < bytes.size() && bytes.at(end) == '\n') ++end;
        if (m_eol.isEmpty()) m_eol = bytes.mid(i, end - i);
        m_lines.append(bytes.mid(start, end - start));
        start = end;
        // The loop's ++i then lands on the first byte of the next line; without this the "\n" of a
        // "\r\n" would count as a line of its own.
        i = end - 1;
    }
    if (start < bytes.size()) m_lines.append(bytes.mid(start));
    if (m_eol.isEmpty()) m_eol = "\n";
}

QByteArray SourceLines::bytes() const {
    QByteArray out;
    for (const QByteArray& l : m_lines)
        out += l;
    return out;
}

QByteArray SourceLines::text(qsizetype index) const {
    QByteArray l = m_lines.at(index);
    while (l.endsWith('\n') || l.endsWith('\r'))
        l.chop(1);
    return l;
}

void SourceLines::insert(qsizetype index, const QList<QByteArray>& texts) {
    // A last line without a line end gets one, or our first line would join it.
    if (index == m_lines.size() && index > 0 && text(index - 1) == m_lines.at(index - 1))
        m_lines[index - 1] += m_eol;
    for (qsizetype i = 0; i < texts.size(); ++i)
        m_lines.insert(index + i, texts.at(i) + m_eol);
}

// Compares without line ends, so a run is found whichever line end it was written with. After a
// removal i stays where it is, because the following line has moved there and may start another
// run.
int SourceLines::removeRuns(const QList<QByteArray>& texts) {
    int runs = 0;
    // An empty run would match without removing anything, and the loop below would not advance.
    if (texts.isEmpty()) return 0;
    for (qsizetype i = 0; i + texts.size() <= m_lines.size();) {
        bool match = true;
        for (qsizetype j = 0; j < texts.size() && match; ++j)
            match = text(i + j) == texts.at(j);
        if (match) {
            m_lines.remove(i, texts.size());
            ++runs;
        } else {
            ++i;
        }
    }
    return runs;
}

// The whole line must be equal, indentation included; a negative `from` searches from the start,
// and -1 means not found.
qsizetype SourceLines::find(const QByteArray& line, qsizetype from) const {
    for (qsizetype i = std::max<qsizetype>(from, 0); i < m_lines.size(); ++i)
        if (text(i) == line) return i;
    return -1;
}

// Core Perl on both systems: today's bot loads Win32::API only in its Tk and Vx interfaces. On Windows
// system(1, ...) starts the program without waiting for it.
QByteArray consoleHookCommand(HookSystem system) {
    return system == HookSystem::Windows ? "system(1, 'NBL.exe', '-nbc');" : "system('./nbl -nbc &');";
}
QByteArray windowedHookCommand(HookSystem system) {
    return system == HookSystem::Windows ? "system(1, 'NBL.exe', '-nbc1');" : "system('./nbl -nbc1 &');";
}

QByteArray perlString(const QString& text) {
    QByteArray out = "\"";
    // Going by UCS-4 gives a character outside the BMP one escape instead of two for its
    // surrogates.
    for (const char32_t u : text.toUcs4()) {
        // Perl would interpolate "$" and "@" inside double quotes, so they are escaped like the
        // quote and the backslash.
        if (u == U'"' || u == U'\\' || u == U'$' || u == U'@') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else {
            // Control characters and DEL come here too. The code is padded to four digits: "К"
            // (U+041A) becomes \x{041A}.
            out += "\\x{" + QByteArray::number(uint(u), 16).toUpper().rightJustified(4, '0') + "}";
        }
    }
    return out + "\"";
}

namespace {

// The menu's title: Alt+N opens the bot's own "I&nfo".
QList<QByteArray> menuHook(HookSystem system, const QByteArray& title = "N&BL") {
    // insertWxHooks() recognises leftovers by comparing with exactly these lines, so once a line
    // here changes, runs written with the former text are no longer found by it.
    return {"\t", "\t# NBL menu", "\tmy $nbcMenu = new Wx::Menu();",
            "\t$self->addMenu($nbcMenu, " + perlString(QStringLiteral("&Конфигурировать..")) + ", sub {",
            // Typed keys reach the bot through its command line: it must hold the focus when a save
            // sends "reload all".
            "\t$self->{inputBox}->SetFocus if $self->{inputBox};", "\t" + windowedHookCommand(system),
            "\t} );", "\t$self->createnbcMenu($nbcMenu) if ($self->can('createnbcMenu'));",
            "\t$menu->Append($nbcMenu, '" + title + "');"};
}

QList<QByteArray> buttonHook() {
    // The id 761 ties the button to its handler, so both lines must carry the same number. The
    // empty last line belongs to the run and is removed with it.
    return {"\t$label = new Wx::Button($infoPanel, 761, \"RAll\", wxDefaultPosition, [1, 1]);",
            "\t\t$hsizer->Add($label, 0);",
            "\t\tEVT_BUTTON($self, 761, sub { Commands::run(\"reload all\"); });", ""};
}

QByteArray indentOf(const QByteArray& line) {
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == ' ' || line.at(i) == '\t'))
        ++i;
    return line.left(i);
}

// Our own entries, as earlier starts may have left them: any indentation, either table shape.
bool isCommandHookLine(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    // Both the start and one of the two commands must match, so another entry that merely begins
    // with nbl stays in the table.
    return (t.startsWith("nbl ") || t.startsWith("['nbl',")) &&
           (t.contains(consoleHookCommand(HookSystem::Posix)) ||
            t.contains(consoleHookCommand(HookSystem::Windows)));
}

} // namespace

HookEdit insertCommandHook(const QByteArray& commandsPm, HookSystem system) {
    HookEdit edit;
    SourceLines lines(commandsPm);
    // Leftovers of an interrupted start go first, so they are not kept for good.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (isCommandHookLine(lines.text(i))) lines.removeRuns({lines.text(i)});
    // Each pattern wants the opening alone on its line; an opening with an entry behind it on the
    // same line is not taken.
    static const QRegularExpression classic(QStringLiteral("^\\s*%handlers\\s*=\\s*\\(\\s*$"));
    static const QRegularExpression current(QStringLiteral("^\\s*register\\s*\\(\\s*$"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = QString::fromUtf8(lines.text(i));
        const bool isClassic = classic.match(text).hasMatch();
        if (!isClassic && !current.match(text).hasMatch()) continue;
        // The new entry copies the indentation of the table's first entry. When the next line is
        // missing or not indented, it gets the opening line's indentation plus a tab.
        QByteArray indent = i + 1 < lines.size() ? indentOf(lines.text(i + 1)) : QByteArray();
        if (indent.isEmpty()) indent = indentOf(lines.text(i)) + "\t";
        const QByteArray entry =
            isClassic ? indent + "nbl                => sub { " + consoleHookCommand(system) + " },"
                      : indent + "['nbl', T(\"Start the NBL configurator.\"), sub { " +
                            consoleHookCommand(system) + " }],";
        // The entry goes in first, and its trailing comma parts it from the one that follows. Only
        // the first table opening found is used, as the function returns here.
        lines.insert(i + 1, {entry});
        edit.inserted.append({entry});
        edit.bytes = lines.bytes();
        edit.ok = true;
        return edit;
    }
    edit.error = QCoreApplication::translate(
        "Hooks", "В src/Commands.pm не найдена таблица команд бота (\"%handlers = (\" или "
                 "\"register(\"), поэтому команда nbl не добавлена.");
    // On failure the caller gets its input back as it came, even if leftovers were taken out of
    // `lines`.
    edit.bytes = commandsPm;
    return edit;
}

HookEdit insertWxHooks(const QByteArray& wxPm, HookSystem system) {
    HookEdit edit;
    SourceLines lines(wxPm);
    // Left by an interrupted start, of this version or an earlier one, of either system's build.
    for (const HookSystem leftBy : {HookSystem::Posix, HookSystem::Windows}) {
        lines.removeRuns(menuHook(leftBy));
        lines.removeRuns(menuHook(leftBy, "&NBL"));
    }
    lines.removeRuns(buttonHook());
    QStringList missing;
    const qsizetype help = lines.find("\t# Help menu");
    // Only a "}" in the first column matches, so indented closing braces after the Help menu are
    // passed over and the menu lands at the end of the enclosing block.
    const qsizetype close = help < 0 ? -1 : lines.find("}", help);
    if (close >= 0) {
        lines.insert(close, menuHook(system));
        edit.inserted.append(menuHook(system));
    } else {
        missing.append(QCoreApplication::translate(
            "Hooks", "меню NBL (нет строки \"# Help menu\" или \"}\" после неё)"));
    }
    // Searched for after the menu went in, because that insertion shifts the lines behind it.
    const qsizetype panel = lines.find("\t$infoPanel->SetSizerAndFit($hsizer);");
    if (panel >= 0) {
        lines.insert(panel, buttonHook());
        edit.inserted.append(buttonHook());
    } else {
        missing.append(QCoreApplication::translate(
            "Hooks", "кнопка RAll (нет строки \"$infoPanel->SetSizerAndFit($hsizer);\")"));
    }
    // The two hooks are independent: with one anchor missing, `ok` is false, yet `bytes` holds the
    // other hook and `inserted` lists just that one.
    edit.ok = missing.isEmpty();
    if (!missing.isEmpty())
        edit.error = QCoreApplication::translate("Hooks", "В src/Interface/Wx.pm не добавлено: %1.")
                         .arg(missing.join(QStringLiteral("; ")));
    edit.bytes = lines.bytes();
    return edit;
}

// A run matches only as a whole, so one with a line edited since the insertion stays in the file
// completely.
QByteArray removeHooks(const QByteArray& bytes, const QList<QList<QByteArray>>& inserted) {
    SourceLines lines(bytes);
    for (const QList<QByteArray>& run : inserted)
        lines.removeRuns(run);
    return lines.bytes();
}

} // namespace nbl
