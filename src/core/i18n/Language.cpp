/*
 * Decides which interface language to show and keeps the user's pick in the ini file. Reading and
 * writing both pass the pick through normalLanguagePick(), so an unknown text in the file counts
 * as "system" and none is written from here.
 */
#include "core/i18n/Language.h"

#include "core/install/NblIni.h"

namespace nbl {

QStringList interfaceLanguages() {
    return {QStringLiteral("ru"), QStringLiteral("en"), QStringLiteral("pt_BR")};
}

QString normalLanguagePick(const QString& stored) {
    const QString pick = stored.trimmed();
    return interfaceLanguages().contains(pick) ? pick : QStringLiteral("system");
}

QString chooseLanguage(const QString& pick, const QStringList& systemLanguages) {
    const QString normal = normalLanguagePick(pick);
    if (normal != u"system") return normal;
    // The list's order is the preference: "de-DE", "pt-PT", "en-US" gives pt_BR, as German is
    // passed over and the first match ends the search.
    for (const QString& tag : systemLanguages) {
        // "pt-BR", "pt_PT", "en-US", "ru": the language is what comes before the region.
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == u"ru") return QStringLiteral("ru");
        if (language == u"en") return QStringLiteral("en");
        if (language == u"pt") return QStringLiteral("pt_BR");
    }
    return QStringLiteral("ru");
}

QString storedLanguagePick(const QString& root) {
    return normalLanguagePick(NblIni::value(root, QStringLiteral("ui"), QStringLiteral("language")));
}

bool storeLanguagePick(const QString& root, const QString& pick, QString* error) {
    return NblIni::setValue(root, QStringLiteral("ui"), QStringLiteral("language"), normalLanguagePick(pick),
                            error);
}

} // namespace nbl
