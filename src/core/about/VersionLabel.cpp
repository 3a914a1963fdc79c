/*
 * Turns a four-part dotted version into a display label, or gives an empty string when a part
 * fails its checks.
 */
#include "core/about/VersionLabel.h"

#include <QStringList>

namespace nbl {

QString versionLabel(const QString& fileVersion) {
    const QStringList parts = fileVersion.split(u'.');
    if (parts.size() != 4) return {};
    uint n[4];
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty()) return {};
        // toUInt alone would also take "+1" or surrounding blanks, so each character is checked
        // first.
        for (QChar c : part)
            if (c < u'0' || c > u'9') return {};
        bool ok = false;
        n[i] = part.toUInt(&ok);
        if (!ok || n[i] > 0xFFFF) return {};
    }
    return QStringLiteral("NBL v%1.%2.%3 (build %4)").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]);
}

} // namespace nbl
