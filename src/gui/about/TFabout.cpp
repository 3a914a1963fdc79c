/*
 * Builds a fixed-size dialog whose cube view draws from one cube state, m_cube. Two timers feed
 * that state: Timer1 steps the walk, the cadencer advances the turn by elapsed time, and each then
 * asks the view to redraw. The view is made at the first showing, so code that can run earlier
 * must cope with a null m_view. Showing starts Timer1, and hiding stops both timers. The links get
 * their hover and click handling through the event filter.
 */
#include "gui/about/TFabout.h"

#include "core/about/VersionLabel.h"
#include "core/platform/OsLayer.h"
#include "gui/common/Messages.h"
#include "gui/common/Texts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace nbl {

namespace {

constexpr QRect kViewBounds(0, 0, 73, 73);
constexpr QSize kDesignClient(254, 80);

} // namespace

// Each tick measures the real time since the last one, so a late tick gives a larger step and the
// speed holds: from 16,000,000 ns to 48,000,000 ns the delta is 0.032 s.
Cadencer::Cadencer(QObject* parent) : QObject(parent) {
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        const double delta = double(now - m_last) / 1e9;
        m_last = now;
        Q_EMIT progress(delta, double(now) / 1e9);
    });
}

void Cadencer::setEnabled(bool enabled) {
    // Enabling twice must not restart the clock, or newTime would fall back to zero in mid-run.
    if (enabled == isEnabled()) return;
    if (enabled) {
        m_clock.start();
        m_last = 0;
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

TFabout::TFabout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      GLCadencer1(new Cadencer(this)), Timer1(new QTimer(this)),
      m_cube(QRandomGenerator::global()->generate()) {
    setObjectName(QStringLiteral("Fabout"));
    setCaption(this, NBL_TR("TFabout", "О программе..."));
    setModal(true);
    setMouseTracking(true);
    GLCadencer1->setObjectName(QStringLiteral("GLCadencer1"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TFabout::Timer1Timer);
    connect(GLCadencer1, &Cadencer::progress, this, &TFabout::GLCadencer1Progress);

    // Placed only: measuring the captions loads fonts, which waits for the first showing.
    const auto label = [this](const char* name, const auto& caption, int x, int y) {
        auto* l = new QLabel(this);
        // caption is a const reference here, so its type must be decayed before it can equal Text.
        if constexpr (std::is_same_v<std::decay_t<decltype(caption)>, Text>)
            setCaption(l, caption);
        else
            l->setText(caption);
        l->setObjectName(QString::fromLatin1(name));
        l->move(x, y);
        return l;
    };
    // FormCreate, at the end of the constructor, replaces this text with the version label, which
    // mailUrl reads back as the subject.
    m_version = label("Label5", QStringLiteral("NBL"), 107, 0);
    QFont bold = m_version->font();
    bold.setBold(true);
    m_version->setFont(bold);
    label("Label6", QStringLiteral("Nimbrel"), 112, 16);
    label("Label1", NBL_TR("TFabout", "Сайт проекта:"), 120, 32);
    m_web = label("Label4", QStringLiteral(NBL_WEB_URL), 80, 48);
    m_mail = label("Label2", QStringLiteral("mailto:") + QStringLiteral(NBL_MAIL), 96, 64);
    QPalette blue = m_web->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_web->setPalette(blue);
    for (QLabel* link : {m_web, m_mail}) {
        link->setCursor(Qt::PointingHandCursor);
        // Without tracking, moves arrive only while a button is down, and the hover underline
        // would not show.
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }
    setFixedSize(kDesignClient);
    FormCreate();
}

void TFabout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFabout::retranslate() {
    retranslateTexts(this);
    // Once shown, the box is sized to its captions: the new ones may be longer.
    if (m_view) fitLayout();
}

void TFabout::FormCreate() {
    m_version->setText(versionLabel(QStringLiteral(NBL_VERSION)));
}

// Starts from the design size and not the current one, so the box can shrink again after a switch
// to shorter captions.
void TFabout::fitLayout() {
    // The design's client area, grown until no caption is cut.
    int width = kDesignClient.width();
    int height = kDesignClient.height();
    for (QLabel* l : findChildren<QLabel*>()) {
        l->adjustSize();
        // right() is the last pixel inside, hence the + 1; the 6 is margin. A caption at x 120
        // that is 150 wide has right() 269 and asks for a width of 276.
        width = std::max(width, l->geometry().right() + 1 + 6);
        height = std::max(height, l->geometry().bottom() + 1 + 4);
    }
    setFixedSize(width, height);
}

void TFabout::setVisible(bool visible) {
    // The view, and with it the choice between OpenGL and the painter, waits for the first showing.
    if (visible && !m_view) {
        // Grown about its centre, where the main window has placed it.
        const QSize design = size();
        fitLayout();
        // Half the growth goes to each side: growing from 254 to 276 wide moves the box 11 to the
        // left. If the view is remade at an unchanged size, the shift is zero.
        move(pos() - QPoint((width() - design.width()) / 2, (height() - design.height()) / 2));
        m_view = createCubeView(
            m_cube, [this](QMouseEvent* e) { GLSceneViewer1MouseDown(e); }, this);
        m_view->setObjectName(QStringLiteral("GLSceneViewer1"));
        m_view->setGeometry(kViewBounds);
        m_view->setMouseTracking(true);
        m_view->show();
    }
    QDialog::setVisible(visible);
}

bool TFabout::usesOpenGL() const {
    return qobject_cast<QOpenGLWidget*>(m_view) != nullptr;
}

void TFabout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFabout::hideEvent(QHideEvent* event) {
    FormClose();
    QDialog::hideEvent(event);
}

void TFabout::FormShow() {
    Timer1->start();
    m_cube.walk.start();
}

// Also clears the underlines, since the box can be hidden while the pointer rests on a link.
void TFabout::FormClose() {
    GLCadencer1->setEnabled(false);
    Timer1->stop();
    FormMouseMove();
}

// Only an OpenGL view is dropped, and m_view is cleared because both timer slots test it. If the
// box is on screen, setVisible finds no view and builds a new one straight away from m_cube, which
// outlives the view.
void TFabout::ReleaseContext() {
    if (!usesOpenGL()) return;
    delete m_view;
    m_view = nullptr;
    if (isVisible()) setVisible(true);
}

// walk.step() takes no elapsed time, so the timer's interval sets the pace, unlike the turn below.
void TFabout::Timer1Timer() {
    m_cube.walk.step();
    if (m_view) m_view->update();
}

void TFabout::GLCadencer1Progress(double deltaTime, double) {
    m_cube.turn.advance(deltaTime);
    if (m_view) m_view->update();
}

void TFabout::GLSceneViewer1MouseDown(QMouseEvent* event) {
    if (event->buttons() & Qt::MiddleButton)
        showMessage(this, MessageKind::Plain, tr("ээээ... это зачем? =)"));
}

// FullyEncoded percent-encodes the result, so a space in the version label becomes %20 in the
// subject.
QString TFabout::mailUrl() const {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QStringLiteral(NBL_MAIL));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), m_version->text());
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void TFabout::openLink(const QString& url) {
    QString error;
    if (!osLayer().openUrl(url, &error))
        showMessage(this, MessageKind::Error, tr("Не удалось открыть ссылку: %1").arg(url));
}

void TFabout::Label4Click() {
    openLink(QStringLiteral(NBL_WEB_URL));
}

void TFabout::Label2Click() {
    openLink(mailUrl());
}

void TFabout::Label4MouseMove(QLabel* link) {
    QFont f = link->font();
    if (f.underline()) return;
    f.setUnderline(true);
    link->setFont(f);
}

void TFabout::FormMouseMove() {
    for (QLabel* link : {m_web, m_mail}) {
        QFont f = link->font();
        if (!f.underline()) continue;
        f.setUnderline(false);
        link->setFont(f);
    }
}

void TFabout::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove();
    QDialog::mouseMoveEvent(event);
}

bool TFabout::eventFilter(QObject* watched, QEvent* event) {
    auto* link = qobject_cast<QLabel*>(watched);
    if (link && (link == m_web || link == m_mail)) {
        switch (event->type()) {
        case QEvent::MouseMove:
            // Taken here: passed on to the box, the move would take the underline off again.
            Label4MouseMove(link);
            return true;
        case QEvent::Leave:
            FormMouseMove();
            break;
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            // A release counts as a click only inside the label, so dragging off the link before
            // letting go cancels it.
            if (e->button() == Qt::LeftButton && link->rect().contains(e->position().toPoint())) {
                if (link == m_web)
                    Label4Click();
                else
                    Label2Click();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace nbl
