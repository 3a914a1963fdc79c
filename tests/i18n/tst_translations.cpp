/*
 * Checks that the translation catalogs in i18n/ match the sources, are complete, and leave no
 * Cyrillic literal in src/ unaccounted for. readTs() parses a catalog into entries for tsFaults(),
 * while literals() splits code into strings that literalFaults() holds against the catalogs'
 * sources and untranslated.txt. Both checkers return their faults as text, an empty list meaning
 * none. The first three tests run lupdate and the checkers on the real tree; the planted ones feed
 * small made-up inputs to the same checkers, to prove that each kind of fault is found. What the
 * tests write goes to temporary folders.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QStringList kTsFiles = {QStringLiteral("nbl_en.ts"), QStringLiteral("nbl_pt_BR.ts")};

// One message of a catalog. `translations` holds one text for a plain message and one for each
// numerusform of a numerus message; an empty `type` means finished.
struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    QString type; // "", "unfinished", "vanished", "obsolete"
    QStringList translations;
};

// The text of the current element, with lupdate's <byte value="xd"/> as the character it stands for.
QString elementText(QXmlStreamReader& xml) {
    QString text;
    // The reader must stand on the start tag. Its name is kept because the reader moves on, and
    // the loop ends at the end tag of that name, so the end of a nested <byte> does not stop it.
    const QString name = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            // mid(1) drops the leading x and the rest is read as hexadecimal: "xd" gives 13, a
            // carriage return.
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).toString().mid(1).toInt(nullptr, 16));
        } else if (xml.isEndElement() && xml.name() == name) {
            break;
        }
    }
    return text;
}

QList<Entry> readTs(const QByteArray& bytes, QString* error) {
    QList<Entry> entries;
    QXmlStreamReader xml(bytes);
    // A context's <name> comes before its messages, so the last name read holds for each message
    // until the next one.
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = elementText(xml);
        } else if (xml.name() == u"message") {
            Entry e;
            e.context = context;
            e.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            // Ends at </message>, or at the end of the input when a broken file never closes it.
            while (!(xml.isEndElement() && xml.name() == u"message") && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == u"source") {
                    e.source = elementText(xml);
                } else if (xml.name() == u"translation") {
                    e.type = xml.attributes().value(QLatin1String("type")).toString();
                    // In a numerus message the forms are children of <translation>. Reading its
                    // text here would run to </translation> and join the forms into one string, so
                    // they are left to the branch below.
                    if (!e.numerus) e.translations.append(elementText(xml));
                } else if (xml.name() == u"numerusform") {
                    e.translations.append(elementText(xml));
                }
            }
            entries.append(e);
        }
    }
    // Set only on failure, so callers pass an empty string. The entries read up to the error are
    // still returned.
    if (xml.hasError()) *error = xml.errorString();
    return entries;
}

// What a translation must carry over from its source, in order where order matters little.
QStringList marks(const QString& text) {
    // Placeholders %1 to %9 and %n, the \column{...} and \style{+B} or \style{-B} commands, and
    // tabs and line breaks. "%n of %1\t" yields three marks.
    static const QRegularExpression re(
        QStringLiteral(R"(%[1-9n]|\\column\{[^}]*\}|\\style\{[+-]B\}|\t|\n|\r)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorted, because a translation may use %2 before %1. Duplicates stay in, so a mark used twice
    // must come back twice.
    found.sort();
    return found;
}

// Returns the leading and trailing blanks with a bar between them, which tells " a" (" |") from "a
// " ("| "). Line breaks and tabs count as blanks.
QString edgeBlanks(const QString& text) {
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead).isSpace())
        ++lead;
    // The count stops at the leading blanks, so a text of nothing but blanks is not counted from
    // both ends: two blanks give "  |".
    qsizetype trail = 0;
    while (trail < text.size() - lead && text.at(text.size() - 1 - trail).isSpace())
        ++trail;
    return text.left(lead) + u'|' + text.right(trail);
}

// Every fault of one .ts file, each naming its context and source.
QStringList tsFaults(const QByteArray& bytes, int numerusForms) {
    QString error;
    const QList<Entry> entries = readTs(bytes, &error);
    QStringList faults;
    // A broken file is one fault among others; the entries read before the break are checked as
    // well.
    if (!error.isEmpty()) faults.append(QStringLiteral("unreadable: %1").arg(error));
    for (const Entry& e : entries) {
        const QString where = e.context + QStringLiteral(" / \"") + e.source + u'"';
        // An unfinished, vanished or obsolete entry is one fault whatever its text, so its marks
        // and blanks are not looked at.
        if (!e.type.isEmpty()) {
            faults.append(where + QStringLiteral(": ") + e.type);
            continue;
        }
        if (e.numerus && e.translations.size() != numerusForms)
            faults.append(where + QStringLiteral(": %1 numerus forms instead of %2")
                                      .arg(e.translations.size())
                                      .arg(numerusForms));
        for (const QString& t : e.translations) {
            // Goes on to the next form, or the empty text would be reported again for its missing
            // marks.
            if (t.isEmpty()) {
                faults.append(where + QStringLiteral(": empty translation"));
                continue;
            }
            const QString& source = e.source;
            if (marks(t) != marks(source))
                faults.append(where + QStringLiteral(": marks %1 become %2 in \"%3\"")
                                          .arg(marks(source).join(u' '), marks(t).join(u' '), t));
            if (edgeBlanks(t) != edgeBlanks(source))
                faults.append(where + QStringLiteral(": leading or trailing blanks differ in \"%1\"").arg(t));
        }
    }
    return faults;
}

// String literals of C++ code, adjacent ones joined as the compiler joins them; comments skipped.
QStringList literals(const QString& code) {
    // One pass over the characters. `current` gathers the text of adjacent literals, and flush()
    // closes it when something other than blanks or comments follows.
    QStringList found;
    QString current;
    bool open = false; // a literal ended and only blanks followed so far
    qsizetype i = 0;
    // `open` tells an empty literal, which is recorded, from no literal at all, which adds
    // nothing.
    auto flush = [&] {
        if (open) found.append(current);
        current.clear();
        open = false;
    };
    while (i < code.size()) {
        const QChar c = code.at(i);
        // A comment does not flush: two literals with a comment between them are still joined, as
        // in C++. The search ends on the line break, which then counts as a blank.
        if (code.mid(i, 2) == u"//") {
            const qsizetype end = code.indexOf(u'\n', i);
            i = end < 0 ? code.size() : end;
            continue;
        }
        if (code.mid(i, 2) == u"/*") {
            const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? code.size() : end + 2;
            continue;
        }
        // Without this the quote in '"' would open a string and turn code and text around for the
        // rest of the file. A backslash skips two characters, so '\'' ends at its last quote.
        if (c == u'\'') { // a character literal, skipped whole
            i += 1;
            while (i < code.size() && code.at(i) != u'\'')
                i += code.at(i) == u'\\' ? 2 : 1;
            ++i;
            flush();
            continue;
        }
        if (c == u'"') {
            ++i;
            while (i < code.size() && code.at(i) != u'"') {
                QChar ch = code.at(i);
                if (ch == u'\\' && i + 1 < code.size()) {
                    const QChar esc = code.at(++i);
                    ch = esc == u'n'   ? QChar(u'\n')
                         : esc == u't' ? QChar(u'\t')
                         : esc == u'r' ? QChar(u'\r')
                                       : esc;
                }
                current += ch;
                ++i;
            }
            // Past the closing quote without a flush, as the next literal may continue this one.
            ++i;
            open = true;
            continue;
        }
        // u"", u8"", L"" prefixes belong to the literal that follows.
        if (!c.isSpace() && !(c.isLetterOrNumber() && i + 1 < code.size() && code.at(i + 1) == u'"') &&
            !(code.mid(i, 3) == u"u8\""))
            flush();
        ++i;
    }
    // Code may end right after a literal, with nothing behind it to flush it.
    flush();
    return found;
}

// One character of U+0400 to U+04FF is enough, so a literal that mixes Cyrillic with Latin text or
// placeholders counts.
bool hasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x400 && c.unicode() <= 0x4FF) return true;
    return false;
}

// One line of untranslated.txt, its fields separated by tabs. `path` starts with "src/"; for a
// folder `text` plays no part.
struct Listed {
    QString path; // a file, or a folder ending in '/': every literal in it
    QString text;
    QString reason;
};

QList<Listed> readUntranslated(const QByteArray& bytes) {
    QList<Listed> list;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        // A '#' makes a comment only in the first column.
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const QStringList parts = line.split(u'\t');
        // value() gives an empty string for a field that is not there, so a line without a reason
        // is kept and later reported instead of being dropped.
        list.append({parts.value(0), parts.value(1), parts.value(2)});
    }
    return list;
}

// Cyrillic literals of `src` that are neither a translation's source nor listed, and listed ones gone
// or extracted after all.
QStringList literalFaults(const QString& src, const QSet<QString>& sources, const QList<Listed>& listed) {
    QStringList faults;
    // Indexes into `listed` of the entries that covered a literal; an exact entry missing here at
    // the end is reported as gone.
    QSet<int> used;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(it.next());
    // The iterator's order depends on the file system; sorted, the faults come in the same order
    // on each machine.
    files.sort();
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        // The prefix is fixed, whatever the folder is really called: a planted a.cpp in a
        // temporary folder becomes src/a.cpp, the form the list uses.
        const QString rel = QStringLiteral("src/") + QDir(src).relativeFilePath(file);
        for (const QString& literal : literals(QString::fromUtf8(f.readAll()))) {
            if (!hasCyrillic(literal)) continue;
            int match = -1;
            for (int k = 0; k < listed.size(); ++k) {
                const Listed& l = listed.at(k);
                if ((l.path.endsWith(u'/') && rel.startsWith(l.path)) || (l.path == rel && l.text == literal))
                    match = k;
            }
            // Compared by text alone, without the context. An exact listing of a translated
            // literal is a fault, but a listed folder may hold translated literals as well.
            if (sources.contains(literal)) {
                if (match >= 0 && !listed.at(match).path.endsWith(u'/'))
                    faults.append(
                        rel +
                        QStringLiteral(": \"%1\" is translated, yet listed as untranslated").arg(literal));
                continue;
            }
            // Marks the entry as needed. One entry covers each place in the file that has the same
            // literal.
            if (match >= 0) {
                used.insert(match);
                continue;
            }
            faults.append(rel + QStringLiteral(": \"%1\" is neither translated nor listed").arg(literal));
        }
    }
    // Folder entries are left out: they name no literal, so there is none that could be gone.
    for (int k = 0; k < listed.size(); ++k)
        if (!used.contains(k) && !listed.at(k).path.endsWith(u'/'))
            faults.append(listed.at(k).path +
                          QStringLiteral(": listed \"%1\" is gone").arg(listed.at(k).text));
    // Folder entries are not exempt here; they need a reason too.
    for (const Listed& l : listed)
        if (l.reason.trimmed().isEmpty())
            faults.append(l.path + QStringLiteral(": \"%1\" is listed without a reason").arg(l.text));
    return faults;
}

// A missing file reads as empty. For a catalog this still shows, since the XML reader reports an
// empty document as an error and tsFaults() passes that on.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The union of both catalogs: a source counts when either has it, finished or not. Whether each
// catalog is complete is for tsFaults() to say, which also reports the parse error ignored here.
QSet<QString> allSources(const QString& i18n) {
    QSet<QString> sources;
    QString error;
    for (const QString& ts : kTsFiles)
        for (const Entry& e : readTs(readAll(i18n + u'/' + ts), &error))
            sources.insert(e.source);
    return sources;
}

// English and Portuguese have two forms: one, and every other count.
constexpr int kNumerusForms = 2;

} // namespace

class TstTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void committedFilesAreWhatLupdateMakes();
    void everyEntryIsFinishedAndKeepsItsMarks();
    void everyCyrillicLiteralIsTranslatedOrListed();
    void plantedTsFaultsAreFound_data();
    void plantedTsFaultsAreFound();
    void plantedLiteralFaultsAreFound_data();
    void plantedLiteralFaultsAreFound();
};

void TstTranslations::committedFilesAreWhatLupdateMakes() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString i18n = QStringLiteral(NBL_SOURCE_DIR "/i18n");
    // The options arrive as one string, separated by semicolons, and become single arguments here.
    QStringList arguments = QStringLiteral(NBL_LUPDATE_OPTIONS).split(u';');
    arguments << QStringLiteral("-silent") << QStringLiteral("-source-language") << QStringLiteral("ru")
              << QStringLiteral("-extensions") << QStringLiteral("cpp,h")
              << QStringLiteral(NBL_SOURCE_DIR "/src") << QStringLiteral("-ts");
    for (const QString& ts : kTsFiles) {
        // lupdate merges into the files it is given. It needs the committed translations to start
        // from, but must not change the source tree, hence the copies.
        QVERIFY(QFile::copy(i18n + u'/' + ts, tmp.filePath(ts)));
        arguments << tmp.filePath(ts);
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(NBL_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    for (const QString& ts : kTsFiles) {
        const QByteArray committed = readAll(i18n + u'/' + ts);
        const QByteArray fresh = readAll(tmp.filePath(ts));
        if (committed == fresh) continue;
        // Name the first entry that differs.
        QString error;
        const QList<Entry> a = readTs(committed, &error);
        const QList<Entry> b = readTs(fresh, &error);
        QString first;
        // Runs to the longer list. value() gives an empty Entry past the end of the shorter one,
        // so an added or missing last message shows up as a pair with one empty side.
        for (qsizetype k = 0; k < std::max(a.size(), b.size()) && first.isEmpty(); ++k) {
            const Entry x = a.value(k);
            const Entry y = b.value(k);
            // When the files differ only in something else, such as a translation's text, `first`
            // stays empty and the failure names just the file.
            if (x.context != y.context || x.source != y.source || x.type != y.type)
                first = QStringLiteral("committed %1 / \"%2\" [%3], lupdate %4 / \"%5\" [%6]")
                            .arg(x.context, x.source, x.type, y.context, y.source, y.type);
        }
        QFAIL(
            qPrintable(ts + QStringLiteral(" is not what scripts/translations.sh makes of src/: ") + first));
    }
}

void TstTranslations::everyEntryIsFinishedAndKeepsItsMarks() {
    for (const QString& ts : kTsFiles) {
        const QStringList faults =
            tsFaults(readAll(QStringLiteral(NBL_SOURCE_DIR "/i18n/") + ts), kNumerusForms);
        // Printed one by one, since the failure message below carries only the count.
        for (const QString& fault : faults)
            qWarning("%s: %s", qPrintable(ts), qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(ts + QStringLiteral(": %1 faults").arg(faults.size())));
    }
}

void TstTranslations::everyCyrillicLiteralIsTranslatedOrListed() {
    const QString i18n = QStringLiteral(NBL_SOURCE_DIR "/i18n");
    const QStringList faults =
        literalFaults(QStringLiteral(NBL_SOURCE_DIR "/src"), allSources(i18n),
                      readUntranslated(readAll(i18n + QStringLiteral("/untranslated.txt"))));
    // One line each: a long message would be cut.
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 literals to translate or list").arg(faults.size())));
}

// `fault` is a part of the expected message, empty for a sound entry. `attributes` goes into the
// tag as it stands, so it brings its own leading blank.
void TstTranslations::plantedTsFaultsAreFound_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("fault");
    // Holds three marks, %1, tab and line break, and ends in "\t \n", so a row can drop one of
    // them and leave the rest.
    const QString s = QStringLiteral("Сохранено в %1\t \n");
    QTest::newRow("sound") << s << QStringLiteral("Saved at %1\t \n") << QString() << QString();
    QTest::newRow("unfinished") << s << QStringLiteral("Saved at %1\t \n")
                                << QStringLiteral(" type=\"unfinished\"") << QStringLiteral("unfinished");
    QTest::newRow("vanished") << s << QStringLiteral("Saved at %1\t \n")
                              << QStringLiteral(" type=\"vanished\"") << QStringLiteral("vanished");
    QTest::newRow("obsolete") << s << QStringLiteral("Saved at %1\t \n")
                              << QStringLiteral(" type=\"obsolete\"") << QStringLiteral("obsolete");
    QTest::newRow("empty") << s << QString() << QString() << QStringLiteral("empty translation");
    QTest::newRow("placeholder lost")
        << s << QStringLiteral("Saved\t \n") << QString() << QStringLiteral("marks");
    QTest::newRow("placeholder added")
        << s << QStringLiteral("Saved %2 %1\t \n") << QString() << QStringLiteral("marks");
    QTest::newRow("tab lost") << s << QStringLiteral("Saved at %1 \n") << QString()
                              << QStringLiteral("marks");
    QTest::newRow("line break lost") << s << QStringLiteral("Saved at %1\t ") << QString()
                                     << QStringLiteral("marks");
    // The marks are equal here, %1 on both sides; only the comparison of blanks, "| " against "|",
    // can find this one.
    QTest::newRow("trailing blank lost") << QStringLiteral("Сохранено в %1 ") << QStringLiteral("Saved at %1")
                                         << QString() << QStringLiteral("blanks");
    QTest::newRow("leading blank added")
        << QStringLiteral("и") << QStringLiteral(" and") << QString() << QStringLiteral("blanks");
    QTest::newRow("column lost") << QStringLiteral("a\\column{0}б") << QStringLiteral("a b") << QString()
                                 << QStringLiteral("marks");
    // Both sides have two style marks, but {+B} twice is not {+B} and {-B}: the content is
    // compared, not just the number.
    QTest::newRow("style changed") << QStringLiteral("\\style{+B}б\\style{-B}")
                                   << QStringLiteral("\\style{+B}b\\style{+B}") << QString()
                                   << QStringLiteral("marks");
}

void TstTranslations::plantedTsFaultsAreFound() {
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, attributes);
    QFETCH(QString, fault);
    // Tabs go in as a character reference, which the XML reader turns back into a tab.
    auto esc = [](QString t) { return t.toHtmlEscaped().replace(u'\t', QStringLiteral("&#9;")); };
    // All three texts go into one arg() call, which replaces in a single pass. Chained calls would
    // take the %1 inside an inserted source for a place to fill.
    const QString ts =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" language=\"en\">"
                       "<context><name>Ctx</name><message><source>%1</source>"
                       "<translation%2>%3</translation></message></context></TS>")
            .arg(esc(source), attributes, esc(translation));
    const QStringList faults = tsFaults(ts.toUtf8(), 2);
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    } else {
        QVERIFY(!faults.isEmpty());
        // The first fault must also name the context, so that a report leads to its entry.
        QVERIFY2(faults.join(u'\n').contains(fault) && faults.first().startsWith(u"Ctx / \""),
                 qPrintable(faults.join(u'\n')));
    }
    // A numerus entry lacking a form.
    const QString numerus =
        QStringLiteral("<TS><context><name>Ctx</name><message numerus=\"yes\"><source>%n строк</source>"
                       "<translation><numerusform>%n line</numerusform></translation></message>"
                       "</context></TS>");
    QVERIFY(tsFaults(numerus.toUtf8(), 2).join(u'\n').contains(u"1 numerus forms instead of 2"));
}

void TstTranslations::plantedLiteralFaultsAreFound_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("fault");
    // "Сохр" and "анить" pass only when joined to the known source "Сохранить", and the quoted
    // words in the two comments only when comments are skipped.
    QTest::newRow("translated") << QStringLiteral("tr(\"Сохр\" \"анить\"); // \"Выход\"\n/* \"Нет\" */")
                                << QString() << QString();
    QTest::newRow("neither translated nor listed") << QStringLiteral("QStringLiteral(\"Готово\");")
                                                   << QString() << QStringLiteral("\"Готово\" is neither");
    QTest::newRow("listed with a reason")
        << QStringLiteral("perlString(QStringLiteral(\"&Конфигурировать..\"));")
        << QStringLiteral("src/a.cpp\t&Конфигурировать..\tthe hook's caption") << QString();
    // The line ends in a tab, so the third field, the reason, is there but empty.
    QTest::newRow("listed without a reason")
        << QStringLiteral("x = u\"Рус\";") << QStringLiteral("src/a.cpp\tРус\t")
        << QStringLiteral("without a reason");
    QTest::newRow("listed, gone") << QStringLiteral("int x;") << QStringLiteral("src/a.cpp\tРус\tname")
                                  << QStringLiteral("listed \"Рус\" is gone");
    QTest::newRow("listed, yet translated")
        << QStringLiteral("tr(\"Сохранить\");") << QStringLiteral("src/a.cpp\tСохранить\tname")
        << QStringLiteral("yet listed");
    // The text field is empty: the path's final slash alone makes the entry cover each literal
    // below src/.
    QTest::newRow("folder listed") << QStringLiteral("QStringLiteral(\"Готово\");")
                                   << QStringLiteral("src/\t\twhole folder pending") << QString();
}

void TstTranslations::plantedLiteralFaultsAreFound() {
    QFETCH(QString, code);
    QFETCH(QString, list);
    QFETCH(QString, fault);
    QTemporaryDir tmp;
    QFile f(tmp.filePath(QStringLiteral("a.cpp")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(code.toUtf8());
    // Closed before the scan, so that the buffered text is on disk when literalFaults() opens the
    // file itself.
    f.close();
    // The only text that counts as translated in these rows.
    const QSet<QString> sources{QStringLiteral("Сохранить")};
    const QStringList faults = literalFaults(tmp.path(), sources, readUntranslated(list.toUtf8()));
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    else
        QVERIFY2(faults.join(u'\n').contains(fault), qPrintable(faults.join(u'\n')));
}

// No test here makes a widget, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
