/*
 * Builds a temporary installation on disk and captures the program's messages during a test. The
 * file operations resolve relative paths through path(), and the constructor, writeLines() and
 * copyFrom() all create files through write(). MessageLog installs handlers that record each
 * message or question and reply from queues the test fills beforehand.
 */
#include "Installation.h"

#include "gui/common/Messages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace nbl::test {

Installation::Installation() {
    write(QStringLiteral("data/nimset.cfg"), "left 390\r\ntop 191\r\n0\r\n\r\nDefault\r\n");
    write(QStringLiteral("control/config.txt"), "attackAuto 2\r\n");
    write(QStringLiteral("control/macros.txt"), "");
}

QString Installation::path(const QString& relative) const {
    return m_dir.filePath(relative);
}

void Installation::write(const QString& relative, const QByteArray& bytes) {
    const QString p = path(relative);
    // Creates missing parent folders, so callers can write to any relative path directly.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(p));
    f.write(bytes);
}

void Installation::writeLines(const QString& relative, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toUtf8() + "\r\n";
    write(relative, bytes);
}

QByteArray Installation::read(const QString& relative) const {
    QFile f(path(relative));
    // A file that can't be opened reads as empty, just like an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Installation::remove(const QString& relative) {
    const QString p = path(relative);
    if (QFileInfo(p).isDir())
        QDir(p).removeRecursively();
    else
        QFile::remove(p);
}

void Installation::copyFrom(const QString& folder, const QString& under) {
    // Only files are listed, hidden ones included, so empty folders are not recreated.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        const QString relative = QDir(folder).relativeFilePath(file);
        if (f.open(QIODevice::ReadOnly))
            write(under.isEmpty() ? relative : under + u'/' + relative, f.readAll());
    }
}

MessageLog::MessageLog() {
    // The handlers capture this, so the log must stay at its address while they are installed.
    setMessageHandler([this](MessageKind kind, const QString& text) {
        texts.append(text);
        kinds.append(kind);
    });
    setQuestionHandler([this](const QString& text, const QStringList& choices, int defaultChoice) {
        questions.append(text);
        this->choices.append(choices);
        defaults.append(defaultChoice);
        // Each answer is used once. With three choices and no answers left, the result is index 2.
        return answers.isEmpty() ? int(choices.size()) - 1 : answers.takeFirst();
    });
    setOfferHandler([this](MessageKind kind, const QString& text, const QStringList& offered) {
        texts.append(text);
        kinds.append(kind);
        offers.append(offered);
        return offerAnswers.isEmpty() ? -1 : offerAnswers.takeFirst();
    });
}

QStringList MessageLog::errors() const {
    QStringList out;
    // Relies on both message handlers appending to texts and kinds together, which keeps the
    // indexes matched.
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (kinds.at(i) == MessageKind::Error) out.append(texts.at(i));
    return out;
}

// Clears the handlers, which would otherwise point to a destroyed log.
MessageLog::~MessageLog() {
    setMessageHandler({});
    setQuestionHandler({});
    setOfferHandler({});
}

} // namespace nbl::test
