#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace nbl::test {

// Macro texts to run the outline and the colouring over, each as the editor's lines, by name: the
// demo's macros.txt, our own fixtures in the plugin's syntax (also with CR LF and a byte-order mark),
// and, when the shared folder is there, real OpenKore control files. `missing` names shared files that
// should be there and are not.
QList<QPair<QString, QStringList>> macroFixtures(bool* sharedPresent, QStringList* missing);

// A text of generated macro blocks, seeded.
QStringList generatedMacroText(quint32 seed, int blocks);
// One random edit of the kind users make: rename, comment out, delete, paste, indent, odd tokens.
void randomEdit(QStringList& lines, quint32 seed);

} // namespace nbl::test
