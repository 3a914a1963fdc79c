/*
 * Decides what a macro editor offers for completion at the caret and builds the offered texts.
 * Control runs in two steps: completionContext turns the caret position and the lines above it
 * into a context, and the second completionItems turns that context into two parallel lists, one
 * to show and one to insert, or into nothing. The constant table kRows supplies the fixed entries,
 * while names of macros, automacros, labels and variables come from the outline the caller passes
 * in. completionWord cuts out the word being typed. Nothing holds changeable state, so the result
 * depends on the arguments alone.
 */
#include "core/macros/Completion.h"

#include <iterator>

namespace nbl {

namespace {

using L = CompletionList;

// clang-format off
const CompletionRow kRows[] = {
    // The top-level list, also the lists at start.
    {L::TopLevel, u"macro ", nullptr, u"macro", u""},
    {L::TopLevel, u"automacro ", nullptr, u"automacro", u""},
    // Conditions and parameters of an automacro.
    {L::AutomacroConditions, u"map ", u"состояние", u"map", u" <mapname: текст>"},
    {L::AutomacroConditions, u"location ", u"состояние", u"location", u" [not] <mapname: текст> [<x1> <y1> [<x2> <y2>]] [, ...]: числа"},
    {L::AutomacroConditions, u"mapchange ", u"состояние", u"mapchange", u" (<mapname: текст>|any) [, ...]"},
    {L::AutomacroConditions, u"hp ", u"состояние", u"hp", u" <condition: знак> <amount: число>[%]"},
    {L::AutomacroConditions, u"sp ", u"состояние", u"sp", u" <condition: знак> <amount: число>[%]"},
    {L::AutomacroConditions, u"spirit ", u"состояние", u"spirit", u" <condition: знак> <amount: число>"},
    {L::AutomacroConditions, u"weight ", u"состояние", u"weight", u" <condition: знак> <amount: число>[%]"},
    {L::AutomacroConditions, u"cartweight ", u"состояние", u"cartweight", u" <condition: знак> <amount: число>[%]"},
    {L::AutomacroConditions, u"zeny ", u"состояние", u"zeny", u" <condition: знак> <amount: число>"},
    {L::AutomacroConditions, u"soldout ", u"состояние", u"soldout", u" <condition: знак> <slots: число>"},
    {L::AutomacroConditions, u"status ", u"состояние", u"status", u" [not] <status: текст> [, ...]"},
    {L::AutomacroConditions, u"inventory ", u"состояние", u"inventory", u" \"<item: текст>\" <condition: знак> <amount: число> [, ...]"},
    {L::AutomacroConditions, u"storage ", u"состояние", u"storage", u" \"<item: текст>\" <condition: знак> <amount: число> [, ...]"},
    {L::AutomacroConditions, u"cart ", u"состояние", u"cart", u" \"<item: текст>\" <condition: знак> <amount: число> [, ...]"},
    {L::AutomacroConditions, u"shop ", u"состояние", u"shop", u" \"<item: текст>\" <condition: знак> <amount: число> [, ...]"},
    {L::AutomacroConditions, u"base ", u"состояние", u"base", u" <condition: знак> <level: число>"},
    {L::AutomacroConditions, u"job = ", u"состояние", u"job", u" <condition: знак> <level: число>"},
    {L::AutomacroConditions, u"class ", u"состояние", u"class", u" <job: текст>"},
    {L::AutomacroConditions, u"spell ", u"воздействие", u"spell", u" <spell: текст> [, ...]"},
    {L::AutomacroConditions, u"monster ", u"окружение", u"monster", u" <monstername: текст> [, ...]"},
    {L::AutomacroConditions, u"notMonster ", u"окружение", u"notMonster", u" <monstername: текст> [, ...]"},
    {L::AutomacroConditions, u"aggressives ", u"окружение", u"aggressives", u" <condition: знак> <number: число>"},
    {L::AutomacroConditions, u"player ", u"окружение", u"player", u" \"<playername: текст>\" [, <distance: число> ]"},
    {L::AutomacroConditions, u"equipped ", u"состояние", u"equipped", u" [<slot: число>] (<item: текст>|none) [, ...]"},
    {L::AutomacroConditions, u"var ", u"состояние", u"var", u" <variable: переменная> (unset|<condition: знак> <value: переменная>)"},
    {L::AutomacroConditions, u"varvar ", u"состояние", u"varvar", u" <nested variable: переменная> (unset|<condition: знак> <value: переменная>)"},
    {L::AutomacroConditions, u"console ", u"сообщение", u"console", u" (\"<text: текст>\"|/<regexp: Рег.выражение>/[i])"},
    {L::AutomacroConditions, u"pm ", u"сообщение", u"pm", u" (\"<text: текст>\"|/<regexp: Рег.выражение>/[i]) [, <player: текст>]"},
    {L::AutomacroConditions, u"pubm ", u"сообщение", u"pubm", u" (\"<text: текст>\"|/<regexp: Рег.выражение>/[i]) [, <distance: число>]"},
    {L::AutomacroConditions, u"party ", u"сообщение", u"party", u" (\"<text: текст>\"|/<regexp: Рег.выражение>/[i])"},
    {L::AutomacroConditions, u"guild ", u"сообщение", u"guild", u" (\"<text: текст>\"|/<regexp: Рег.выражение>/[i])"},
    {L::AutomacroConditions, u"hook ", u"состояние", u"hook", u" <hookname: имя>"},
    {L::AutomacroConditions, u"save ", u"состояние", u"save", u" <hash key: переменная>"},
    {L::AutomacroConditions, u"run-once ", u"параметр", u"run-once", u"(0|1)"},
    {L::AutomacroConditions, u"overrideAI ", u"параметр", u"overrideAI", u"(0|1)"},
    {L::AutomacroConditions, u"delay ", u"параметр", u"delay", u" <n: секунды>"},
    {L::AutomacroConditions, u"timeout ", u"параметр", u"timeout", u" <n: секунды>"},
    {L::AutomacroConditions, u"macro_delay ", u"конфигурация", u"macro_delay", u" <n>"},
    {L::AutomacroConditions, u"priority ", u"параметр", u"priority", u" <num: число>"},
    {L::AutomacroConditions, u"exclusive ", u"параметр", u"exclusive", u"(0|1)"},
    {L::AutomacroConditions, u"set ", u"процедура", u"set", u" <variable: переменная> <value: значение>"},
    {L::AutomacroConditions, u"call ", u"процедура", u"call", u" <name: имя>"},
    {L::AutomacroConditions, u"orphan ", u"конфигурация", u"orphan", u" <method: параметр>"},
    // Commands, functions and special variables of a macro.
    {L::MacroCommands, u"do ", u"процедура", u"do", u" <command: консольная комманда>"},
    {L::MacroCommands, u"log ", u"процедура", u"log", u" <text: текст>"},
    {L::MacroCommands, u"pause ", u"процедура", u"pause", u" <n: секунды>"},
    {L::MacroCommands, u"call ", u"процедура", u"call", u" <name: имя macro> <n: cекунды>"},
    {L::MacroCommands, u"release ", u"процедура", u"release", u" <name: имя automacro> | all>"},
    {L::MacroCommands, u"lock ", u"процедура", u"lock", u" <name: имя automacro>"},
    {L::MacroCommands, u"stop ", u"процедура", u"stop", u""},
    {L::MacroCommands, u"set ", u"процедура", u"set", u" <option: параметр> <value: значение>"},
    {L::MacroCommands, u"goto ", u"процедура", u"goto", u" <label: метка>"},
    {L::MacroCommands, u"if ", nullptr, u"if", u""},
    {L::MacroCommands, u"while ", nullptr, u"while", u""},
    {L::MacroCommands, u"as ", nullptr, u"as", u""},
    {L::MacroCommands, u"@npc ()", u"функция", u"@npc", u" (<x: число> <y: число>): ID"},
    {L::MacroCommands, u"@inventory ()", u"функция", u"@inventory", u" (<item: текст>)\\style{-B}: ID"},
    {L::MacroCommands, u"@Inventory ()", u"функция", u"@Inventory", u" (<item: текст>)\\style{-B}: ID"},
    {L::MacroCommands, u"@cart ()", u"функция", u"@cart", u" (<item: текст>)\\style{-B}: ID"},
    {L::MacroCommands, u"@Cart ()", u"функция", u"@Cart", u" (<item: текст>)\\style{-B}: ID"},
    {L::MacroCommands, u"@storage ()", u"функция", u"@storage", u" (<item: текст>)\\style{-B}: ID"},
    {L::MacroCommands, u"@Storage ()", u"функция", u"@Storage", u" (<item: текст>)\\style{-B}: ID"},
    {L::MacroCommands, u"@player ()", u"функция", u"@player", u" (<name: текст>)\\style{-B}: ID"},
    {L::MacroCommands, u"@vender ()", u"функция", u"@vender", u" (<name: текст>)\\style{-B}: ID"},
    {L::MacroCommands, u"@store ()", u"функция", u"@store", u" (<name: текст>)\\style{-B}: ID"},
    {L::MacroCommands, u"@random ()", u"функция", u"@random", u" (\"<argument1: текст>\"[, \"<argument2: текст>\"[, ...]])\\style{-B}: argumentX"},
    {L::MacroCommands, u"@rand ()", u"функция", u"@rand", u" (<n: число>, <m: число>)\\style{-B}: число"},
    {L::MacroCommands, u"@invamount ()", u"функция", u"@invamount", u" (<item: текст>)\\style{-B}: кол-во"},
    {L::MacroCommands, u"@cartamount ()", u"функция", u"@cartamount", u" (<item: текст>)\\style{-B}: кол-во"},
    {L::MacroCommands, u"@shopamount ()", u"функция", u"@shopamount", u" (<item: текст>)\\style{-B}: кол-во"},
    {L::MacroCommands, u"@storamount ()", u"функция", u"@storamount", u" (<item: текст>)\\style{-B}: кол-во"},
    {L::MacroCommands, u"@eval ()", u"функция", u"@eval", u" (<argument: текст>)\\style{-B}: число"},
    {L::MacroCommands, u"@arg ()", u"функция", u"@arg", u" (\"<argument: текст>\", <n: число>)\\style{-B}: символ"},
    {L::MacroCommands, u"@config ()", u"функция", u"@config", u" (<variable: параметр конфигурации>)\\style{-B}:"},
    {L::MacroCommands, u"@monster ()", u"функция", u"@monster", u" (<name: текст>): ID"},
    {L::MacroCommands, u"@venderitem ()", u"функция", u"@venderitem", u" (<item: текст>): ID"},
    {L::MacroCommands, u"@venderprice ()", u"функция", u"@venderprice", u" (<item: число>): цена"},
    {L::MacroCommands, u"@venderamount ()", u"функция", u"@venderamount", u" (<item: число>): кол-во"},
    {L::MacroCommands, u"@listitem ()", u"функция", u"@listitem", u" (<n: число>, <list: текст>): текст"},
    {L::MacroCommands, u"@listlenght ()", u"функция", u"@listlenght", u" (<list: текст>): кол-во"},
    {L::MacroCommands, u"@nick ()", u"функция", u"@nick", u" (<text: текст>): текст для Рег.выражения"},
    {L::MacroCommands, u"$.map ", u"константа", u"$.map", u" :(\"prontera\")"},
    {L::MacroCommands, u"$.pos ", u"константа", u"$.pos", u" :(\"123 234\")"},
    {L::MacroCommands, u"$.time ", u"константа", u"$.time", u" :(\"1131116304\")"},
    {L::MacroCommands, u"$.datetime ", u"константа", u"$.datetime", u" :(\"Fri Nov 4 15:59:36 2005\")"},
    {L::MacroCommands, u"$.hour ", u"константа", u"$.hour", u" :число"},
    {L::MacroCommands, u"$.minute ", u"константа", u"$.minute", u" :число"},
    {L::MacroCommands, u"$.second ", u"константа", u"$.second", u" :число"},
    {L::MacroCommands, u"$.hp ", u"константа", u"$.hp", u" :число"},
    {L::MacroCommands, u"$.sp ", u"константа", u"$.sp", u" :число"},
    {L::MacroCommands, u"$.lvl ", u"константа", u"$.lvl", u" :число"},
    {L::MacroCommands, u"$.joblvl ", u"константа", u"$.joblvl", u" :число"},
    {L::MacroCommands, u"$.spirits ", u"константа", u"$.spirits", u" :число"},
    {L::MacroCommands, u"$.zeny ", u"константа", u"$.zeny", u" :число"},
    {L::MacroCommands, u"$.weight ", u"константа", u"$.weight", u" :число"},
    {L::MacroCommands, u"$.maxweight ", u"константа", u"$.maxweight", u" :число"},
    {L::MacroCommands, u"$.status ", u"константа", u"$.status", u" :(\"poison, ..,\")"},
    {L::MacroCommands, u"$.lastLogMsg ", u"константа", u"$.lastLogMsg", u" :текст"},
    {L::MacroCommands, u"$.lastpub ", u"константа", u"$.lastpub", u" :текст (ник игрока)"},
    {L::MacroCommands, u"$.lastpubMsg ", u"константа", u"$.lastpubMsg", u" :текст"},
    {L::MacroCommands, u"$.lastpm ", u"константа", u"$.lastpm", u" :текст (ник игрока)"},
    {L::MacroCommands, u"$.lastpmMsg ", u"константа", u"$.lastpmMsg", u" :текст"},
    {L::MacroCommands, u"$.lastguild ", u"константа", u"$.lastguild", u" :текст (ник игрока)"},
    {L::MacroCommands, u"$.lastguildMsg ", u"константа", u"$.lastguildMsg", u" :текст"},
    {L::MacroCommands, u"$.lastparty ", u"константа", u"$.lastparty", u" :текст (ник игрока)"},
    {L::MacroCommands, u"$.lastpartyMsg ", u"константа", u"$.lastpartyMsg", u" :текст"},
    {L::MacroCommands, u"$.lastsys ", u"константа", u"$.lastsys", u" :текст"},
    {L::MacroCommands, u"$.lastsysMsg ", u"константа", u"$.lastsysMsg", u" :текст"},
    {L::MacroCommands, u"$.lastMonster ", u"константа", u"$.lastMonster", u" :текст из сработавшего automacro"},
    {L::MacroCommands, u"$.lastMonsterPos ", u"константа", u"$.lastMonsterPos", u" :текст из automacro (\"123 234 prontera\")"},
    {L::MacroCommands, u"$.lastMonsterDist ", u"константа", u"$.lastMonsterDist", u" :число из automacro (расстояние)"},
    {L::MacroCommands, u"$.lastMonsterID ", u"константа", u"$.lastMonsterID", u" :число из automacro (ID)"},
    {L::MacroCommands, u"$.lastMonsterBinID ", u"константа", u"$.lastMonsterBinID", u" :число из automacro (ID вида монстра)"},
    {L::MacroCommands, u"$.lastMonsterCount ", u"константа", u"$.lastMonsterCount", u" :число из automacro (кол-во рядом)"},
    {L::MacroCommands, u"$.lastPlayerName ", u"константа", u"$.lastPlayerName", u" :текст из automacro (ник игрока)"},
    {L::MacroCommands, u"$.lastPlayerPos ", u"константа", u"$.lastPlayerPos", u" :текст из automacro (\"123 234 prontera\")"},
    {L::MacroCommands, u"$.lastPlayerLevel ", u"константа", u"$.lastPlayerLevel", u" :число из automacro"},
    {L::MacroCommands, u"$.lastPlayerJob ", u"константа", u"$.lastPlayerJob", u" :текст из automacro (профессия)"},
    {L::MacroCommands, u"$.lastPlayerAccountId ", u"константа", u"$.lastPlayerAccountId", u" :число из automacro (ID аккаунта)"},
    {L::MacroCommands, u"$.lastPlayerBinId ", u"константа", u"$.lastPlayerBinId", u" :число из automacro (ID)"},
    {L::MacroCommands, u"$.lastPlayerID ", u"константа", u"$.lastPlayerID", u" :число из automacro (ID аккаунта)"},
    {L::MacroCommands, u"$.lastGuildName ", u"константа", u"$.lastGuildName", u" :текст из automacro (гильдия)"},
    {L::MacroCommands, u"$.lastGuildNameBinID ", u"константа", u"$.lastGuildNameBinID", u" :число из automacro (ID игрока)"},
    {L::MacroCommands, u"$.lastGuildNameBinIDDist ", u"константа", u"$.lastGuildNameBinIDDist", u" :число из automacro (расстояние)"},
    {L::MacroCommands, u"$.lastGuildNameBinIDName ", u"константа", u"$.lastGuildNameBinIDName", u" :текст из automacro (ник игрока)"},
    {L::MacroCommands, u"$.lastGuildNameBinIDJobName ", u"константа", u"$.lastGuildNameBinIDJobName", u" :текст из automacro (профессия)"},
    {L::MacroCommands, u"$.caster ", u"константа", u"$.caster", u" :текст из automacro (monster|player)"},
    {L::MacroCommands, u"$.casterName ", u"константа", u"$.casterName", u" :текст из automacro (имя)"},
    {L::MacroCommands, u"$.casterID ", u"константа", u"$.casterID", u" :число из automacro (ID)"},
    {L::MacroCommands, u"$.casterPos ", u"константа", u"$.casterPos", u" :текст из automacro (\"123 234\")"},
    {L::MacroCommands, u"$.casterSkill ", u"константа", u"$.casterSkill", u" :текст из automacro (умение)"},
    {L::MacroCommands, u"$.casterTarget ", u"константа", u"$.casterTarget", u" :текст из automacro (\"123 234\")"},
    {L::MacroCommands, u"$.casterTargetName ", u"константа", u"$.casterTargetName", u" :текст из automacro (ник цели)"},
    {L::MacroCommands, u"$.casterDist ", u"константа", u"$.casterDist", u" :число из automacro (расстояние)"},
    {L::MacroCommands, u"$.areaName ", u"константа", u"$.areaName", u" :текст из automacro (умение)"},
    {L::MacroCommands, u"$.areaActor ", u"константа", u"$.areaActor", u" :текст из automacro (тип источника)"},
    {L::MacroCommands, u"$.areaSourceName ", u"константа", u"$.areaSourceName", u" :текст из automacro (имя)"},
    {L::MacroCommands, u"$.areaSourceID ", u"константа", u"$.areaSourceID", u" :число из automacro (ID)"},
    {L::MacroCommands, u"$.areaPos ", u"константа", u"$.areaPos", u" :текст из automacro (\"123 234 prontera\")"},
    {L::MacroCommands, u"$.areaDist ", u"константа", u"$.areaDist", u" :число из automacro (расстояние)"},
    {L::MacroCommands, u"$.lastMatchN ", u"константа", u"$.lastMatchN", u" :текст предыдущиее совпадение с Рег.выражением"},
    {L::MacroCommands, u"$.paramN ", u"константа", u"$.paramN", u" :текст"},
    {L::MacroCommands, u"$.caller ", u"константа", u"$.caller", u" :текст имя automacro"},
    {L::MacroCommands, u"$.hooksaveN ", u"константа", u"$.hooksaveN", u" :текст"},
    // The bot's console commands, after "do ".
    {L::ConsoleCommands, u"a ", nullptr, u"a", u" (<monster #>)"},
    {L::ConsoleCommands, u"a ", nullptr, u"a", u" (yes|no) "},
    {L::ConsoleCommands, u"ai ", nullptr, u"ai", u" [on|off]"},
    {L::ConsoleCommands, u"ai ai_v ", nullptr, u"ai ai_v ", u" "},
    {L::ConsoleCommands, u"ai clear ", nullptr, u"ai clear ", u" "},
    {L::ConsoleCommands, u"ai print ", nullptr, u"ai print ", u" "},
    {L::ConsoleCommands, u"aiv ", nullptr, u"aiv", u" "},
    {L::ConsoleCommands, u"al ", nullptr, u"al", u" "},
    {L::ConsoleCommands, u"arrowcraft ", nullptr, u"arrowcraft", u" "},
    {L::ConsoleCommands, u"arrowcraft ", nullptr, u"arrowcraft", u" (<arrowcraft #>) "},
    {L::ConsoleCommands, u"arrowcraft use ", nullptr, u"arrowcraft use", u" "},
    {L::ConsoleCommands, u"arrowcraft forceuse ", nullptr, u"arrowcraft forceuse", u" (<inventory item #>) "},
    {L::ConsoleCommands, u"as ", nullptr, u"as", u" "},
    {L::ConsoleCommands, u"auth ", nullptr, u"auth", u" (<player name>) (0|1) "},
    {L::ConsoleCommands, u"autobuy ", nullptr, u"autobuy", u" "},
    {L::ConsoleCommands, u"autosell ", nullptr, u"autosell", u" "},
    {L::ConsoleCommands, u"autostorage ", nullptr, u"autostorage", u" "},
    {L::ConsoleCommands, u"bangbang ", nullptr, u"bangbang", u" "},
    {L::ConsoleCommands, u"bingbing ", nullptr, u"bingbing", u" "},
    {L::ConsoleCommands, u"buy ", nullptr, u"buy", u" (<store item #>) [<amount>] "},
    {L::ConsoleCommands, u"c ", nullptr, u"c", u" (<message>) "},
    {L::ConsoleCommands, u"card list ", nullptr, u"card list", u" "},
    {L::ConsoleCommands, u"card use ", nullptr, u"card use", u" (<card #>) "},
    {L::ConsoleCommands, u"card mergelist ", nullptr, u"card mergelist", u" "},
    {L::ConsoleCommands, u"card mergecancel ", nullptr, u"card mergecancel", u" "},
    {L::ConsoleCommands, u"card merge ", nullptr, u"card merge", u" (<card merge #>) "},
    {L::ConsoleCommands, u"card forceuse ", nullptr, u"card forceuse", u" (<card #> <inventory item #>) "},
    {L::ConsoleCommands, u"cart ", nullptr, u"cart", u" "},
    {L::ConsoleCommands, u"cart add ", nullptr, u"cart add", u" (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"cart get ", nullptr, u"cart get", u" (<cart item #>) [<amount>] "},
    {L::ConsoleCommands, u"cart desc ", nullptr, u"cart desc", u" (<cart item #>) "},
    {L::ConsoleCommands, u"cart release ", nullptr, u"cart release", u" "},
    {L::ConsoleCommands, u"chat list ", nullptr, u"chat list", u" "},
    {L::ConsoleCommands, u"chat join ", nullptr, u"chat join", u" (<chat room #>) "},
    {L::ConsoleCommands, u"chat info ", nullptr, u"chat info", u" "},
    {L::ConsoleCommands, u"chat leave ", nullptr, u"chat leave", u" "},
    {L::ConsoleCommands, u"chat create ", nullptr, u"chat create", u" (\"<title>\") [<limit #> <public flag> <password>] "},
    {L::ConsoleCommands, u"chat modify ", nullptr, u"chat modify", u" (\"<title>\") [<limit #> <public flag> <password>] "},
    {L::ConsoleCommands, u"chat bestow ", nullptr, u"chat bestow", u" (<user #>) "},
    {L::ConsoleCommands, u"chat kick ", nullptr, u"chat kick", u" (<user #>) "},
    {L::ConsoleCommands, u"chist ", nullptr, u"chist", u" [<number>] "},
    {L::ConsoleCommands, u"cil ", nullptr, u"cil", u" "},
    {L::ConsoleCommands, u"cl ", nullptr, u"cl", u" "},
    {L::ConsoleCommands, u"closeshop ", nullptr, u"closeshop", u" "},
    {L::ConsoleCommands, u"conf ", nullptr, u"conf", u" (<config key>) [<value>|none] "},
    {L::ConsoleCommands, u"damage ", nullptr, u"damage", u" [reset] "},
    {L::ConsoleCommands, u"deal ", nullptr, u"deal", u" "},
    {L::ConsoleCommands, u"deal ", nullptr, u"deal", u" (<player #>) "},
    {L::ConsoleCommands, u"deal no ", nullptr, u"deal no", u" "},
    {L::ConsoleCommands, u"deal add ", nullptr, u"deal add", u" (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"deal add z ", nullptr, u"deal add z", u" [<amount>] "},
    {L::ConsoleCommands, u"debug ", nullptr, u"debug", u" (<level>) "},
    {L::ConsoleCommands, u"debug info ", nullptr, u"debug info", u" "},
    {L::ConsoleCommands, u"dl ", nullptr, u"dl", u" "},
    {L::ConsoleCommands, u"doridori ", nullptr, u"doridori", u" "},
    {L::ConsoleCommands, u"drop ", nullptr, u"drop", u" (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"dump ", nullptr, u"dump", u" "},
    {L::ConsoleCommands, u"dumpnow ", nullptr, u"dumpnow", u" "},
    {L::ConsoleCommands, u"e ", nullptr, u"e", u" (<emoticon>) "},
    {L::ConsoleCommands, u"east ", nullptr, u"east", u" "},
    {L::ConsoleCommands, u"eq ", nullptr, u"eq", u" (<inventory item #>) "},
    {L::ConsoleCommands, u"eq ", nullptr, u"eq", u" (<equip slot> <inventory item>) "},
    {L::ConsoleCommands, u"eq ", nullptr, u"eq", u" (<inventory item name>) "},
    {L::ConsoleCommands, u"eq slots ", nullptr, u"eq slots", u" "},
    {L::ConsoleCommands, u"equipment ", nullptr, u"equipment", u" "},
    {L::ConsoleCommands, u"eval ", nullptr, u"eval", u" (<expression>) "},
    {L::ConsoleCommands, u"exp ", nullptr, u"exp", u" [reset] "},
    {L::ConsoleCommands, u"falcon ", nullptr, u"falcon", u" [release] "},
    {L::ConsoleCommands, u"follow ", nullptr, u"follow", u" (<player name>|<player #>) "},
    {L::ConsoleCommands, u"follow stop ", nullptr, u"follow stop", u" "},
    {L::ConsoleCommands, u"friend ", nullptr, u"friend", u" "},
    {L::ConsoleCommands, u"friend request ", nullptr, u"friend request", u" (<player name>|<player #>) "},
    {L::ConsoleCommands, u"friend accept ", nullptr, u"friend accept", u" "},
    {L::ConsoleCommands, u"friend reject ", nullptr, u"friend reject", u" "},
    {L::ConsoleCommands, u"friend pm ", nullptr, u"friend pm", u" (<friend #>) "},
    {L::ConsoleCommands, u"friend remove ", nullptr, u"friend remove", u" (<friend #>) "},
    {L::ConsoleCommands, u"g ", nullptr, u"g", u" (<message>) "},
    {L::ConsoleCommands, u"getplayerinfo ", nullptr, u"getplayerinfo", u" (<player ID>) "},
    {L::ConsoleCommands, u"guild ", nullptr, u"guild", u" [info|member] "},
    {L::ConsoleCommands, u"guild create ", nullptr, u"guild create", u" (<guild name>) "},
    {L::ConsoleCommands, u"guild request ", nullptr, u"guild request", u" (<player name>|<player #>) "},
    {L::ConsoleCommands, u"guild join ", nullptr, u"guild join", u" (0|1) "},
    {L::ConsoleCommands, u"guild ally ", nullptr, u"guild ally", u" (<player name>|<player #>) "},
    {L::ConsoleCommands, u"guild leave ", nullptr, u"guild leave", u" "},
    {L::ConsoleCommands, u"guild kick ", nullptr, u"guild kick", u" (<guild member #>) (<reason>) "},
    {L::ConsoleCommands, u"guild break ", nullptr, u"guild break", u" (<guild name>) "},
    {L::ConsoleCommands, u"help ", nullptr, u"help", u" [<command>] "},
    {L::ConsoleCommands, u"i ", nullptr, u"i", u" [eq|neq|nu|u] "},
    {L::ConsoleCommands, u"i desc ", nullptr, u"i desc", u" (<inventory item #>) "},
    {L::ConsoleCommands, u"identify ", nullptr, u"identify", u" "},
    {L::ConsoleCommands, u"identify ", nullptr, u"identify", u" (<identify #>) "},
    {L::ConsoleCommands, u"ignore ", nullptr, u"ignore", u" (0|1) (<player name>|all) "},
    {L::ConsoleCommands, u"il ", nullptr, u"il", u" "},
    {L::ConsoleCommands, u"ihist ", nullptr, u"ihist", u" [<number>] "},
    {L::ConsoleCommands, u"im ", nullptr, u"im", u" (<inventory item #> <monster #>) "},
    {L::ConsoleCommands, u"ip ", nullptr, u"ip", u" (<inventory item #> <player #>) "},
    {L::ConsoleCommands, u"is ", nullptr, u"is", u" (<inventory item #>) "},
    {L::ConsoleCommands, u"kill ", nullptr, u"kill", u" (<player #>) "},
    {L::ConsoleCommands, u"look ", nullptr, u"look", u" (<body dir>) [<head dir>] "},
    {L::ConsoleCommands, u"lookp ", nullptr, u"lookp", u" (<player #>) "},
    {L::ConsoleCommands, u"memo ", nullptr, u"memo", u" "},
    {L::ConsoleCommands, u"ml ", nullptr, u"ml", u" "},
    {L::ConsoleCommands, u"move ", nullptr, u"move", u" ([<x> <y>] [<map name>]|<portal #>) "},
    {L::ConsoleCommands, u"move stop ", nullptr, u"move stop", u" "},
    {L::ConsoleCommands, u"nl ", nullptr, u"nl", u" "},
    {L::ConsoleCommands, u"north ", nullptr, u"north", u" "},
    {L::ConsoleCommands, u"northeast ", nullptr, u"northeast", u" "},
    {L::ConsoleCommands, u"northwest ", nullptr, u"northwest", u" "},
    {L::ConsoleCommands, u"openshop ", nullptr, u"openshop", u" "},
    {L::ConsoleCommands, u"p ", nullptr, u"p", u" (<message>) "},
    {L::ConsoleCommands, u"party ", nullptr, u"party", u" "},
    {L::ConsoleCommands, u"party create ", nullptr, u"party create", u" (\"<party name>\") "},
    {L::ConsoleCommands, u"party share ", nullptr, u"party share", u" (0|1) "},
    {L::ConsoleCommands, u"party request ", nullptr, u"party request", u" (<player #>) "},
    {L::ConsoleCommands, u"party join ", nullptr, u"party join", u" (0|1) "},
    {L::ConsoleCommands, u"party kick ", nullptr, u"party kick", u" (<party member #>) "},
    {L::ConsoleCommands, u"party leave ", nullptr, u"party leave", u" "},
    {L::ConsoleCommands, u"pecopeco ", nullptr, u"pecopeco", u" [release] "},
    {L::ConsoleCommands, u"petl ", nullptr, u"petl", u" "},
    {L::ConsoleCommands, u"pl ", nullptr, u"pl", u" [p|g] "},
    {L::ConsoleCommands, u"pl ", nullptr, u"pl", u" (<player #>) "},
    {L::ConsoleCommands, u"plugin ", nullptr, u"plugin", u" [help] "},
    {L::ConsoleCommands, u"plugin load ", nullptr, u"plugin load", u" (<filename>) "},
    {L::ConsoleCommands, u"plugin reload ", nullptr, u"plugin reload", u" (<plugin name>|<plugin #>) "},
    {L::ConsoleCommands, u"plugin unload ", nullptr, u"plugin unload", u" (<plugin name>|<plugin #>) "},
    {L::ConsoleCommands, u"pm ", nullptr, u"pm", u" (<player name>|<PM list #>) (<message>) "},
    {L::ConsoleCommands, u"pml ", nullptr, u"pml", u" "},
    {L::ConsoleCommands, u"portals ", nullptr, u"portals", u" "},
    {L::ConsoleCommands, u"quit ", nullptr, u"quit", u" "},
    {L::ConsoleCommands, u"rc ", nullptr, u"rc", u" [<module names>] "},
    {L::ConsoleCommands, u"reload ", nullptr, u"reload", u" (all|<names>|all except <names>) "},
    {L::ConsoleCommands, u"relog ", nullptr, u"relog", u" [<seconds>] "},
    {L::ConsoleCommands, u"repair ", nullptr, u"repair", u" (<item #>) "},
    {L::ConsoleCommands, u"respawn ", nullptr, u"respawn", u" "},
    {L::ConsoleCommands, u"s ", nullptr, u"s", u" "},
    {L::ConsoleCommands, u"sell ", nullptr, u"sell", u" (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"sell ", nullptr, u"sell", u" (<inventory item #>,<inventory item #>-<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"sell list ", nullptr, u"sell list", u" "},
    {L::ConsoleCommands, u"sell done ", nullptr, u"sell done", u" "},
    {L::ConsoleCommands, u"sell cancel ", nullptr, u"sell cancel", u" "},
    {L::ConsoleCommands, u"send ", nullptr, u"send", u" (<hex string>) "},
    {L::ConsoleCommands, u"sit ", nullptr, u"sit", u" "},
    {L::ConsoleCommands, u"skills ", nullptr, u"skills", u" "},
    {L::ConsoleCommands, u"skills add ", nullptr, u"skills add", u" (<skill #>) "},
    {L::ConsoleCommands, u"skills desc ", nullptr, u"skills desc", u" (<skill #>) "},
    {L::ConsoleCommands, u"sl ", nullptr, u"sl", u" (<skill #> <x> <y>) [<level>] "},
    {L::ConsoleCommands, u"sm ", nullptr, u"sm", u" (<skill #> <monster #>) [<level>] "},
    {L::ConsoleCommands, u"south ", nullptr, u"south", u" "},
    {L::ConsoleCommands, u"southeast ", nullptr, u"southeast", u" "},
    {L::ConsoleCommands, u"southwest ", nullptr, u"southwest", u" "},
    {L::ConsoleCommands, u"sp ", nullptr, u"sp", u"  (<skill #> <player>) [<level>] "},
    {L::ConsoleCommands, u"spells ", nullptr, u"spells", u" "},
    {L::ConsoleCommands, u"ss ", nullptr, u"ss", u" (<skill #>) [<level>] "},
    {L::ConsoleCommands, u"st ", nullptr, u"st", u" "},
    {L::ConsoleCommands, u"stand ", nullptr, u"stand", u" "},
    {L::ConsoleCommands, u"stat_add ", nullptr, u"stat_add", u" (str|agi|int|vit|dex|luk) "},
    {L::ConsoleCommands, u"storage ", nullptr, u"storage", u" [eq|nu|u] "},
    {L::ConsoleCommands, u"storage add ", nullptr, u"storage add", u" (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"storage addfromcart ", nullptr, u"storage addfromcart", u" (<cart item #>) [<amount>] "},
    {L::ConsoleCommands, u"storage get ", nullptr, u"storage get", u" (<storage item #>) [<amount>] "},
    {L::ConsoleCommands, u"storage gettocart ", nullptr, u"storage gettocart", u" (<storage item #>) [<amount>] "},
    {L::ConsoleCommands, u"storage desc ", nullptr, u"storage desc", u" (<storage item #>) "},
    {L::ConsoleCommands, u"storage close ", nullptr, u"storage close", u" "},
    {L::ConsoleCommands, u"storage log ", nullptr, u"storage log", u" "},
    {L::ConsoleCommands, u"store ", nullptr, u"store", u" "},
    {L::ConsoleCommands, u"store desc ", nullptr, u"store desc", u" (<store item #>) "},
    {L::ConsoleCommands, u"switchconf ", nullptr, u"switchconf", u" (<filename>) "},
    {L::ConsoleCommands, u"take ", nullptr, u"take", u" (<item #>) "},
    {L::ConsoleCommands, u"take first ", nullptr, u"take first", u" "},
    {L::ConsoleCommands, u"talk ", nullptr, u"talk", u" (<NPC #>) "},
    {L::ConsoleCommands, u"talk cont ", nullptr, u"talk cont", u" "},
    {L::ConsoleCommands, u"talk resp ", nullptr, u"talk resp", u" "},
    {L::ConsoleCommands, u"talk resp ", nullptr, u"talk resp", u" (<response #>) "},
    {L::ConsoleCommands, u"talk num ", nullptr, u"talk num", u" (<number>) "},
    {L::ConsoleCommands, u"talk text ", nullptr, u"talk text", u" (<string>) "},
    {L::ConsoleCommands, u"talk no ", nullptr, u"talk no", u" "},
    {L::ConsoleCommands, u"talknpc ", nullptr, u"talknpc", u" (<x> <y> <NPC talk codes>) "},
    {L::ConsoleCommands, u"tank ", nullptr, u"tank", u" (<player name>|<player #>) "},
    {L::ConsoleCommands, u"tank stop ", nullptr, u"tank stop", u" "},
    {L::ConsoleCommands, u"tele ", nullptr, u"tele", u" "},
    {L::ConsoleCommands, u"testshop ", nullptr, u"testshop", u" "},
    {L::ConsoleCommands, u"timeout ", nullptr, u"timeout", u" (<timeout key>) [<seconds>] "},
    {L::ConsoleCommands, u"uneq ", nullptr, u"uneq", u" (<inventory item #>) "},
    {L::ConsoleCommands, u"vender ", nullptr, u"vender", u" (<vender #>) "},
    {L::ConsoleCommands, u"vender ", nullptr, u"vender", u" (<vender #> <vender item #>) [<amount>] "},
    {L::ConsoleCommands, u"vender end ", nullptr, u"vender end", u" "},
    {L::ConsoleCommands, u"verbose ", nullptr, u"verbose", u" "},
    {L::ConsoleCommands, u"version ", nullptr, u"version", u" "},
    {L::ConsoleCommands, u"vl ", nullptr, u"vl", u" "},
    {L::ConsoleCommands, u"warp ", nullptr, u"warp", u" (<warp portal #>|<map name>) "},
    {L::ConsoleCommands, u"warp list ", nullptr, u"warp list", u" "},
    {L::ConsoleCommands, u"weight ", nullptr, u"weight", u" [<extra weight>] "},
    {L::ConsoleCommands, u"west ", nullptr, u"west", u" "},
    {L::ConsoleCommands, u"where ", nullptr, u"where", u" "},
    {L::ConsoleCommands, u"who ", nullptr, u"who", u" "},
    {L::ConsoleCommands, u"whoami ", nullptr, u"whoami", u" "},
    // Status names, after "status ".
    {L::StatusNames, u"dead", nullptr, u"dead", u" "},
    {L::StatusNames, u"poisoned", nullptr, u"poisoned", u" "},
    {L::StatusNames, u"cursed", nullptr, u"cursed", u" "},
    {L::StatusNames, u"silenced", nullptr, u"silenced", u" "},
    {L::StatusNames, u"blinded", nullptr, u"blinded", u" "},
    {L::StatusNames, u"chaos", nullptr, u"chaos", u" "},
    {L::StatusNames, u"sight", nullptr, u"sight", u" "},
    {L::StatusNames, u"hiding", nullptr, u"hiding", u" "},
    {L::StatusNames, u"cloaking", nullptr, u"cloaking", u" "},
    {L::StatusNames, u"falcon", nullptr, u"falcon", u" "},
    {L::StatusNames, u"pecopeco", nullptr, u"pecopeco", u" "},
    {L::StatusNames, u"gm perfect hide", nullptr, u"gm perfect hide", u" "},
    {L::StatusNames, u"level 1 cart", nullptr, u"level 1 cart", u" "},
    {L::StatusNames, u"level 2 cart", nullptr, u"level 2 cart", u" "},
    {L::StatusNames, u"level 3 cart", nullptr, u"level 3 cart", u" "},
    {L::StatusNames, u"level 4 cart", nullptr, u"level 4 cart", u" "},
    {L::StatusNames, u"level 5 cart", nullptr, u"level 5 cart", u" "},
    {L::StatusNames, u"orc head", nullptr, u"orc head", u" "},
    {L::StatusNames, u"wedding sprites", nullptr, u"wedding sprites", u" "},
    {L::StatusNames, u"ruwach", nullptr, u"ruwach", u" "},
    {L::StatusNames, u"petrified", nullptr, u"petrified", u" "},
    {L::StatusNames, u"frozen", nullptr, u"frozen", u" "},
    {L::StatusNames, u"stunned", nullptr, u"stunned", u" "},
    {L::StatusNames, u"sleeping", nullptr, u"sleeping", u" "},
    {L::StatusNames, u"petrifying", nullptr, u"petrifying", u" "},
    {L::StatusNames, u"provoke", nullptr, u"provoke", u" "},
    {L::StatusNames, u"endure", nullptr, u"endure", u" "},
    {L::StatusNames, u"twohand quicken", nullptr, u"twohand quicken", u" "},
    {L::StatusNames, u"improve concentration", nullptr, u"improve concentration", u" "},
    {L::StatusNames, u"hiding", nullptr, u"hiding", u" "},
    {L::StatusNames, u"cloaking", nullptr, u"cloaking", u" "},
    {L::StatusNames, u"enchant poison", nullptr, u"enchant poison", u" "},
    {L::StatusNames, u"poison react", nullptr, u"poison react", u" "},
    {L::StatusNames, u"quagmire", nullptr, u"quagmire", u" "},
    {L::StatusNames, u"angelus", nullptr, u"angelus", u" "},
    {L::StatusNames, u"blessing", nullptr, u"blessing", u" "},
    {L::StatusNames, u"signum crucis", nullptr, u"signum crucis", u" "},
    {L::StatusNames, u"increase agi", nullptr, u"increase agi", u" "},
    {L::StatusNames, u"decrease agi", nullptr, u"decrease agi", u" "},
    {L::StatusNames, u"slow poison", nullptr, u"slow poison", u" "},
    {L::StatusNames, u"impositio manus", nullptr, u"impositio manus", u" "},
    {L::StatusNames, u"suffragium", nullptr, u"suffragium", u" "},
    {L::StatusNames, u"aspersio", nullptr, u"aspersio", u" "},
    {L::StatusNames, u"benedictio", nullptr, u"benedictio", u" "},
    {L::StatusNames, u"kyrie eleison", nullptr, u"kyrie eleison", u" "},
    {L::StatusNames, u"magnificat", nullptr, u"magnificat", u" "},
    {L::StatusNames, u"gloria", nullptr, u"gloria", u" "},
    {L::StatusNames, u"lex aeterna", nullptr, u"lex aeterna", u" "},
    {L::StatusNames, u"adrenaline rush", nullptr, u"adrenaline rush", u" "},
    {L::StatusNames, u"weapon perfection", nullptr, u"weapon perfection", u" "},
    {L::StatusNames, u"power-thrust", nullptr, u"power-thrust", u" "},
    {L::StatusNames, u"power maximize", nullptr, u"power maximize", u" "},
    {L::StatusNames, u"pecopeco", nullptr, u"pecopeco", u" "},
    {L::StatusNames, u"falcon", nullptr, u"falcon", u" "},
    {L::StatusNames, u"play dead", nullptr, u"play dead", u" "},
    {L::StatusNames, u"crazy uproar", nullptr, u"crazy uproar", u" "},
    {L::StatusNames, u"energy coat", nullptr, u"energy coat", u" "},
    {L::StatusNames, u"armor damaged", nullptr, u"armor damaged", u" "},
    {L::StatusNames, u"weapon damaged", nullptr, u"weapon damaged", u" "},
    {L::StatusNames, u"hallucination", nullptr, u"hallucination", u" "},
    {L::StatusNames, u"owg 50%", nullptr, u"owg 50%", u" "},
    {L::StatusNames, u"owg 90%", nullptr, u"owg 90%", u" "},
    {L::StatusNames, u"concentration potion", nullptr, u"concentration potion", u" "},
    {L::StatusNames, u"awakening potion", nullptr, u"awakening potion", u" "},
    {L::StatusNames, u"berserk potion", nullptr, u"berserk potion", u" "},
    {L::StatusNames, u"walking speed up", nullptr, u"walking speed up", u" "},
    {L::StatusNames, u"speed up", nullptr, u"speed up", u" "},
    {L::StatusNames, u"barrier", nullptr, u"barrier", u" "},
    {L::StatusNames, u"strip weapon", nullptr, u"strip weapon", u" "},
    {L::StatusNames, u"strip shield", nullptr, u"strip shield", u" "},
    {L::StatusNames, u"strip armor", nullptr, u"strip armor", u" "},
    {L::StatusNames, u"strip helm", nullptr, u"strip helm", u" "},
    {L::StatusNames, u"cp weapon", nullptr, u"cp weapon", u" "},
    {L::StatusNames, u"cp shield", nullptr, u"cp shield", u" "},
    {L::StatusNames, u"cp armor", nullptr, u"cp armor", u" "},
    {L::StatusNames, u"cp helm", nullptr, u"cp helm", u" "},
    {L::StatusNames, u"auto guard", nullptr, u"auto guard", u" "},
    {L::StatusNames, u"reflect shield", nullptr, u"reflect shield", u" "},
    {L::StatusNames, u"devotion", nullptr, u"devotion", u" "},
    {L::StatusNames, u"providence", nullptr, u"providence", u" "},
    {L::StatusNames, u"defender", nullptr, u"defender", u" "},
    {L::StatusNames, u"element enchanted", nullptr, u"element enchanted", u" "},
    {L::StatusNames, u"auto spell", nullptr, u"auto spell", u" "},
    {L::StatusNames, u"spear quicken", nullptr, u"spear quicken", u" "},
    {L::StatusNames, u"sleeping", nullptr, u"sleeping", u" "},
    {L::StatusNames, u"vigor explosion", nullptr, u"vigor explosion", u" "},
    {L::StatusNames, u"steel body", nullptr, u"steel body", u" "},
    {L::StatusNames, u"triple attack delay", nullptr, u"triple attack delay", u" "},
    {L::StatusNames, u"flame weapon", nullptr, u"flame weapon", u" "},
    {L::StatusNames, u"frost weapon", nullptr, u"frost weapon", u" "},
    {L::StatusNames, u"lightning loader", nullptr, u"lightning loader", u" "},
    {L::StatusNames, u"seismic weapon", nullptr, u"seismic weapon", u" "},
    {L::StatusNames, u"muted", nullptr, u"muted", u" "},
    {L::StatusNames, u"aura blade", nullptr, u"aura blade", u" "},
    {L::StatusNames, u"parrying", nullptr, u"parrying", u" "},
    {L::StatusNames, u"concentration", nullptr, u"concentration", u" "},
    {L::StatusNames, u"tension relax", nullptr, u"tension relax", u" "},
    {L::StatusNames, u"berserk", nullptr, u"berserk", u" "},
    {L::StatusNames, u"fury", nullptr, u"fury", u" "},
    {L::StatusNames, u"gospel", nullptr, u"gospel", u" "},
    {L::StatusNames, u"assumptio", nullptr, u"assumptio", u" "},
    {L::StatusNames, u"basilica", nullptr, u"basilica", u" "},
    {L::StatusNames, u"magic power", nullptr, u"magic power", u" "},
    {L::StatusNames, u"enchant deadly poison", nullptr, u"enchant deadly poison", u" "},
    {L::StatusNames, u"true sight", nullptr, u"true sight", u" "},
    {L::StatusNames, u"wind walk", nullptr, u"wind walk", u" "},
    {L::StatusNames, u"meltdown", nullptr, u"meltdown", u" "},
    {L::StatusNames, u"cart boost", nullptr, u"cart boost", u" "},
    {L::StatusNames, u"chase walk", nullptr, u"chase walk", u" "},
    {L::StatusNames, u"reject sword", nullptr, u"reject sword", u" "},
    {L::StatusNames, u"marionette control", nullptr, u"marionette control", u" "},
    {L::StatusNames, u"marionette control", nullptr, u"marionette control", u" "},
    {L::StatusNames, u"head crush", nullptr, u"head crush", u" "},
    {L::StatusNames, u"joint beat", nullptr, u"joint beat", u" "},
    {L::StatusNames, u"memorize", nullptr, u"memorize", u" "},
    {L::StatusNames, u"magnum break", nullptr, u"magnum break", u" "},
    {L::StatusNames, u"auto berserk", nullptr, u"auto berserk", u" "},
    {L::StatusNames, u"ready storm", nullptr, u"ready storm", u" "},
    {L::StatusNames, u"ready down", nullptr, u"ready down", u" "},
    {L::StatusNames, u"ready turn", nullptr, u"ready turn", u" "},
    {L::StatusNames, u"ready counter", nullptr, u"ready counter", u" "},
    {L::StatusNames, u"tk dodge", nullptr, u"tk dodge", u" "},
    {L::StatusNames, u"run", nullptr, u"run", u" "},
    {L::StatusNames, u"dark weapon", nullptr, u"dark weapon", u" "},
    {L::StatusNames, u"ghost weapon", nullptr, u"ghost weapon", u" "},
    {L::StatusNames, u"night", nullptr, u"night", u" "},
    {L::StatusNames, u"increase atk", nullptr, u"increase atk", u" "},
    {L::StatusNames, u"increase matk", nullptr, u"increase matk", u" "},
    {L::StatusNames, u"devil", nullptr, u"devil", u" "},
    {L::StatusNames, u"kaite", nullptr, u"kaite", u" "},
    {L::StatusNames, u"kaizel", nullptr, u"kaizel", u" "},
    {L::StatusNames, u"kaupe", nullptr, u"kaupe", u" "},
    {L::StatusNames, u"preserve", nullptr, u"preserve", u" "},
    {L::StatusNames, u"invisible detect", nullptr, u"invisible detect", u" "},
    {L::StatusNames, u"walking speed down", nullptr, u"walking speed down", u" "},
    {L::StatusNames, u"maximum power thrust", nullptr, u"maximum power thrust", u" "},
    {L::StatusNames, u"madness canceller", nullptr, u"madness canceller", u" "},
    {L::StatusNames, u"gatling fever", nullptr, u"gatling fever", u" "},
    {L::StatusNames, u"utsusemi", nullptr, u"utsusemi", u" "},
    {L::StatusNames, u"bunshin no jutsu", nullptr, u"bunshin no jutsu", u" "},
    {L::StatusNames, u"nen", nullptr, u"nen", u" "},
    {L::StatusNames, u"adjustment", nullptr, u"adjustment", u" "},
    {L::StatusNames, u"increase accuracy", nullptr, u"increase accuracy", u" "},
};
// clang-format on

bool endsWith(const QString& line, int caretColumn, QStringView what) {
    // A caret beyond the line's end finds too few characters.
    if (caretColumn > line.size() || caretColumn < what.size()) return false;
    // Compares the characters just left of the caret with what, so text right of the caret plays
    // no part. In a line of one tab and then "do ai", with the caret at column 4, the window
    // starts at 4 - 3 = 1 and holds "do ", a match; at column 6 it holds " ai" and fails. The
    // comparison is case-sensitive and asks for no word boundary before the window. The guard
    // above also keeps the start from going negative.
    return QStringView(line).mid(caretColumn - what.size(), what.size()) == what;
}

} // namespace

// Hands out a view of the whole table, all lists in one run and in table order, with no filtering
// by list. The rows and the literals they point to have static storage, so the view does not
// depend on the lifetime of any object the caller holds. A caller that wants one list compares
// row.list itself or calls completionItems.
std::span<const CompletionRow> completionRows() {
    return {std::begin(kRows), std::end(kRows)};
}

// Composes the display form of a row from category, markers, keyword and rest. The map row of the
// automacro conditions becomes состояние \column{}\style{+B}map\style{-B} <mapname: текст>, while
// the dead row, which has no category, starts directly with \column{}. row.inserted is not read
// here, so a row built only for display may leave it null, as the status branch of the other
// completionItems does.
QString shownText(const CompletionRow& row) {
    QString text;
    // A null category means that the row has none, and the test skips the separating space
    // together with the text; without it such rows would begin with a stray space before the
    // marker. The fromUtf16 calls in this function pass no length, so each string they read must
    // end in a null character, as the literals in kRows do.
    if (row.category) text += QString::fromUtf16(row.category) + u' ';
    // The doubled backslashes are C++ escapes: the text receives a single backslash in front of
    // column and style. The run is added for rows without a category too, so each text built here
    // has it straight before the keyword. Entries made from outline names do not pass through this
    // function and carry no markers.
    text += QStringLiteral("\\column{}\\style{+B}");
    text += QString::fromUtf16(row.keyword);
    // Ends the style run opened before the keyword, so that it covers the keyword and not the hint
    // after it. Some hints in kRows, such as that of @cart, hold a further \style{-B} of their
    // own; it is copied through as it stands, and the shown text then has that marker twice.
    text += QStringLiteral("\\style{-B}");
    text += QString::fromUtf16(row.rest);
    return text;
}

// Collects one fixed list from kRows. Each call scans the whole table, so the rows of a list need
// not stand together. The order of the table is the order of the offer, with no sorting and no
// removal of duplicates: the console commands hold a twice, once with (<monster #>) and once with
// (yes|no), and both entries come out, inserting the same text. A list value that no row carries
// gives two empty lists, not an error.
CompletionItems completionItems(CompletionList list) {
    CompletionItems items;
    for (const CompletionRow& row : kRows) {
        if (row.list != list) continue;
        // The two appends belong together: shown and inserted are matched by position, so entry i
        // of one describes entry i of the other. A row added on one side only would pair each
        // later shown text with the inserted text of a neighbour.
        items.shown.append(shownText(row));
        // The inserted text can differ from the keyword: the @npc row inserts "@npc ()", and many
        // commands end in a space. That space matters to completionContext. Once "do " has been
        // inserted and the caret stands behind it, the next call finds "do " left of the caret and
        // answers ConsoleCommands.
        items.inserted.append(QString::fromUtf16(row.inserted));
    }
    return items;
}

// Works out the context in two stages. First the text just left of the caret is compared with six
// fixed words, because the argument of such a word has its own list whichever block it stands in.
// If none fits, the lines are read upward from the caret until one tells which block the caret is
// in. This is a text search, not a parse: braces are not counted, and comments and quoted text are
// treated like any other text.
CompletionContext completionContext(const std::function<QString(int)>& lineAt, int caretLine,
                                    int caretColumn) {
    // lineAt is called for the caret line before any range check, so it has to accept caretLine
    // whatever its value. The scan below asks it for line numbers from caretLine - 1 down to 0 at
    // most. An empty std::function would throw std::bad_function_call here.
    const QString line = lineAt(caretLine);
    // These tests have to precede the scan, since the scan would answer too: under an automacro
    // header, a caret right after "status " would otherwise yield AutomacroConditions. Among
    // themselves their order is free, because no two of the six words can end at the same caret.
    // The trailing space is part of each word, so "do" without a space does not switch the list.
    if (endsWith(line, caretColumn, u"do ")) return CompletionContext::ConsoleCommands;
    if (endsWith(line, caretColumn, u"status ")) return CompletionContext::StatusNames;
    // call stands in both the automacro conditions and the macro commands of the table, and this
    // one test serves both: whichever block the caret is in, the macro group of the outline is
    // offered. A caret behind "call {" does not match, because the five characters before it are
    // then "all {"; that form is left to the scan.
    if (endsWith(line, caretColumn, u"call ")) return CompletionContext::MacroNames;
    // Leads to the one context whose entries lose their first character before they are offered,
    // so the text inserted after goto is the label without its leading mark.
    if (endsWith(line, caretColumn, u"goto ")) return CompletionContext::LabelNames;
    if (endsWith(line, caretColumn, u"lock ")) return CompletionContext::AutomacroNames;
    if (endsWith(line, caretColumn, u"release ")) return CompletionContext::AutomacroNames;
    for (int l = caretLine; l >= 0; --l) {
        // The caret line is reused, which saves a second call of lineAt and makes both stages
        // judge the same text. Unlike the tests above, the scan looks at the whole line, including
        // what stands right of the caret.
        const QString text = l == caretLine ? line : lineAt(l);
        // A closing brace in the first column ends a top-level block, so on that line and below it
        // the caret counts as being between blocks. This check must come before the next one, or a
        // line like "} }" would be taken for an indented brace. The isEmpty test guards at(0),
        // which requires a string with at least one character.
        if (!text.isEmpty() && text.at(0) == u'}') return CompletionContext::TopLevel;
        // Must be tested before the "macro " search below, because "automacro " contains "macro "
        // and an automacro header would otherwise count as a macro header. A closing brace after a
        // tab or a space is read as the end of a call block, which puts the caret back among the
        // conditions of the automacro. The search covers the whole line, so it also fits when
        // other text stands before the brace.
        if (text.contains(u"automacro ") || text.contains(u"\t}") || text.contains(u" }"))
            return CompletionContext::AutomacroConditions;
        // There are two ways into a body of commands: the header of a macro, and the "call {" line
        // that opens commands inside an automacro. The space in "macro " keeps a macro_delay line
        // from matching, so such a line does not end the scan. "call {" is matched with exactly
        // one space before the brace.
        if (text.contains(u"macro ") || text.contains(u"call {")) return CompletionContext::MacroBody;
    }
    // Reached when no line from the caret up to the first one carried a sign, for example in an
    // empty text. It is an answer of its own, which completionItems turns into std::nullopt. It
    // differs from TopLevel, which needs a line that starts with a closing brace at or above the
    // caret.
    return CompletionContext::Unchanged;
}

// Turns a context into the lists to offer. Fixed lists go to the overload above, which reads
// kRows; names go through the local function names, which reads the outline; StatusNames can use
// the caller's list; MacroBody joins outline and table. std::nullopt and empty lists mean
// different things: a MacroNames context with no macros in the outline gives a value whose two
// lists are empty, while Unchanged gives no value at all.
std::optional<CompletionItems> completionItems(CompletionContext context, const OutlineModel& outline,
                                               const QStringList& statusNames) {
    // Builds entries from one group of the outline, in the order in which texts returns them, with
    // the shown and the inserted text equal: no category, no markers, no hint. The capture by
    // reference relies on names being used only during this call, while outline still exists.
    // dropColon defaults to false, so just the label case has to pass it.
    auto names = [&](int group, bool dropColon = false) {
        CompletionItems items;
        // The loop variable is a copy, not a reference, so that shortening it below leaves the
        // string it came from as it was.
        for (QString text : outline.texts(group)) {
            // Drops exactly one character without looking at which one it is: ":start" becomes
            // "start". A text without a leading mark would lose its first letter, so the flag fits
            // only a group whose texts have one. On an empty text remove does nothing and the
            // entry stays empty.
            if (dropColon) text.remove(0, 1);
            items.shown.append(text);
            items.inserted.append(text);
        }
        return items;
    };
    // Each case returns, and there is no default label, which lets compilers with a switch warning
    // report an enumerator that is added without a case. Control leaves the switch only for a
    // value outside those listed.
    switch (context) {
    case CompletionContext::Unchanged:
        return std::nullopt;
    case CompletionContext::ConsoleCommands:
        // Console command entries insert whole phrases such as "cart add ", since subcommands have
        // rows of their own. completionContext has no test for the text after cart, so a new
        // subcommand needs its own full row in kRows to be offered.
        return completionItems(CompletionList::ConsoleCommands);
    case CompletionContext::StatusNames: {
        // The caller's names replace the built-in ones entirely; the two are not merged. An empty
        // list selects the table, so an empty offer cannot be requested this way. The table holds
        // some status names twice, such as hiding and sleeping, and the fallback passes them on as
        // they are.
        if (statusNames.isEmpty()) return completionItems(CompletionList::StatusNames);
        CompletionItems items;
        for (const QString& name : statusNames) {
            // A temporary row lets shownText give these names the same form as the table's: dead
            // becomes \column{}\style{+B}dead\style{-B} and a closing space. The two nulls stand
            // for inserted, which shownText does not read, and category, which it skips. The row
            // merely borrows the characters: utf16 returns a null-terminated buffer owned by the
            // string, so name has to stay unmodified until shownText has copied it. The cast is
            // needed because QString::utf16 is declared with ushort rather than char16_t.
            const CompletionRow row{CompletionList::StatusNames, nullptr, nullptr,
                                    reinterpret_cast<const char16_t*>(name.utf16()), u" "};
            items.shown.append(shownText(row));
            // The inserted text is taken from the name itself and not from the row, whose inserted
            // field is null. Like the status rows of the table it has no trailing space.
            items.inserted.append(name);
        }
        return items;
    }
    case CompletionContext::MacroNames:
        return names(OutlineModel::Macro);
    case CompletionContext::LabelNames:
        // No caret position reaches this function, so labels cannot be narrowed to the macro
        // around the caret: what texts returns for the group is offered in full.
        return names(OutlineModel::Labels, true);
    case CompletionContext::AutomacroNames:
        return names(OutlineModel::Automacro);
    case CompletionContext::TopLevel:
        // The table has two rows for this list, macro and automacro, both inserted with a trailing
        // space. That space is also what the scan in completionContext looks for when it later has
        // to recognise the header.
        return completionItems(CompletionList::TopLevel);
    case CompletionContext::AutomacroConditions:
        // This list serves the header line of an automacro as well as the lines below it, because
        // the scan takes the caret line into account. It mixes conditions with parameters and with
        // entries such as set and call; each of its rows has a category, shown in front, to tell
        // them apart.
        return completionItems(CompletionList::AutomacroConditions);
    case CompletionContext::MacroBody: {
        // Variables go first, table commands after them. With 2 variables in the outline, entries
        // 0 and 1 are those and entry 2 inserts "do ", the first row of MacroCommands; with none,
        // the offer starts with "do " at once. The variable texts are offered exactly as the
        // outline gives them, without the cut used for labels.
        CompletionItems items = names(OutlineModel::Variables);
        const CompletionItems commands = completionItems(CompletionList::MacroCommands);
        // Both lists have to grow by the same commands in the same order, since an inserted text
        // belongs to the shown one at its position. names and the table overload each return two
        // lists of equal length, so after both appends the lengths are equal again.
        items.shown += commands.shown;
        items.inserted += commands.inserted;
        return items;
    }
    }
    // Not reached for the contexts listed above. It covers a value that matches no case and keeps
    // the function from running off its end without a result, which would be undefined behaviour.
    return std::nullopt;
}

// Fixes where a word stops: at a space, a tab, or a round or square bracket. Any other character
// belongs to the word, and the keywords in kRows depend on that: $.map, @npc and run-once stay
// whole, although a rule based on letters and digits would split them. Commas, quotes and curly
// braces are not separators either, so "a,b" is one word.
bool endsCompletionWord(QChar c) {
    return c == u' ' || c == u'\t' || c == u'(' || c == u')' || c == u'[' || c == u']';
}

// Returns the part of the word already typed. For a tab followed by "set $.ma" the view has 9
// characters; start moves from 9 down to 5, where the character before it is the space, and the
// result is "$.ma". Right after "@npc (" start does not move and the result is empty. The end of
// the view is taken as the caret, so the caller has to cut the line there. Of several words only
// the last is seen: "cart ad" gives "ad".
QString completionWord(QStringView lineLeftOfCaret) {
    qsizetype start = lineLeftOfCaret.size();
    // start > 0 must be tested first: it stops the walk at the beginning of the line, where start
    // - 1 would be -1, and it also covers an empty view. The loop looks at the character left of
    // start, so a separator ends the walk without becoming part of the word.
    while (start > 0 && !endsCompletionWord(lineLeftOfCaret[start - 1]))
        --start;
    // toString makes a QString of its own, so the result does not depend on the text behind the
    // view after the return.
    return lineLeftOfCaret.mid(start).toString();
}

} // namespace nbl
