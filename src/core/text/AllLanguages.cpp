/*
 * Looks a text up in every translation that could be loaded from the program's resources, using
 * private translators that are never installed, so the application's current language neither
 * matters nor changes.
 */
#include "core/text/AllLanguages.h"

#include <QTranslator>

#include <memory>
#include <vector>

namespace nbl {

namespace {

const std::vector<std::unique_ptr<QTranslator>>& translators() {
    static const std::vector<std::unique_ptr<QTranslator>> all = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        for (const char* language : {"en", "pt_BR"}) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(QStringLiteral(":/i18n/nbl_%1.qm").arg(QString::fromLatin1(language))))
                loaded.push_back(std::move(translator));
        }
        return loaded;
    }();
    return all;
}

} // namespace

QStringList textInAllLanguages(const char* context, const char* source) {
    // The source always comes first; a language without this text adds nothing, so positions do
    // not identify languages.
    QStringList texts{QString::fromUtf8(source)};
    for (const auto& translator : translators()) {
        const QString text = translator->translate(context, source);
        if (!text.isEmpty()) texts.append(text);
    }
    return texts;
}

} // namespace nbl
