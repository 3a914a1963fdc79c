/*
 * Runs the queries on the reference database and keeps the skill browser's lists in step. Opening
 * the connection opens the professions; a change there reloads the skills in ADOQuery1, and a
 * change of skill rebuilds the format list through ADOQuery2. The searches instead swap the
 * statement of Query1 or ADOQItem and reopen it, while the single lookups use short-lived queries
 * on the same connection. The datasets must be released before that connection closes.
 */
#include "core/refdb/TDM.h"

#include "core/refdb/Schema.h"
#include "core/refdb/SearchText.h"
#include "core/refdb/TableFolders.h"
#include "core/text/PathResolver.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace nbl {

namespace {

// `conditions` lands directly behind the last join term, so it must be empty or begin with " AND
// ".
QString traderQuery(const QString& conditions) {
    return QStringLiteral("SELECT tabl2.item AS \"tabl2.item\", tabl2.\"item(Rus)\" AS \"tabl2.item(Rus)\", "
                          "tabl2.Buy_Sell AS \"tabl2.Buy_Sell\", map AS \"map\", koord AS \"koord\", "
                          "tabl4.trader AS \"tabl4.trader\" "
                          "FROM Full, tabl2, tabl3, tabl4 "
                          "WHERE Full.tab2_kod = tabl2.kod AND Full.tab3_kod = tabl3.kod AND Full.tab4_kod = "
                          "tabl4.kod%1 "
                          "ORDER BY Full.rowid")
        .arg(conditions);
}

// Binds just the placeholders prefixCondition() wrote: none for an empty range, and no _high when
// the range has no upper bound and the condition compares leading characters.
void bindPrefix(Dataset* dataset, const QString& placeholder, const PrefixRange& range) {
    if (range.isEmpty()) return;
    dataset->bindValue(placeholder + QStringLiteral("_low"), range.low);
    if (!range.high.isEmpty()) dataset->bindValue(placeholder + QStringLiteral("_high"), range.high);
}

} // namespace

TDM::TDM(QObject* owner, const QString& root) : QObject(owner), m_root(root), m_link(root) {
    setObjectName(QStringLiteral("DM"));
    auto make = [this](Dataset*& dataset, const char* name, DataSource*& source, const char* sourceName,
                       const QString& connection) {
        dataset = new Dataset(QString::fromLatin1(name), connection, this);
        source = new DataSource(QString::fromLatin1(sourceName), dataset, this);
    };
    // The connection name is fixed when m_link is constructed, so the datasets can be given it
    // before the database is opened.
    make(Query1, "Query1", DataSource1, "DataSource1", m_link.name());
    make(ADOTable1, "ADOTable1", DataSource2, "DataSource2", m_link.name());
    make(ADOQuery1, "ADOQuery1", DataSource3, "DataSource3", m_link.name());
    make(ADOQuery2, "ADOQuery2", DataSource4, "DataSource4", m_link.name());
    make(ADOQItem, "ADOQItem", DataSource5, "DataSource5", m_link.name());

    ADOTable1->setStatement(QStringLiteral("SELECT \"код\", Profession FROM Prof ORDER BY rowid"));
    ADOQuery1->setStatement(skillsStatement());
    ADOQItem->setStatement(itemListStatement());
    Query1->setStatement(traderStatement());
    connect(DataSource2, &DataSource::dataChange, this, &TDM::DataSource2DataChange);
    connect(ADOQuery1, &Dataset::afterOpen, this, &TDM::ADOQuery1AfterOpen);
    connect(DataSource3, &DataSource::dataChange, this, &TDM::DataSource3DataChange);

    // Comes last because opening the professions sets off the handlers connected above, which need
    // their datasets and statements. Signals emitted from here precede any outside connection to
    // this object, so owners read state() afterwards.
    DataModuleCreate();
}

TDM::~TDM() {
    DataModuleDestroy();
}

QString TDM::databasePath() const {
    return m_link.databasePath();
}

// Reads the warning from m_link, so call it after m_link.open(). A changed warning alone also
// emits stateChanged(), as when the same file is reopened after another server was chosen.
void TDM::setState(State state, const QString& text) {
    const bool changed = state != m_state || text != m_stateText || m_link.warning() != m_warning;
    m_state = state;
    m_stateText = text;
    m_warning = m_link.warning();
    if (changed) Q_EMIT stateChanged();
}

bool TDM::DataModuleCreate() {
    const State state = m_link.open();
    // The state is set before afterConnect() so that listeners already find isOpen() true.
    setState(state, m_link.text());
    if (state != State::Open) return false;
    Q_EMIT afterConnect();
    ADOTable1->open();
    return true;
}

// Queries must let go of the connection before it is removed. The cached formats and status names
// go too, since the next file may hold others; m_state stays until the next setState().
void TDM::DataModuleDestroy() {
    for (Dataset* d : {Query1, ADOTable1, ADOQuery1, ADOQuery2, ADOQItem})
        d->release();
    m_formatRows.clear();
    m_ownFormats = 0;
    m_statusNames.reset();
    m_link.close();
}

bool TDM::reconnect() {
    DataModuleDestroy();
    // Announces the emptied format list now, because a refused reopening would bring no later
    // signal for it.
    Q_EMIT formatListChanged();
    return DataModuleCreate();
}

QString TDM::traderStatement() {
    return traderQuery(QString());
}

QString TDM::traderPlacesStatement() {
    return QStringLiteral(
        "SELECT DISTINCT map AS \"map\", koord AS \"koord\" FROM Full, tabl2, tabl3, tabl4 "
        "WHERE Full.tab2_kod = tabl2.kod AND Full.tab3_kod = tabl3.kod AND Full.tab4_kod = tabl4.kod "
        "ORDER BY map, koord");
}

QString TDM::itemListStatement() {
    return QStringLiteral("SELECT Item AS \"Item\", \"Item(Rus)\" AS \"Item(Rus)\" FROM ItemList "
                          "ORDER BY item_fold, Item, rus_fold");
}

QString TDM::itemListStoredStatement() {
    return QStringLiteral(
        "SELECT Item AS \"Item\", \"Item(Rus)\" AS \"Item(Rus)\" FROM ItemList ORDER BY rowid");
}

// Codes are stored as text, so the cast is what puts 9 before 10.
QString TDM::skillsStatement() {
    return QStringLiteral(
        "SELECT skilprof.skills_kod AS skills_kod, skills_name, \"skills_name(rus)\" "
        "FROM skills, skilprof WHERE skilprof.skills_kod = skills.kod AND skilprof.prof_kod = :prof "
        "ORDER BY CAST(skills.kod AS INTEGER)");
}

QString TDM::formatStatement() {
    return QStringLiteral("SELECT \"ФорматСкилла\", fullskill FROM skillFormat, skilltype "
                          "WHERE skilltype.skill_type1 = skillFormat.kod AND skilltype.skills1 = :skill "
                          "ORDER BY skilltype.rowid");
}

QString TDM::templateStatement() {
    return QStringLiteral("SELECT \"ФорматСкилла\", clear_skill_slot FROM ClearSkill, skillFormat "
                          "WHERE skillFormat.kod = ClearSkill.skill_slot ORDER BY ClearSkill.rowid");
}

// Typing "Pro" as the map gives low "pro" and high "prp", hence tabl3.map_fold >= :map_low AND
// tabl3.map_fold < :map_high. `russian` chooses the column for the item text only.
bool TDM::openTraderSearch(const QString& itemText, bool russian, const QString& mapText) {
    const PrefixRange item = prefixRange(itemText);
    const PrefixRange map = prefixRange(mapText);
    QString conditions;
    if (!item.isEmpty())
        conditions += QStringLiteral(" AND ") + prefixCondition(russian ? QStringLiteral("tabl2.rus_fold")
                                                                        : QStringLiteral("tabl2.item_fold"),
                                                                QStringLiteral(":item"), item);
    if (!map.isEmpty())
        conditions += QStringLiteral(" AND ") +
                      prefixCondition(QStringLiteral("tabl3.map_fold"), QStringLiteral(":map"), map);
    Query1->setStatement(traderQuery(conditions));
    bindPrefix(Query1, QStringLiteral(":item"), item);
    bindPrefix(Query1, QStringLiteral(":map"), map);
    return Query1->open();
}

bool TDM::openTraderPlaces() {
    Query1->setStatement(traderPlacesStatement());
    return Query1->open();
}

bool TDM::openItemSearch(const QString& text, bool russian) {
    const PrefixRange range = prefixRange(text);
    if (range.isEmpty()) {
        ADOQItem->setStatement(itemListStoredStatement());
    } else {
        ADOQItem->setStatement(
            QStringLiteral("SELECT Item AS \"Item\", \"Item(Rus)\" AS \"Item(Rus)\" FROM ItemList WHERE %1 "
                           "ORDER BY item_fold, Item, rus_fold")
                .arg(prefixCondition(russian ? QStringLiteral("rus_fold") : QStringLiteral("item_fold"),
                                     QStringLiteral(":item"), range)));
        bindPrefix(ADOQItem, QStringLiteral(":item"), range);
    }
    return ADOQItem->open();
}

// Compares the whole folded name, not a prefix. A failed query gives the same false as an unknown
// name.
bool TDM::isSkillName(const QString& text) const {
    if (!isOpen() || text.isEmpty()) return false;
    QSqlQuery q(QSqlDatabase::database(m_link.name(), false));
    q.prepare(QStringLiteral("SELECT 1 FROM skills WHERE name_fold = :name LIMIT 1"));
    q.bindValue(QStringLiteral(":name"), foldForSearch(text));
    return q.exec() && q.next();
}

// Where several skills share a name, the numerically lowest kod wins.
QString TDM::firstSkillIdByName(const QString& text) const {
    if (!isOpen() || text.isEmpty()) return QString();
    QSqlQuery q(QSqlDatabase::database(m_link.name(), false));
    q.prepare(QStringLiteral(
        "SELECT kod FROM skills WHERE name_fold = :name ORDER BY CAST(kod AS INTEGER) LIMIT 1"));
    q.bindValue(QStringLiteral(":name"), foldForSearch(text));
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// ItemList does not force ids to be unique; for a repeated id the row read last replaces the
// earlier name.
QHash<QString, QString> TDM::itemNamesById() const {
    QHash<QString, QString> names;
    if (!isOpen()) return names;
    QSqlQuery q(QSqlDatabase::database(m_link.name(), false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, Item FROM ItemList"))) return names;
    while (q.next())
        names.insert(q.value(0).toString(), q.value(1).toString());
    return names;
}

QStringList TDM::statusNames() const {
    if (!isOpen()) return {};
    // The optional tells "not read yet" from "read and empty". A failed query is cached as an
    // empty list as well, until the next disconnect.
    if (!m_statusNames) {
        QStringList names;
        QSqlQuery q(QSqlDatabase::database(m_link.name(), false));
        if (q.exec(QStringLiteral("SELECT name FROM statusNames ORDER BY rowid")))
            while (q.next())
                names.append(q.value(0).toString());
        m_statusNames = names;
    }
    return *m_statusNames;
}

QString TDM::skillHandle(const QString& skillId) const {
    if (!isOpen()) return QString();
    QSqlQuery q(QSqlDatabase::database(m_link.name(), false));
    q.prepare(QStringLiteral("SELECT handle FROM skills WHERE kod = :id"));
    q.bindValue(QStringLiteral(":id"), skillId);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// Closes first, so that without a current profession no skills of the former one stay listed.
void TDM::DataSource2DataChange() {
    ADOQuery1->close();
    const QString profession = ADOTable1->field(QStringLiteral("код"));
    if (profession.isEmpty()) return;
    ADOQuery1->setStatement(skillsStatement());
    ADOQuery1->bindValue(QStringLiteral(":prof"), profession);
    ADOQuery1->open();
}

// Covers a profession without skills, for which DataSource3DataChange() finds no skill and returns
// before touching the format list.
void TDM::ADOQuery1AfterOpen() {
    if (ADOQuery1->recordCount() > 0) return;
    m_formatRows.clear();
    m_ownFormats = 0;
    ADOQuery2->close();
    Q_EMIT formatListChanged();
}

// ADOQuery2 is used three times: for the skill's own formats, for the templates, and again for the
// own formats, which it is left showing. Two own formats and three templates give five rows with
// m_ownFormats 2.
void TDM::DataSource3DataChange() {
    ADOQuery2->close();
    const QString skill = ADOQuery1->field(QStringLiteral("skills_kod"));
    if (skill.isEmpty()) return;
    const QString formatField = QStringLiteral("ФорматСкилла");
    QStringList rows;
    ADOQuery2->setStatement(formatStatement());
    ADOQuery2->bindValue(QStringLiteral(":skill"), skill);
    ADOQuery2->open();
    // max() turns a negative current row into 0; with no records the loop does not run.
    for (int r = std::max(0, ADOQuery2->currentRow()); r < ADOQuery2->recordCount(); ++r)
        rows.append(ADOQuery2->value(r, formatField));
    const int own = int(rows.size());
    ADOQuery2->setStatement(templateStatement());
    ADOQuery2->open();
    for (int r = std::max(0, ADOQuery2->currentRow()); r < ADOQuery2->recordCount(); ++r)
        rows.append(ADOQuery2->value(r, formatField));
    ADOQuery2->setStatement(formatStatement());
    ADOQuery2->bindValue(QStringLiteral(":skill"), skill);
    ADOQuery2->open();
    // Rows and count are stored together before the signal, so a listener can rely on the first
    // m_ownFormats rows being the skill's own.
    m_formatRows = rows;
    m_ownFormats = own;
    Q_EMIT formatListChanged();
}

} // namespace nbl
