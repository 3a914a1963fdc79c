#include "core/bots/Redaction.h"

#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#ifdef NBL_HAVE_LIBZIP
#include <zip.h>
#endif

namespace nbl {

namespace {

bool writeFolder(const ExportPlan& plan, const QString& profile, const QString& out, QString* error) {
    // Made beside OUT under a name of its own and renamed at the end: a failure leaves no half export.
    const QFileInfo target(out);
    const QString temp =
        target.absolutePath() +
        QStringLiteral("/.%1.%2").arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128));
    const QString base = temp + u'/' + profile + QStringLiteral("/control/");
    for (const ExportFile& f : plan.files) {
        const QString path = base + f.path;
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writeBytesAtomically(path, f.bytes, error)) {
            QDir(temp).removeRecursively();
            if (error && error->isEmpty()) *error = path;
            return false;
        }
    }
    QDir().mkpath(base);
    if (!QDir().rename(temp, target.absoluteFilePath())) {
        QDir(temp).removeRecursively();
        if (error) *error = QCoreApplication::translate("BotExport", "не удалось создать %1").arg(out);
        return false;
    }
    return true;
}

#ifdef NBL_HAVE_LIBZIP
bool writeZip(const ExportPlan& plan, const QString& profile, const QString& out, QString* error) {
    int code = 0;
#ifdef Q_OS_WIN
    // libzip on Windows reads the name as UTF-8 and opens it through the wide API.
    const QByteArray path = out.toUtf8();
#else
    const QByteArray path = QFile::encodeName(out);
#endif
    // ZIP_EXCL: an existing file is never overwritten, even one made since the check above.
    zip_t* zip = zip_open(path.constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        if (error) *error = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        return false;
    }
    const auto fail = [&] {
        if (error) *error = QString::fromLocal8Bit(zip_strerror(zip));
        zip_discard(zip);
        return false;
    };
    // The buffers stay with the plan until zip_close has read them.
    for (const ExportFile& f : plan.files) {
        const QByteArray name = (profile + QStringLiteral("/control/") + f.path).toUtf8();
        zip_source_t* source = zip_source_buffer(zip, f.bytes.constData(), zip_uint64_t(f.bytes.size()), 0);
        if (!source) return fail();
        if (zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            return fail();
        }
    }
    if (plan.files.isEmpty()) {
        const QByteArray folder = (profile + QStringLiteral("/control/")).toUtf8();
        if (zip_dir_add(zip, folder.constData(), ZIP_FL_ENC_UTF_8) < 0) return fail();
    }
    // zip_close writes a temporary file beside OUT and renames it into place.
    if (zip_close(zip) < 0) return fail();
    return true;
}
#endif

} // namespace

bool canWriteZip() {
#ifdef NBL_HAVE_LIBZIP
    return true;
#else
    return false;
#endif
}

bool writeExport(const ExportPlan& plan, const QString& profile, const QString& out, QString* error) {
    if (QFileInfo::exists(out) || QFileInfo(out).isSymLink()) {
        if (error) *error = QCoreApplication::translate("BotExport", "%1 уже существует").arg(out);
        return false;
    }
    if (out.endsWith(u".zip", Qt::CaseInsensitive)) {
#ifdef NBL_HAVE_LIBZIP
        return writeZip(plan, profile, out, error);
#else
        if (error)
            *error = QCoreApplication::translate("BotExport", "эта сборка не пишет zip: укажите папку");
        return false;
#endif
    }
    return writeFolder(plan, profile, out, error);
}

} // namespace nbl
