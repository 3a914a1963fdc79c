#pragma once

#include <QString>
#include <QStringList>

namespace nbl {

// The interface languages: Russian is the source of every text, the others come from translations.
QStringList interfaceLanguages();

// A stored pick as the program takes it: "system", "ru", "en" or "pt_BR"; anything else is "system".
QString normalLanguagePick(const QString& stored);

// The language to show: a pick of a language wins; otherwise the first of the system's UI languages
// that is Russian, English or Portuguese (any Portuguese gives Brazilian); otherwise Russian.
QString chooseLanguage(const QString& pick, const QStringList& systemLanguages);

// The pick kept in data/nbl.ini ([ui] language=), "system" when there is none or it names nothing.
QString storedLanguagePick(const QString& root);
// Writes the pick alone; false with the reason when the file cannot take it.
bool storeLanguagePick(const QString& root, const QString& pick, QString* error);

} // namespace nbl
