/*
 * Loads the compiled-in CSV tables into lookup structures and answers name lookups from them.
 * readFacts() turns a resource into records through parseCsv() and drops the header; the three
 * loaders build their table on first call and hand out a reference to the same object from then
 * on. The shown...Name functions sit on top and fall back to the stored name.
 */
#include "core/refdb/Facts.h"

#include <QFile>

// Resources of a static library are registered by hand, outside any namespace.
static void initFactsResource() {
    Q_INIT_RESOURCE(facts);
}

namespace nbl {

namespace {

QList<QStringList> readFacts(const char* name) {
    // The comma expression registers the resource as a side effect of initialising a static, so it
    // happens once, before the first read.
    static const bool registered = (initFactsResource(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/refdb/facts/") + QString::fromLatin1(name));
    // qFatal ends the program: a table absent from the resources is a build error, not something
    // to recover from.
    if (!file.open(QIODevice::ReadOnly)) qFatal("fact table %s is not compiled in", name);
    QList<QStringList> records = parseCsv(QString::fromUtf8(file.readAll()));
    if (!records.isEmpty()) records.removeFirst();
    return records;
}

} // namespace

// Walks the text once with a single state, inside or outside quotes. Inside, commas and line
// breaks are plain text and a doubled quote stands for one: `a,"b ""c"", d"` gives the two fields
// `a` and `b "c", d`. A quote left open runs to the end of the text.
QList<QStringList> parseCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Tells a blank line from a record whose fields are empty: a blank line yields nothing, `""`
    // yields one empty field and `,` yields two.
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == u',') {
            record.append(field);
            field.clear();
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            if (any || !field.isEmpty()) {
                record.append(field);
                records.append(record);
            }
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The last record may lack a line break, so what has been gathered is added here.
    if (any || !field.isEmpty()) {
        record.append(field);
        records.append(record);
    }
    return records;
}

const Facts& facts() {
    static const Facts loaded = [] {
        Facts f;
        for (const QStringList& r : readFacts("items.csv")) {
            if (r.size() < 3) continue;
            // Empty cells are left out of the hash, so a lookup finds no entry and the caller's
            // fallback applies.
            if (!r.at(1).isEmpty()) f.itemRussian.insert(r.at(0), r.at(1));
            if (!r.at(2).isEmpty()) f.itemSell.insert(r.at(0), r.at(2));
        }
        for (const QStringList& r : readFacts("skills.csv"))
            if (r.size() >= 2) f.skillRussian.insert(r.at(0), r.at(1));
        for (const QStringList& r : readFacts("jobs.csv"))
            if (r.size() >= 2) f.jobs.append({r.at(0), r.at(1), r.value(2)});
        for (const QStringList& r : readFacts("job_skills.csv"))
            if (r.size() >= 2) f.jobSkills.append({r.at(0), r.at(1)});
        for (const QStringList& r : readFacts("traders.csv"))
            if (r.size() >= 4) f.traders.insert(r.at(0) + u' ' + r.at(1) + u' ' + r.at(2), r.at(3));
        return f;
    }();
    return loaded;
}

const QList<BuilderSkill>& builderSkills() {
    static const QList<BuilderSkill> loaded = [] {
        QList<BuilderSkill> list;
        for (const QStringList& r : readFacts("builder_skills.csv"))
            if (r.size() >= 2) list.append({r.at(0), r.at(1)});
        return list;
    }();
    return loaded;
}

const BotSkillNames& botSkillNames() {
    static const BotSkillNames loaded = [] {
        BotSkillNames names;
        // The file lists the ids in ascending order: the first one met keeps a name.
        for (const QStringList& r : readFacts("skill_names.csv")) {
            if (r.size() < 3) continue;
            names.handleById.insert(r.at(0), r.at(1));
            if (!r.at(2).isEmpty()) names.nameById.insert(r.at(0), r.at(2));
            const QString name = r.at(2).toLower();
            // Ids 5 and 9 with names equal but for case leave 5 in the hash, while nameById keeps
            // both.
            if (!name.isEmpty() && !names.firstIdByName.contains(name))
                names.firstIdByName.insert(name, r.at(0));
        }
        return names;
    }();
    return loaded;
}

QString shownJobName(const QString& id, const QString& storedName, bool russian) {
    if (russian) return storedName;
    for (const Facts::Job& job : facts().jobs)
        if (job.id == id) return job.botName.isEmpty() ? storedName : job.botName;
    return storedName;
}

QString shownSkillName(const QString& id, const QString& storedName, bool russian) {
    if (russian) return storedName;
    return botSkillNames().nameById.value(id, storedName);
}

} // namespace nbl
