/*
 * Fills an Installation with a config and tables for the import tests, either by linking a real
 * tables folder or by writing small ones with odd lines that exercise the import's rules. The
 * counts and names expected in tst_refdb.cpp follow from these texts, so a changed line here
 * changes them there.
 */
#include "RefdbFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nbl::test {

QString sharedDir() {
    const QString dir = QStringLiteral(NBL_SHARED_DIR);
    return QFileInfo(dir).isDir() ? QDir(dir).absolutePath() : QString();
}

void linkRealTables(Installation& inst, const QString& tablesFolder, const QString& master) {
#ifdef Q_OS_WIN
    // A link there is a shell shortcut, which is no folder: the tables are copied.
    inst.copyFrom(tablesFolder, QStringLiteral("tables"));
#else
    QFile::link(tablesFolder, inst.path(QStringLiteral("tables")));
#endif
    inst.write(QStringLiteral("control/config.txt"), "master " + master.toUtf8() + "\n");
}

void writeFixtureTables(Installation& inst) {
    // The master inside the block must not be taken for the bot's own: the server stays Test.
    inst.write(QStringLiteral("control/config.txt"),
               "# test\nmaster Test\nattackSkillSlot Bash {\n\tmaster Nope\n}\n");
    inst.write(QStringLiteral("tables/servers.txt"),
               "[Other]\naddTableFolders other\n\n[Test]\nip 127.0.0.1\naddTableFolders missing;extra\n");
    // 501 is also in extra, which comes before tables in the search, so Base Potion shows only
    // when no added folder counts.
    inst.write(QStringLiteral("tables/items.txt"), "501#Base_Potion#\n");
    inst.write(
        QStringLiteral("tables/extra/items.txt"),
        "501#Red_Potion#\n502#  Orange Potion #\n1101#Sword#\n909#Jellopy#\n#comment\n// note\n999##\n");
    inst.write(QStringLiteral("tables/extra/itemslotcounttable.txt"), "1101#3#\n501#0#\n");
    // A handle given twice counts once, with its later name; a name two handles share is offered once.
    inst.write(
        QStringLiteral("tables/extra/statusnametable.txt"),
        "EFST_PROVOKE Provoke\nEFST_ENDURE Endure\n# c\nEFST_PROVOKE Provoke 2\nEFST_ENDURE2 Endure\n");
    inst.write(QStringLiteral("tables/SKILL_id_handle.txt"),
               "# ids\n28 AL_HEAL\n5 SM_BASH\n29 AL_INCAGI\n0 NV_ZERO\n62 KN_BOWLINGBASH\n23 AL_DEMONBANE\n");
    inst.write(QStringLiteral("tables/skillnametable.txt"),
               "AL_HEAL#Heal#\nSM_BASH#Bash#\nAL_INCAGI#Increase_Agility#\n");
    // The header and the alberta line are skipped, the second price of 501 loses to 50, 4242 has
    // no name and 656 no price, which leaves 4 offers.
    inst.write(QStringLiteral("tables/npc_shops.txt"), "npcmap,npcx,npcy,item1id:item1price,etc\n"
                                                       "prontera,73,134,501:50,502:100,909:3\n"
                                                       "prontera,73,134,501:60,4242:1\n"
                                                       "0021@cata,20,30,1101:5000,656\n"
                                                       "alberta,bad,x,501:10\n");
    // The literal is split after the byte order mark because \xBF501 would be read as one hex
    // escape.
    inst.write(QStringLiteral("tables/rRO/items.txt"), "\xEF\xBB\xBF"
                                                       "501#Красное_зелье#\n");
    inst.write(QStringLiteral("tables/rRO/skillnametable.txt"), "\xEF\xBB\xBF"
                                                                "AL_HEAL#Лечение#\n");
}

} // namespace nbl::test
