// A bot stand-in for real-window tests: a top-level window with the title the program looks for,
// a focused line edit whose submitted lines go to a file, and native "RAll" child buttons that count
// clicks into a file. --decoys adds an unmapped and an override-redirect window with the same title;
// --framed puts the window into a frame the way a reparenting window manager does.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cstdio>

// After every Qt header: Xlib's macros (Bool, None, Status) break them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Does what a reparenting window manager does on map: a frame as the root's child, the client inside
// it, and WM_STATE on the client. The frame lives as long as this connection, that is, the process.
void frameLikeAWindowManager(WId client) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(display, client, &attrs)) return;
    const Window frame = XCreateSimpleWindow(display, DefaultRootWindow(display), 20, 20, attrs.width + 8,
                                             attrs.height + 28, 0, 0, 0x808080);
    XMapWindow(display, frame);
    XReparentWindow(display, client, frame, 4, 24);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const long normalState[2] = {1, 0};
    XChangeProperty(display, client, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(normalState), 2);
    XSync(display, False);
}

class BotWindow : public QWidget {
public:
    BotWindow(int rallButtons, const QString& typedPath, const QString& clicksPath, bool framed)
        : m_typedPath(typedPath), m_clicksPath(clicksPath), m_framed(framed) {
        auto* layout = new QVBoxLayout(this);
        m_edit = new QLineEdit(this);
        layout->addWidget(m_edit);
        connect(m_edit, &QLineEdit::returnPressed, this, [this] { submitLine(); });
        for (int i = 0; i < rallButtons; ++i) {
            auto* button = new QPushButton(QStringLiteral("RAll"), this);
            button->setAttribute(Qt::WA_NativeWindow);
            // A click must not move the focus away from the line that receives typed commands.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this, [this] { countClick(); });
            layout->addWidget(button);
            m_buttons.append(button);
        }
        resize(400, 120 + 40 * rallButtons);
        m_edit->setFocus();
    }

    // Qt gives native child windows no WM_NAME of their own; the bot's button has one.
    void nameButtons() {
        for (QPushButton* button : std::as_const(m_buttons)) {
            button->winId();
            if (QWindow* handle = button->windowHandle()) handle->setTitle(button->text());
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (m_announced) return;
        m_announced = true;
        // Only now is the window surely on the server, where another connection can reparent it.
        if (m_framed) frameLikeAWindowManager(winId());
        std::printf("%llu\n", static_cast<unsigned long long>(winId()));
        std::fflush(stdout);
    }

private:
    void submitLine() {
        if (!m_typedPath.isEmpty()) {
            QFile file(m_typedPath);
            if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                file.write(m_edit->text().toUtf8() + '\n');
                file.flush();
            }
        }
        m_edit->clear();
    }

    void countClick() {
        ++m_clicks;
        if (m_clicksPath.isEmpty()) return;
        QSaveFile file(m_clicksPath);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray::number(m_clicks));
            file.commit();
        }
    }

    QLineEdit* m_edit = nullptr;
    QList<QPushButton*> m_buttons;
    QString m_typedPath;
    QString m_clicksPath;
    int m_clicks = 0;
    bool m_framed = false;
    bool m_announced = false;
};

} // namespace

int main(int argc, char** argv) {
    // Read before QApplication, which takes "--title" out of argv to title whichever window shows first.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("Window title."),
                                   QStringLiteral("text"), QStringLiteral("OpenKore"));
    const QCommandLineOption rall(QStringLiteral("rall"), QStringLiteral("Number of RAll buttons."),
                                  QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption typed(QStringLiteral("typed"), QStringLiteral("File that receives typed lines."),
                                   QStringLiteral("file"));
    const QCommandLineOption clicks(QStringLiteral("clicks"),
                                    QStringLiteral("File that receives the number of RAll clicks."),
                                    QStringLiteral("file"));
    const QCommandLineOption decoys(
        QStringLiteral("decoys"), QStringLiteral("Add windows with the same title that are no top-levels."));
    const QCommandLineOption framed(QStringLiteral("framed"), QStringLiteral("Reparent into a frame."));
    parser.addOptions({title, rall, typed, clicks, decoys, framed});
    parser.process(arguments);

    QWidget hidden;
    QWidget tooltip(nullptr, Qt::ToolTip);
    if (parser.isSet(decoys)) {
        hidden.setWindowTitle(parser.value(title));
        hidden.winId();
        tooltip.setWindowTitle(parser.value(title));
        tooltip.setGeometry(900, 900, 50, 20);
        tooltip.show();
    }

    BotWindow window(parser.value(rall).toInt(), parser.value(typed), parser.value(clicks),
                     parser.isSet(framed));
    window.setWindowTitle(parser.value(title));
    window.show();
    window.nameButtons();
    return app.exec();
}
