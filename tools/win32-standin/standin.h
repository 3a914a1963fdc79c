// What both Windows stand-ins of the bot share: the log, the Perl literals of the hooks, the start of a
// hook's program as Perl's system(1, ...) does it, and the bot's few commands.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace standin {

// Asks for the size first, then fills a string of just that size. The length is passed explicitly,
// so no terminating null is counted. Empty text returns early because the Windows call fails on a
// length of 0.
inline std::string toUtf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// The reverse of toUtf8 for a code page of the caller's choice, with the same two calls and the
// same early return.
inline std::wstring fromCodePage(const std::string& bytes, UINT codePage) {
    if (bytes.empty()) return {};
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring out(size_t(size), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), out.data(), size);
    return out;
}

struct Options {
    std::wstring log = L"logs\\standin.log";
    // Stays -1 when the option is not given, so that a caller can tell that from an explicit 0.
    int titleDelay = -1;
    int buttons = -1;
    std::wstring control; // --control: the bot's control folders
    std::wstring logs;    // --logs: its logs folder, where its log then goes
};

// Accepts both "--name=value" and "--name value"; arguments it does not know are passed over.
inline Options readOptions() {
    Options options;
    bool ownLog = false;
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return options;
    for (int i = 1; i < argc; ++i) {
        std::wstring name = argv[i];
        std::wstring value;
        const size_t equals = name.find(L'=');
        // "--logs=logs/A" is split into the name "--logs" and the value "logs/A"; only the first
        // equals sign counts, so a value may hold more of them.
        if (name.rfind(L"--", 0) == 0 && equals != std::wstring::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        } else if (i + 1 < argc) {
            // The next word is only a candidate value. It is skipped for the three names below;
            // after any other argument it is looked at again in its own right, so an unknown word
            // does not swallow the option behind it.
            value = argv[i + 1];
            if (name == L"--log" || name == L"--title-delay" || name == L"--buttons") ++i;
        }
        if (name == L"--log") {
            options.log = value;
            ownLog = true;
        } else if (name == L"--control")
            options.control = value;
        else if (name == L"--logs")
            options.logs = value;
        else if (name == L"--title-delay")
            options.titleDelay = _wtoi(value.c_str());
        else if (name == L"--buttons")
            options.buttons = _wtoi(value.c_str());
    }
    LocalFree(argv);
    // Done after the loop so that the order of the options does not matter: an explicit --log wins
    // over the folder of --logs, wherever it stands.
    if (!ownLog && !options.logs.empty()) options.log = options.logs + L"\\standin.log";
    return options;
}

// Every line is its own open, append and close, so a test reads the file whole at any moment and both
// stand-ins may share it.
class Log {
public:
    // Fixes the path as absolute, so that a later change of the current folder does not move the
    // log, and makes its parent folders. If the full path does not fit the buffer, the path is
    // kept as given.
    explicit Log(const std::wstring& path) {
        wchar_t full[MAX_PATH * 4];
        const DWORD n = GetFullPathNameW(path.c_str(), DWORD(std::size(full)), full, nullptr);
        m_path = n > 0 && n < std::size(full) ? std::wstring(full, n) : path;
        // Starting at index 3 skips the root "C:\". For C:\bot\logs\standin.log this creates
        // C:\bot, then C:\bot\logs; the file's name has no separator after it and so is not made a
        // folder. A folder that already exists just makes the call fail, which is ignored.
        for (size_t i = m_path.find_first_of(L"\\/", 3); i != std::wstring::npos;
             i = m_path.find_first_of(L"\\/", i + 1))
            CreateDirectoryW(m_path.substr(0, i).c_str(), nullptr);
    }

    void write(const std::wstring& line) const {
        const std::string bytes = toUtf8(line) + '\n';
        // Another process may hold the file for a moment, so opening is tried up to 50 times, 10
        // ms apart. After about half a second the line is dropped and the bot goes on.
        for (int attempt = 0; attempt < 50; ++attempt) {
            // With FILE_APPEND_DATA as the only write access, the system puts each write at the
            // current end of the file, so writers in two processes do not overwrite each other's
            // lines.
            HANDLE file = CreateFileW(m_path.c_str(), FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file == INVALID_HANDLE_VALUE) {
                Sleep(10);
                continue;
            }
            DWORD written = 0;
            WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
            CloseHandle(file);
            return;
        }
    }

private:
    std::wstring m_path;
};

// Lines come back as raw bytes without their endings, for perlLiteral to interpret. A file that
// cannot be opened gives an empty list, which the hook readers below take as "no hook".
inline std::vector<std::string> readLines(const wchar_t* path) {
    std::vector<std::string> lines;
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lines;
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // CRLF, a lone CR and a lone LF each end one line: "a\r\n\nb" gives "a", "" and "b".
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // Keeps a last line without an ending; a file that ends in a newline gets no extra empty line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

inline std::string trimmed(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t") + 1 - first);
}

inline bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

inline int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A Perl string literal starting at pos, as the interpreter holds it in a source without "use utf8":
// each byte is one character (Latin-1), only escapes give characters beyond 255. On success pos is past
// the closing quote.
inline bool perlLiteral(const std::string& text, size_t& pos, std::u32string& out) {
    // On failure pos stays where it was, though out may by then hold part of the text.
    if (pos >= text.size() || (text[pos] != '\'' && text[pos] != '"')) return false;
    const char quote = text[pos];
    out.clear();
    for (size_t i = pos + 1; i < text.size(); ++i) {
        const char c = text[i];
        // An escaped quote never gets here, as the escape branch below consumes the character
        // after the backslash.
        if (c == quote) {
            pos = i + 1;
            return true;
        }
        if (c != '\\' || i + 1 >= text.size()) {
            out += char32_t(static_cast<unsigned char>(c));
            continue;
        }
        const char e = text[++i];
        if (quote == '\'') {
            if (e != '\\' && e != '\'') out += U'\\';
            out += char32_t(static_cast<unsigned char>(e));
            continue;
        }
        if (e == 'x') {
            char32_t code = 0;
            if (i + 1 < text.size() && text[i + 1] == '{') {
                size_t j = i + 2;
                // \x{41a} goes 4, then 4*16+1 = 65, then 65*16+10 = 1050, which is U+041A. With no
                // closing brace, j reaches the end of the text and the literal fails as
                // unterminated.
                for (; j < text.size() && text[j] != '}'; ++j)
                    if (hexValue(text[j]) >= 0) code = code * 16 + char32_t(hexValue(text[j]));
                i = j;
            } else {
                for (int k = 0; k < 2 && i + 1 < text.size() && hexValue(text[i + 1]) >= 0; ++k)
                    code = code * 16 + char32_t(hexValue(text[++i]));
            }
            out += code;
        } else if (e >= '0' && e <= '7') {
            // Up to three octal digits: \101 goes 1, 8, 65, the letter A.
            char32_t code = char32_t(e - '0');
            for (int k = 0; k < 2 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7'; ++k)
                code = code * 8 + char32_t(text[++i] - '0');
            out += code;
        } else {
            // The two strings run in parallel: the position of the letter in the first picks the
            // character in the second. Both must change together. Other characters stand for
            // themselves, so \" gives a plain quote.
            static const std::string from = "tnrfbae";
            static const std::u32string to = U"\t\n\r\f\b\a\x1b";
            const size_t k = from.find(e);
            out += k == std::string::npos ? char32_t(static_cast<unsigned char>(e)) : to[k];
        }
    }
    return false;
}

// What wx shows for a Perl string.
inline std::wstring toWide(const std::u32string& text) {
    std::wstring out;
    for (char32_t c : text) {
        // wchar_t has 16 bits on Windows, so such a character becomes a surrogate pair: for
        // U+1F600 the rest is 0xF600, giving 0xD83D and 0xDE00.
        if (c >= 0x10000) {
            out += wchar_t(0xD800 + ((c - 0x10000) >> 10));
            out += wchar_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += wchar_t(c);
        }
    }
    return out;
}

// What Perl hands to the ANSI Windows calls for a string: its Latin-1 bytes, or its internal UTF-8 once
// any character is beyond 255, read back in the ANSI code page.
inline std::wstring toAnsiCall(const std::u32string& text) {
    // Decided for the whole string before any byte is made: U+00E9 is the single byte E9 in a
    // Latin-1 string, but C3 A9 as soon as one other character lies beyond 0xFF.
    bool wide = false;
    for (char32_t c : text)
        wide = wide || c > 0xFF;
    std::string bytes;
    for (char32_t c : text) {
        if (!wide) {
            bytes += char(c);
            continue;
        }
        const std::wstring w = toWide(std::u32string(1, c));
        bytes += toUtf8(w);
    }
    return fromCodePage(bytes, CP_ACP);
}

// present implies a non-empty argv when systemCall made the command; the program is argv's first
// element.
struct Command {
    bool present = false;
    std::vector<std::wstring> argv;

    // Joined without quotes, for the log only; startLikePerl builds the real command line.
    std::wstring shown() const {
        std::wstring out;
        for (const std::wstring& a : argv)
            out += (out.empty() ? L"" : L" ") + a;
        return out;
    }
};

// The arguments of "system(1, 'prog', 'arg', ...)" found in a line of Perl.
inline Command systemCall(const std::string& line) {
    // "system(1, 'NBL.exe', '-nbc')" gives the argv NBL.exe and -nbc. The leading number is
    // dropped, and only directly after the parenthesis.
    Command command;
    size_t pos = line.find("system(");
    if (pos == std::string::npos) return command;
    pos += 7;
    bool first = true;
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == ' ' || c == '\t' || c == ',') {
            ++pos;
        } else if (c == ')') {
            break;
        } else if (first && c >= '0' && c <= '9') {
            while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9')
                ++pos;
        } else {
            std::u32string literal;
            // Anything but a quoted literal, such as a variable, voids the whole call rather than
            // giving a command with arguments left out.
            if (!perlLiteral(line, pos, literal)) return Command{};
            command.argv.push_back(toAnsiCall(literal));
        }
        first = false;
    }
    command.present = !command.argv.empty();
    return command;
}

// src/Commands.pm's "nbl" entry, in either shape of the command table; as in a Perl hash, the last wins.
inline Command readCommandHook(const wchar_t* path) {
    Command hook;
    for (const std::string& line : readLines(path)) {
        const std::string t = trimmed(line);
        // The prefix is tested on the trimmed line, so indentation does not matter and an entry
        // commented out with # does not match.
        const bool current = startsWith(t, "['nbl',") || startsWith(t, "[\"nbl\",");
        const bool classic = startsWith(t, "nbl ") || startsWith(t, "nbl=") || startsWith(t, "nbl\t");
        if (!current && !classic) continue;
        const Command found = systemCall(t);
        // A matching line without a usable system call leaves an earlier hook in force.
        if (found.present) hook = found;
    }
    return hook;
}

// The title hook of a bot started beside others: a mainLoop::setTitle hook in src/Commands.pm, read at
// the start like the rest of the file, puts "[NBL_PROFILE] " before the title.
inline std::wstring titlePrefix(const wchar_t* path) {
    bool hooked = false;
    // Both texts must stand on the same line for the hook to count.
    for (const std::string& line : readLines(path))
        hooked = hooked || (line.find("'mainLoop::setTitle'") != std::string::npos &&
                            line.find("$ENV{NBL_PROFILE}") != std::string::npos);
    wchar_t profile[1024];
    const DWORD n = GetEnvironmentVariableW(L"NBL_PROFILE", profile, DWORD(std::size(profile)));
    // The call returns 0 for an unset variable and the needed size for one that is too long, so
    // both ends are checked. A profile named A gives "[A] ".
    if (!hooked || n == 0 || n >= std::size(profile)) return {};
    return L"[" + std::wstring(profile, n) + L"] ";
}

inline std::wstring quotedArgument(const std::wstring& arg) {
    // An empty argument is quoted too, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t") == std::wstring::npos) return arg;
    return L"\"" + arg + L"\"";
}

// As Perl's system(1, LIST) on Windows: the program as written, relative to the current folder, else
// looked up on PATH; not waited for; the bot's standard handles inherited, or a console of its own when
// the bot has none.
inline bool startLikePerl(const Command& command, DWORD& error) {
    // Returns true once the process exists, whatever becomes of it later. For a command that is
    // not present it returns false with error still 0.
    error = 0;
    if (!command.present) return false;
    std::wstring line;
    for (const std::wstring& a : command.argv)
        line += (line.empty() ? L"" : L" ") + quotedArgument(a);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const HANDLE handles[3] = {GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                               GetStdHandle(STD_ERROR_HANDLE)};
    DWORD flags = CREATE_NEW_PROCESS_GROUP;
    bool anyHandle = false;
    for (HANDLE h : handles)
        anyHandle = anyHandle || (h != nullptr && h != INVALID_HANDLE_VALUE);
    // One usable handle is enough to pass on all three; the TRUE given to CreateProcessW below is
    // what lets the child inherit them.
    if (anyHandle) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = handles[0];
        startup.hStdOutput = handles[1];
        startup.hStdError = handles[2];
    } else {
        flags |= CREATE_NEW_CONSOLE;
    }
    std::wstring program = command.argv.front();
    // The first attempt takes the program as written, the second the path that the search found;
    // the command line keeps the name as written in both.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // CreateProcessW may write into its command line, so each attempt gets a fresh, writable
        // copy.
        std::vector<wchar_t> buffer(line.begin(), line.end());
        buffer.push_back(L'\0');
        PROCESS_INFORMATION process{};
        if (CreateProcessW(program.c_str(), buffer.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr,
                           &startup, &process)) {
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
            return true;
        }
        // Saved before the search, whose own failure would overwrite it; if nothing is found, the
        // caller gets the error of the start.
        error = GetLastError();
        wchar_t found[MAX_PATH * 4];
        const wchar_t* path = _wgetenv(L"PATH");
        if (!SearchPathW(path, command.argv.front().c_str(), L".exe", DWORD(std::size(found)), found,
                         nullptr))
            break;
        program = found;
    }
    return false;
}

inline void startHook(const Command& command, const std::wstring& label,
                      const std::function<void(const std::wstring&)>& say) {
    // Logged before the start, so the attempt shows even when it fails. The command must be
    // present, as the failure message takes its first argument.
    say(label + command.shown());
    DWORD error = 0;
    if (!startLikePerl(command, error))
        say(L"Cannot start " + command.argv.front() + L": error " + std::to_wstring(error));
}

// The bot's answer to a command line; false once it quits.
inline bool runCommand(const std::wstring& line, const Command& nblHook,
                       const std::function<void(const std::wstring&)>& say) {
    const size_t first = line.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return true;
    const size_t end = line.find_first_of(L" \t", first);
    const std::wstring word =
        line.substr(first, end == std::wstring::npos ? std::wstring::npos : end - first);
    const size_t argsAt =
        end == std::wstring::npos ? std::wstring::npos : line.find_first_not_of(L" \t", end);
    // "reload all" has its argument at index 7; "reload" with only blanks after it counts as
    // having none and gets the usage text.
    const bool hasArgs = argsAt != std::wstring::npos;
    // Any argument is answered alike and no file is read.
    if (word == L"reload" && hasArgs) {
        say(L"All files were loaded");
    } else if (word == L"reload") {
        say(L"Syntax Error in function 'reload' (Reload Configuration Files)");
        say(L"Usage: reload <name|\"all\">");
    } else if (word == L"quit") {
        say(L"quit");
        // The only path that returns false; a blank line or an unknown command keeps the bot
        // going.
        return false;
    } else if (word == L"nbl" && nblHook.present) {
        startHook(nblHook, L"NBL: ", say);
    } else {
        say(L"Unknown command '" + word + L"'.");
    }
    return true;
}

} // namespace standin
