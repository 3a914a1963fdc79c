// Stand-in for OpenKore's windowed wxstart.exe on Windows, for NBL's tests and demo (not OpenKore's
// code). Its window is built the way wxWidgets builds the bot's frame on Windows: native child windows,
// an info panel whose children include the "RAll" buttons that NBL's hook adds, and a command line of
// the frame's own that holds the keyboard focus. The hooks are read from src/Interface/Wx.pm at start,
// as the real bot compiles it before its window shows.

#include "standin.h"

namespace {

// Ids are kept in separate ranges because onMenu finds a hook by subtracting kHookItemFirstId: the
// bot's own items, 100 to 107, come out negative and are ignored.
constexpr int kReloadButtonId = 761;
constexpr int kBotItemFirstId = 100;
constexpr int kHookItemFirstId = 5000;
constexpr UINT_PTR kTitleTimer = 1;
const wchar_t* const kFrameClass = L"NblStandinOpenKoreFrame";
const wchar_t* const kPanelClass = L"NblStandinOpenKoreInfoPanel";

// What readWxHooks could read of one hook menu. A part it did not find keeps its default, so the
// title or caption may be empty and the command not present.
struct MenuHook {
    std::wstring title;
    std::wstring caption;
    standin::Command command;
    bool focusesCommandLine = false;
    // The number of the bot's own menus appended before this one; menuBar uses it as an index into
    // its table.
    size_t position = 0;
};

struct WxHooks {
    std::vector<MenuHook> menus;
    int buttons = 0;
};

// Reads the Perl literal at pos, past blanks and an optional T( wrapper. The position may equal
// the text's length but not exceed it, or compare throws.
bool literalAfter(const std::string& text, size_t pos, std::u32string& out) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    if (text.compare(pos, 2, "T(") == 0) pos += 2;
    return standin::perlLiteral(text, pos, out);
}

// A hook's menu lands where its $menu->Append line stands among the bot's own: the bar takes the menus
// in the order the lines run.
WxHooks readWxHooks(const wchar_t* path) {
    WxHooks hooks;
    const std::vector<std::string> lines = standin::readLines(path);
    size_t botMenus = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string t = standin::trimmed(lines[i]);
        if (standin::startsWith(t, "#")) continue;
        // A line counts once and must hold both the constructor and the double-quoted label;
        // commented-out lines were skipped above.
        if (t.find("new Wx::Button(") != std::string::npos && t.find("\"RAll\"") != std::string::npos)
            ++hooks.buttons;
        if (!standin::startsWith(t, "$menu->Append(")) continue;
        if (t.find("$nbcMenu") == std::string::npos) {
            ++botMenus;
            continue;
        }
        // The menu's own lines come before its Append line, so the scan goes back to its "my
        // $nbcMenu" and then reads forward to here.
        MenuHook menu;
        menu.position = botMenus;
        std::u32string literal;
        // The first comma ends the menu argument, so the title literal follows it.
        if (literalAfter(t, t.find(',') + 1, literal)) menu.title = standin::toWide(literal);
        size_t start = i;
        for (size_t j = i + 1; j-- > 0 && i - j <= 30;) {
            if (lines[j].find("my $nbcMenu") != std::string::npos) {
                start = j;
                break;
            }
        }
        for (size_t k = start; k <= i; ++k) {
            const std::string line = standin::trimmed(lines[k]);
            if (standin::startsWith(line, "#")) continue;
            const size_t add = line.find("addMenu($nbcMenu,");
            // 17 is the length of "addMenu($nbcMenu,", so the search goes on right after the
            // comma. A later match replaces an earlier caption, as it does for the command.
            if (add != std::string::npos && literalAfter(line, add + 17, literal))
                menu.caption = standin::toWide(literal);
            if (line.find("system(") != std::string::npos) menu.command = standin::systemCall(line);
            if (line.find("{inputBox}->SetFocus") != std::string::npos) menu.focusesCommandLine = true;
        }
        hooks.menus.push_back(menu);
    }
    return hooks;
}

// The window procedures are plain callbacks without a context pointer of their own, so they share
// their state through the single global below.
struct Bot {
    const standin::Log* log = nullptr;
    standin::Command nblHook;
    std::wstring titlePrefix;
    WxHooks hooks;
    int titleDelay = 500;
    // Set when CreateWindowExW returns, so it is still null while WM_CREATE runs; createChildren
    // takes the frame as a parameter for that reason.
    HWND frame = nullptr;
    HWND panel = nullptr;
    HWND console = nullptr;
    HWND input = nullptr;
    HWND status = nullptr;
    // layoutPanel indexes these by number: it needs four labels and five gauges, in the order
    // createChildren makes them.
    std::vector<HWND> labels;
    std::vector<HWND> gauges;
    std::vector<HWND> buttons;
    HFONT font = nullptr;
    WNDPROC editProc = nullptr;
    // Lines said before the console control exists; createChildren shows them once it does.
    std::vector<std::wstring> early;
};
Bot bot;

// Writes a line to the log and to the window's console. bot.log must be set before the first call.
void say(const std::wstring& line) {
    bot.log->write(line);
    if (!bot.console) {
        bot.early.push_back(line);
        return;
    }
    const std::wstring text = line + L"\r\n";
    // Selecting the empty range at the end makes EM_REPLACESEL append. The length counts \r\n as
    // two characters, as the selection offsets do.
    const int end = GetWindowTextLengthW(bot.console);
    SendMessageW(bot.console, EM_SETSEL, WPARAM(end), LPARAM(end));
    SendMessageW(bot.console, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

// Shared by the command line and the "RAll" buttons. A false result from runCommand ends the
// program: destroying the frame posts the quit message that stops the message loop.
void runLine(const std::wstring& line) {
    say(L"> " + line);
    if (!standin::runCommand(line, bot.nblHook, say)) {
        DestroyWindow(bot.frame);
        return;
    }
    // Typed keys reach the bot through its command line.
    SetFocus(bot.input);
}

LRESULT CALLBACK inputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_CHAR covers Enter typed as VK_RETURN and as a KEYEVENTF_UNICODE packet alike.
    if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\n')) {
        // A line feed is swallowed without running anything, so \r\n sent as two characters runs
        // the command once.
        if (wParam == L'\r') {
            const int length = GetWindowTextLengthW(window);
            // One extra character holds the terminator GetWindowTextW writes; the resize below
            // drops it again.
            std::wstring text(size_t(length) + 1, L'\0');
            GetWindowTextW(window, text.data(), length + 1);
            text.resize(size_t(length));
            SetWindowTextW(window, L"");
            runLine(text);
        }
        // Enter is not passed on, since a single-line edit control answers it with a beep.
        return 0;
    }
    return CallWindowProcW(bot.editProc, window, message, wParam, lParam);
}

// Makes a child with a placeholder size; layout gives it its real place on WM_SIZE. For a child
// window the menu argument carries the control id. bot.font must exist before this is called, and
// must outlive the control, which does not own it.
HWND child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle = 0, int id = 0) {
    HWND window = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleW(nullptr), nullptr);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(bot.font), FALSE);
    return window;
}

// Places the row from left to right and shares the width left over among five gauges. At width 730
// with one button, fixed is 3 + 2 + 24 + 130 = 159, so a gauge gets 571 / 5 = 114 pixels. Below 10
// pixels a gauge stops shrinking and the row runs past the edge.
void layoutPanel(int width, int height) {
    static const int labelWidths[] = {28, 26, 30, 46};
    const int buttonsWidth = int(bot.buttons.size()) * 2;
    int fixed = 3 + buttonsWidth + 8 * 3;
    for (int w : labelWidths)
        fixed += w;
    const int gaugeWidth = std::max(10, (width - fixed) / 5);
    int x = 3;
    const int gaugeHeight = height - 6;
    const auto place = [&](HWND window, int w, int h) {
        MoveWindow(window, x, (height - h) / 2, w, h, TRUE);
        x += w;
    };
    place(bot.labels[0], labelWidths[0], 16);
    place(bot.gauges[0], gaugeWidth, gaugeHeight);
    x += 8;
    place(bot.labels[1], labelWidths[1], 16);
    place(bot.gauges[1], gaugeWidth, gaugeHeight);
    x += 8;
    place(bot.labels[2], labelWidths[2], 16);
    // Two gauges follow the one "Exp: " label, which is why four labels go with five gauges.
    place(bot.gauges[2], gaugeWidth, gaugeHeight);
    place(bot.gauges[3], gaugeWidth, gaugeHeight);
    x += 8;
    place(bot.labels[3], labelWidths[3], 16);
    place(bot.gauges[4], gaugeWidth, gaugeHeight);
    // A button takes one pixel of gap and one of width, the 2 per button counted in buttonsWidth.
    // However small, it is still a native child that reports clicks to the panel.
    for (HWND button : bot.buttons) {
        x += 1;
        place(button, 1, 1);
    }
}

// The three bars have fixed heights and the console takes the rest: 400 high leaves 400 - 24 - 24
// - 20 = 332. The clamp keeps a very low window from giving it a negative height.
void layout(int width, int height) {
    if (!bot.panel) return;
    const int panelHeight = 24;
    const int inputHeight = 24;
    const int statusHeight = 20;
    MoveWindow(bot.panel, 0, 0, width, panelHeight, TRUE);
    layoutPanel(width, panelHeight);
    MoveWindow(bot.console, 0, panelHeight, width,
               std::max(0, height - panelHeight - inputHeight - statusHeight), TRUE);
    MoveWindow(bot.input, 0, height - inputHeight - statusHeight, width, inputHeight, TRUE);
    MoveWindow(bot.status, 0, height - statusHeight, width, statusHeight, TRUE);
}

void createChildren(HWND frame) {
    bot.panel = child(frame, kPanelClass, L"", WS_CLIPCHILDREN);
    for (const wchar_t* label : {L"HP: ", L"SP: ", L"Exp: ", L"Weight: "})
        bot.labels.push_back(child(bot.panel, L"STATIC", label, SS_LEFT));
    for (int i = 0; i < 5; ++i)
        bot.gauges.push_back(child(bot.panel, L"STATIC", L"", SS_LEFT, WS_EX_STATICEDGE));
    // The buttons share one id, so panelProc treats a click on any of them alike. Their parent is
    // the panel, so clicks arrive there and not at the frame.
    const int count = bot.hooks.buttons;
    for (int i = 0; i < count; ++i)
        bot.buttons.push_back(
            child(bot.panel, L"BUTTON", L"RAll", BS_PUSHBUTTON | WS_TABSTOP, 0, kReloadButtonId));
    bot.console = child(frame, L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
                        WS_EX_CLIENTEDGE);
    // Zero raises the limit to the control's maximum; the default of about 32,000 characters would
    // be too little for long output.
    SendMessageW(bot.console, EM_SETLIMITTEXT, 0, 0);
    bot.input = child(frame, L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
    // The control's former procedure must be kept, because inputProc hands it every message it
    // does not handle itself.
    bot.editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(bot.input, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&inputProc)));
    bot.status = child(frame, L"STATIC", L"Not connected", SS_LEFT | SS_CENTERIMAGE, WS_EX_STATICEDGE);
    // These lines were logged when they were said, so they are written straight to the control;
    // going through say would log them twice.
    const std::vector<std::wstring> early = std::move(bot.early);
    for (const std::wstring& line : early) {
        const std::wstring text = line + L"\r\n";
        const int end = GetWindowTextLengthW(bot.console);
        SendMessageW(bot.console, EM_SETSEL, WPARAM(end), LPARAM(end));
        SendMessageW(bot.console, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

// Builds the bar from bot.hooks, which must be filled by now. The frame it is attached to destroys
// it along with itself.
HMENU menuBar() {
    struct BotMenu {
        const wchar_t* title;
        const wchar_t* item;
    };
    // Today's bot's top menus (createMenuBar in src/Interface/Wx.pm), each with one item that does nothing.
    static const BotMenu botMenus[] = {
        {L"P&rogram", L"&Pause Botting"},    {L"I&nfo", L"&Status"},     {L"&View", L"&Font..."},
        {L"&Merchant", L"Deal information"}, {L"&Command", L"Sit down"}, {L"&Alias", L"(no alias)"},
        {L"&Settings", L"Use Wx NPC Talk"},  {L"&Help", L"&Manual"},
    };
    HMENU bar = CreateMenu();
    const auto appendHooks = [&](size_t position, bool rest) {
        for (size_t i = 0; i < bot.hooks.menus.size(); ++i) {
            const MenuHook& hook = bot.hooks.menus[i];
            // A hook at position 2 goes in just before "&View". The last call, with rest set, also
            // takes positions beyond the table's eight menus, so a file with more menus loses no
            // hook.
            if (hook.position != position && !(rest && hook.position > position)) continue;
            HMENU menu = CreatePopupMenu();
            // The id encodes the index into bot.hooks.menus, so that list must not change once the
            // bar is built.
            AppendMenuW(menu, MF_STRING, UINT_PTR(kHookItemFirstId + int(i)), hook.caption.c_str());
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), hook.title.c_str());
        }
    };
    for (size_t k = 0; k < std::size(botMenus); ++k) {
        appendHooks(k, false);
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, UINT_PTR(kBotItemFirstId + int(k)), botMenus[k].item);
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), botMenus[k].title);
    }
    appendHooks(std::size(botMenus), true);
    return bar;
}

// Turns an item's id back into its hook: 5001 is index 1, while 103 gives a negative index and
// does nothing.
void onMenu(int id) {
    const int index = id - kHookItemFirstId;
    if (index < 0 || index >= int(bot.hooks.menus.size())) return;
    const MenuHook& hook = bot.hooks.menus[size_t(index)];
    if (hook.focusesCommandLine) SetFocus(bot.input);
    if (hook.command.present)
        standin::startHook(hook.command, L"NBL menu: ", say);
    else
        say(L"NBL menu: no command in the hook");
}

// The buttons' clicks come here as notifications to their parent. The command runs without passing
// through the command line, so text half typed there stays.
LRESULT CALLBACK panelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == kReloadButtonId && HIWORD(wParam) == BN_CLICKED) {
        runLine(L"reload all");
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        createChildren(window);
        return 0;
    case WM_SIZE:
        layout(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_SETFOCUS:
        // Keeps the keyboard on the command line when the frame itself is given the focus, for
        // example on activation.
        if (bot.input) SetFocus(bot.input);
        return 0;
    case WM_TIMER:
        if (wParam == kTitleTimer) {
            // A window timer repeats until it is killed; this one is to set the title once.
            KillTimer(window, kTitleTimer);
            const std::wstring title = bot.titlePrefix + L"Not connected - OpenKore";
            SetWindowTextW(window, title.c_str());
            say(L"title: " + title);
        }
        return 0;
    // A read-only edit control asks for its colours with this message, not WM_CTLCOLOREDIT. The
    // brush belongs to the system and needs no deleting.
    case WM_CTLCOLORSTATIC:
        // The bot's console reads as a page of text, not as a greyed-out field.
        if (reinterpret_cast<HWND>(lParam) == bot.console) {
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_COMMAND:
        // A menu choice has a zero lParam and a zero high word. Notifications from the edit
        // controls carry their window handle in lParam and are dropped here.
        if (lParam == 0 && HIWORD(wParam) == 0) onMenu(LOWORD(wParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The option wins over the environment variable, and -1 means that neither sets a count, so the
// count read from the hooks stands. Zero is a real override that leaves no buttons.
int readButtonsOverride(const standin::Options& options) {
    if (options.buttons >= 0) return options.buttons;
    wchar_t value[32];
    const DWORD n = GetEnvironmentVariableW(L"NBL_STANDIN_BUTTONS", value, DWORD(std::size(value)));
    // A value too long for the buffer returns the size needed, which is at least 32, so it is
    // ignored like an unset one.
    if (n > 0 && n < std::size(value)) return _wtoi(value);
    return -1;
}

// Sums up the hooks in one line, for example "hooks: menu none; buttons 2".
std::wstring describe(const WxHooks& hooks) {
    if (hooks.menus.empty() && hooks.buttons == 0) return L"hooks: none";
    std::wstring text = L"hooks: ";
    for (const MenuHook& menu : hooks.menus)
        text += L"menu " + menu.title + L": " + menu.caption + L"; ";
    if (hooks.menus.empty()) text += L"menu none; ";
    return text + L"buttons " + std::to_wstring(hooks.buttons);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const standin::Options options = standin::readOptions();
    const standin::Log log(options.log);
    // The log lives on this function's stack; the pointer stays valid because the message loop
    // runs before the function returns.
    bot.log = &log;
    bot.titleDelay = options.titleDelay >= 0 ? options.titleDelay : 500;
    bot.nblHook = standin::readCommandHook(L"src\\Commands.pm");
    bot.titlePrefix = standin::titlePrefix(L"src\\Commands.pm");
    if (!options.control.empty()) log.write(L"control: " + options.control);
    if (!options.logs.empty()) log.write(L"logs: " + options.logs);
    // The hooks must be complete before the frame is created: menuBar and createChildren both read
    // them during that call.
    bot.hooks = readWxHooks(L"src\\Interface\\Wx.pm");
    if (const int buttons = readButtonsOverride(options); buttons >= 0) bot.hooks.buttons = buttons;
    say(describe(bot.hooks));

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    bot.font = CreateFontIndirectW(&metrics.lfMessageFont);

    WNDCLASSEXW frameClass{};
    frameClass.cbSize = sizeof frameClass;
    frameClass.style = CS_HREDRAW | CS_VREDRAW;
    frameClass.lpfnWndProc = frameProc;
    frameClass.hInstance = instance;
    frameClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frameClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    // A class background given as a system colour must be the colour's index plus one.
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.lpszClassName = kFrameClass;
    RegisterClassExW(&frameClass);
    WNDCLASSEXW panelClass = frameClass;
    panelClass.lpfnWndProc = panelProc;
    panelClass.hIcon = nullptr;
    panelClass.lpszClassName = kPanelClass;
    RegisterClassExW(&panelClass);

    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // The size wanted for the client area; the call below grows it by the borders, caption and
    // menu bar.
    RECT frame{0, 0, 730, 400};
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    bot.frame = CreateWindowExW(0, kFrameClass, L"OpenKore", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr, menuBar(),
                                instance, nullptr);
    if (!bot.frame) return 1;
    ShowWindow(bot.frame, show);
    UpdateWindow(bot.frame);
    SetFocus(bot.input);
    // Started after the window is shown, so the frame bears its first title, "OpenKore", for the
    // length of the delay.
    SetTimer(bot.frame, kTitleTimer, UINT(bot.titleDelay), nullptr);

    MSG message;
    // The loop ends on the quit message, which returns 0, and on an error, which returns -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Turns key presses into the WM_CHAR messages inputProc waits for; without it Enter would
        // not run a command.
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}
