#pragma once

#include "core/refdb/Dataset.h"
#include "core/refdb/RefConnection.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <optional>

namespace nbl {

// The data module of the reference database (not a window): the connection to Data/rodb.db, every
// dataset with its data source, and the prefix searches.
class TDM : public QObject {
    Q_OBJECT
public:
    // Opens the database when it is there; never asks.
    TDM(QObject* owner, const QString& root);
    ~TDM() override;

    // Why the reference database is not open; Open when it is.
    using State = RefConnection::State;
    State state() const { return m_state; }
    bool isOpen() const { return m_state == State::Open; }
    // The reason in the user's words, empty when open.
    QString stateText() const { return m_link.text(); }
    // Why the open database may not fit this installation (built for another server); empty when it fits.
    QString warningText() const { return m_link.warning(); }

    QString root() const { return m_root; }
    QString databasePath() const;
    QString connectionName() const { return m_link.name(); }
    // Closes the datasets, disconnects, and opens the file again (after an import).
    bool reconnect();

    // The design's datasets and data sources.
    Dataset* Query1; // trader offers and places
    DataSource* DataSource1;
    Dataset* ADOTable1; // table Prof
    DataSource* DataSource2;
    Dataset* ADOQuery1; // skills of the current profession
    DataSource* DataSource3;
    Dataset* ADOQuery2; // formats of the current skill, or the templates
    DataSource* DataSource4;
    Dataset* ADOQItem; // ItemList
    DataSource* DataSource5;

    // The macro outline's pictures, drawn by the macro tab (set when the windows are attached).
    QList<QIcon> ILtreewiev;

    // The statements, with the result column names the windows read.
    static QString
    traderStatement(); // every offer: tabl2.item, tabl2.item(Rus), tabl2.Buy_Sell, map, koord, tabl4.trader
    static QString traderPlacesStatement(); // every place once: map, koord, ordered
    static QString itemListStatement();     // every item, Item and Item(Rus), ordered by Item then Item(Rus)
    static QString itemListStoredStatement(); // every item in the table's stored order
    static QString skillsStatement();         // :prof -> skills_kod, skills_name, skills_name(rus)
    static QString formatStatement();         // :skill -> ФорматСкилла, fullskill
    static QString templateStatement();       // ФорматСкилла, clear_skill_slot

    // Prefix searches, case-insensitive for Cyrillic too; the typed text is bound, never spliced in.
    // Empty texts drop their condition. False (with the dataset's lastError()) when the query fails or
    // the database is not open.
    bool openTraderSearch(const QString& itemText, bool russian, const QString& mapText); // Query1
    bool openTraderPlaces();                                                              // Query1
    // An empty text lists every item in stored order; otherwise the matches, sorted.
    bool openItemSearch(const QString& text, bool russian); // ADOQItem

    // Skill names of this installation's bot, for the skill builder.
    bool isSkillName(const QString& text) const; // ignoring case, like the bot
    // The id the bot takes a skill name for: the first that carries it, ignoring case; empty for none.
    QString firstSkillIdByName(const QString& text) const;
    QString skillHandle(const QString& skillId) const;
    // Every item's name by its id; empty when not open.
    QHash<QString, QString> itemNamesById() const;
    // The status names of the bot's table, each once, in the table's order; empty when not open. Read at
    // the first call after a connect.
    QStringList statusNames() const;

    // The skill browser's handlers (the current profession, then skill, changed).
    void DataSource2DataChange();
    void ADOQuery1AfterOpen();
    void DataSource3DataChange();
    // The format list: the current skill's own formats (the first ownFormatCount() rows), then the
    // templates.
    QStringList formatRows() const { return m_formatRows; }
    int ownFormatCount() const { return m_ownFormats; }

Q_SIGNALS:
    // The connection opened (at creation or after an import); the design's Connection1AfterConnect.
    void afterConnect();
    void stateChanged();
    void formatListChanged();

private:
    bool DataModuleCreate();
    void DataModuleDestroy();
    void setState(State state, const QString& text);

    QString m_root;
    RefConnection m_link;
    State m_state = State::Missing;
    QString m_stateText;
    QString m_warning;
    mutable std::optional<QStringList> m_statusNames;
    QStringList m_formatRows;
    int m_ownFormats = 0;
};

} // namespace nbl
