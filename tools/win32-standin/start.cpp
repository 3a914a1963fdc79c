// Stand-in for OpenKore's console start.exe on Windows, for NBL's tests and demo (not OpenKore's code).
// Like the real bot it compiles src/Commands.pm before it names its console, so a hook NBL takes out
// after the retitle is still known here; it reads its console as OpenKore's Win32 console interface
// does, one key record at a time.

#include "standin.h"

namespace {

class Output {
public:
    Output() : m_handle(GetStdHandle(STD_OUTPUT_HANDLE)) {
        DWORD mode = 0;
        m_console =
            m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE && GetConsoleMode(m_handle, &mode);
    }

    void print(const std::wstring& text) const {
        DWORD written = 0;
        if (m_console) {
            WriteConsoleW(m_handle, text.data(), DWORD(text.size()), &written, nullptr);
        } else if (m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE) {
            const std::string bytes = standin::toUtf8(text);
            WriteFile(m_handle, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        }
    }

    // The typed bytes as they came, in the console's code page.
    void echo(const std::string& bytes) const {
        DWORD written = 0;
        if (m_console)
            WriteConsoleA(m_handle, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        else if (m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE)
            WriteFile(m_handle, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    }

private:
    HANDLE m_handle;
    bool m_console = false;
};

} // namespace

int wmain() {
    const standin::Options options = standin::readOptions();
    const standin::Log log(options.log);
    const Output output;
    const standin::Command hook = standin::readCommandHook(L"src\\Commands.pm");
    log.write(hook.present ? L"hook: " + hook.shown() : std::wstring(L"hook: none"));
    if (!options.control.empty()) log.write(L"control: " + options.control);
    if (!options.logs.empty()) log.write(L"logs: " + options.logs);
    const std::wstring title = standin::titlePrefix(L"src\\Commands.pm") + L"Not connected - OpenKore";
    output.print(L"OpenKore stand-in for NBL (start.exe): reload all, nbl, quit\r\n");

    // NBL finds the bot's console by the title Windows gave it until the bot names it.
    Sleep(DWORD(options.titleDelay >= 0 ? options.titleDelay : 1000));
    if (SetConsoleTitleW(title.c_str()))
        log.write(L"title: " + title);
    else
        log.write(L"title: " + title + L" (SetConsoleTitleW failed, error " +
                  std::to_wstring(GetLastError()) + L")");

    const auto say = [&](const std::wstring& line) {
        output.print(line + L"\r\n");
        log.write(line);
    };
    const auto run = [&](const std::wstring& line) {
        log.write(L"> " + line);
        return standin::runCommand(line, hook, say);
    };

    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input != nullptr && input != INVALID_HANDLE_VALUE && GetConsoleMode(input, &mode)) {
        // Records, not lines: no line editing or echo by the console; Ctrl+C still ends the bot.
        SetConsoleMode(input, ENABLE_PROCESSED_INPUT);
        std::string line;
        INPUT_RECORD records[64];
        DWORD count = 0;
        while (ReadConsoleInputA(input, records, DWORD(std::size(records)), &count)) {
            for (DWORD i = 0; i < count; ++i) {
                const INPUT_RECORD& record = records[i];
                if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
                const char c = record.Event.KeyEvent.uChar.AsciiChar;
                if (c == 0) continue;
                if (c == '\r') {
                    output.echo("\r\n");
                    if (!run(standin::fromCodePage(line, GetConsoleCP()))) return 0;
                    line.clear();
                } else if (c == '\b') {
                    if (line.empty()) continue;
                    line.pop_back();
                    output.echo("\b \b");
                } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
                    line += c;
                    output.echo(std::string(1, c));
                }
            }
        }
    } else if (input != nullptr && input != INVALID_HANDLE_VALUE) {
        // Not a console (a pipe in a test): whole lines.
        std::string pending;
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            pending.append(buffer, got);
            for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (!run(standin::fromCodePage(line, CP_UTF8))) return 0;
            }
        }
    }
    // Input ended: the bot still runs until its console closes or it is killed.
    for (;;)
        Sleep(INFINITE);
}
