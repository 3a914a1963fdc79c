#pragma once

#include <QString>

class QMenu;
class QWidget;

namespace nbl {

// The language the windows of this process show ("ru", "en", "pt_BR"); Russian before any install.
QString currentLanguage();
// Shows every window in `language` at once: NBL's translation and Qt's own texts. A language that is
// in force already changes nothing.
void applyLanguage(const QString& language);
// The installation's stored pick, or the system's language: what every window factory starts with.
void installLanguage(const QString& root);
// The pick in force for this run ("system" or a language), also when it could not be stored.
QString currentLanguagePick();
// Stores the pick for the installation and applies it; when the file cannot take it, says so and the
// language changes for this run all the same.
void pickLanguage(const QString& root, const QString& pick, QWidget* messageParent);

// The "Язык" menu with its four exclusive entries, the pick in force checked.
QMenu* languageMenu(const QString& root, QWidget* parent);

} // namespace nbl
