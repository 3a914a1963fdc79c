#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace nbl {

// The game facts an installation's tables lack, compiled in from facts/*.csv (made by
// facts/make_facts.py).
struct Facts {
    QHash<QString, QString> itemRussian;  // item id -> Russian name
    QHash<QString, QString> itemSell;     // item id -> selling price
    QHash<QString, QString> skillRussian; // skill id -> Russian name
    struct Job {
        QString id;
        QString name;
        QString botName; // the bot's English name
    };
    QList<Job> jobs;                          // in id order, mounted variants left out
    QList<QPair<QString, QString>> jobSkills; // job id, skill id: each job's own skills
    QHash<QString, QString> traders;          // "map x y" -> NPC name
};
const Facts& facts();

// The skill builder's combo entries, in their order (the duplicate kept), with the skill id each
// stands for.
struct BuilderSkill {
    QString text;
    QString skillId;
};
const QList<BuilderSkill>& builderSkills();

// The skill names and handles of today's bot on a kRO-English table folder. A name in config.txt
// means, to the bot, the first id that carries it (ignoring case).
struct BotSkillNames {
    QHash<QString, QString> handleById;
    QHash<QString, QString> nameById;      // the bot's English name
    QHash<QString, QString> firstIdByName; // by the lower-case name
};
const BotSkillNames& botSkillNames();

// A profession's or skill's name as the windows show it: the stored (Russian) one in Russian, in any other
// language the bot's English name for the id (the stored one where the facts know no other).
QString shownJobName(const QString& id, const QString& storedName, bool russian);
QString shownSkillName(const QString& id, const QString& storedName, bool russian);

// Comma-separated values with double-quoted fields; the header line is the first record.
QList<QStringList> parseCsv(const QString& text);

} // namespace nbl
