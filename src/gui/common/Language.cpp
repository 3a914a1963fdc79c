#include "gui/common/Language.h"

#include "core/i18n/Language.h"
#include "gui/common/Messages.h"
#include "gui/common/Texts.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTranslator>

// Resources of a static library are registered by hand, outside any namespace.
static void initTranslationResources() {
    Q_INIT_RESOURCE(qt_translations);
}

namespace nbl {

namespace {

// One translator for the process that holds NBL's and Qt's files of the language: a switch swaps its
// files and sends one LanguageChange, so every window retranslates once.
class LanguageTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        for (const QTranslator* t : {&m_nbl, &m_qt}) {
            const QString text = t->translate(context, source, disambiguation, n);
            if (!text.isNull()) return text;
        }
        return QString();
    }
    bool isEmpty() const override { return m_nbl.isEmpty() && m_qt.isEmpty(); }

    void load(const QString& language) {
        // Russian is the source: it has no file of NBL's own.
        if (!m_nbl.load(QStringLiteral(":/i18n/nbl_%1.qm").arg(language)) && language != u"ru")
            qWarning("no translation for %s", qPrintable(language));
        // Built in for the program's languages (the Windows build carries them); else Qt's folder.
        // Without one, Qt's buttons stay in English.
        const QString qt = QStringLiteral("qtbase_%1.qm").arg(language);
        if (!m_qt.load(QStringLiteral(":/translations/") + qt) &&
            !m_qt.load(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) && language != u"en")
            qWarning("no Qt translation for %s", qPrintable(language));
    }

private:
    QTranslator m_nbl;
    QTranslator m_qt;
};

// The menu follows a switch by itself, whichever window holds it.
class MenuTexts : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) retranslateTexts(watched);
        return false;
    }
};

struct LanguageState {
    QPointer<LanguageTranslator> translator;
    QString language = QStringLiteral("ru");
    QString pick = QStringLiteral("system");
};

LanguageState& state() {
    static LanguageState s;
    return s;
}

} // namespace

QString currentLanguage() {
    return state().translator ? state().language : QStringLiteral("ru");
}

QString currentLanguagePick() {
    return state().pick;
}

void applyLanguage(const QString& language) {
    LanguageState& s = state();
    const QString wanted = chooseLanguage(language, {});
    if (s.translator && s.language == wanted) return;
    initTranslationResources();
    if (s.translator) QCoreApplication::removeTranslator(s.translator);
    delete s.translator;
    s.translator = new LanguageTranslator(QCoreApplication::instance());
    s.translator->load(wanted);
    s.language = wanted;
    QCoreApplication::installTranslator(s.translator);
}

void installLanguage(const QString& root) {
    LanguageState& s = state();
    s.pick = storedLanguagePick(root);
    applyLanguage(chooseLanguage(s.pick, QLocale::system().uiLanguages()));
}

void pickLanguage(const QString& root, const QString& pick, QWidget* messageParent) {
    LanguageState& s = state();
    s.pick = normalLanguagePick(pick);
    QString error;
    const bool stored = storeLanguagePick(root, s.pick, &error);
    applyLanguage(chooseLanguage(s.pick, QLocale::system().uiLanguages()));
    if (!stored)
        showMessage(
            messageParent, MessageKind::Warning,
            QCoreApplication::translate("Language", "Не удалось сохранить выбор языка: %1").arg(error));
}

QMenu* languageMenu(const QString& root, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("NLanguage"));
    setCaption(menu, NBL_TR("Language", "Язык"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    // Language names stay in their own language, so that each can be found whatever is shown.
    const struct {
        const char* name;
        const char* pick;
        QString caption;
    } entries[] = {{"NLangSystem", "system", QString()},
                   {"NLangRu", "ru", QStringLiteral("Русский")},
                   {"NLangEn", "en", QStringLiteral("English")},
                   {"NLangPtBR", "pt_BR", QStringLiteral("Português (Brasil)")}};
    for (const auto& e : entries) {
        QAction* a = menu->addAction(e.caption);
        a->setObjectName(QString::fromLatin1(e.name));
        a->setData(QString::fromLatin1(e.pick));
        a->setCheckable(true);
        group->addAction(a);
        if (e.caption.isEmpty()) setCaption(a, NBL_TR("Language", "Как в системе"));
        QObject::connect(a, &QAction::triggered, menu, [root, parent, pick = QString::fromLatin1(e.pick)] {
            pickLanguage(root, pick, parent ? parent->window() : nullptr);
        });
    }
    menu->installEventFilter(new MenuTexts(menu));
    auto check = [menu] {
        for (QAction* a : menu->actions())
            a->setChecked(a->data().toString() == currentLanguagePick());
    };
    check();
    QObject::connect(menu, &QMenu::aboutToShow, menu, check);
    return menu;
}

} // namespace nbl
