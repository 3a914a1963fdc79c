#include "core/skills/SkillBrowser.h"

#include "core/refdb/TDM.h"
#include "core/text/TextFile.h"

namespace nbl {

QString insertSkillName(const QString& blockTemplate, const QString& skillName) {
    const qsizetype blank = blockTemplate.indexOf(u' ');
    const QString inserted = u' ' + skillName;
    if (blank < 0) return inserted + blockTemplate;
    return blockTemplate.left(blank) + inserted + blockTemplate.mid(blank);
}

QString markerLine(const QString& name) {
    return QStringLiteral("##### ") + name + QStringLiteral(" #####");
}

QStringList chosenSkillBlock(TDM* dm, int row) {
    Dataset* formats = dm->ADOQuery2;
    if (!formats->isOpen() || row < 1) return {};
    const int own = formats->recordCount();
    const QString marker = markerLine(dm->ADOQuery1->field(QStringLiteral("skills_name(rus)")));
    if (row - 1 < own) {
        formats->setRecNo(row);
        return QStringList{marker} + splitLines(formats->field(QStringLiteral("fullskill")));
    }
    // A template: the dataset is switched to the templates and back to this skill's formats.
    const QString statement = formats->statement();
    const QVariantMap bindings = formats->bindings();
    formats->setStatement(TDM::templateStatement());
    QStringList lines;
    if (formats->open() && formats->setRecNo(row - own)) {
        lines.append(marker);
        // A name that the bot reads as another skill (the first of that name) goes in as the handle.
        const QString id = dm->ADOQuery1->field(QStringLiteral("skills_kod"));
        QString name = dm->ADOQuery1->field(QStringLiteral("skills_name"));
        if (dm->firstSkillIdByName(name) != id && !dm->skillHandle(id).isEmpty()) name = dm->skillHandle(id);
        lines += splitLines(insertSkillName(formats->field(QStringLiteral("clear_skill_slot")), name));
    }
    formats->setStatement(statement);
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        formats->bindValue(it.key(), it.value());
    formats->open();
    return lines;
}

} // namespace nbl
