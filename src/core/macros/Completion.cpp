/*
 * Supplies the completion lists of the macro editor from one table of fixed rows and from names
 * found in the user's own text. completionContext looks at the text before the caret, then at the
 * lines above it, and says which kind of list fits. The completionItems overload that takes a
 * context turns that answer into a list, from the table, the outline or the given status names. In
 * a CompletionItems, shown and inserted are parallel: entry i of one belongs to entry i of the
 * other. completionWord gives the partly typed word before the caret.
 */
#include "core/macros/Completion.h"

#include <QCoreApplication>

#include <iterator>

namespace nbl {

namespace {

using L = CompletionList;

// clang-format off
const CompletionRow kRows[] = {
    // The top-level list, also the lists at start.
    {L::TopLevel, u"macro ", nullptr, u"macro", ""},
    {L::TopLevel, u"automacro ", nullptr, u"automacro", ""},
    // Conditions and parameters of an automacro.
    //: map
    {L::AutomacroConditions, u"map ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"map", QT_TRANSLATE_NOOP("Completion", " <mapname: текст>")},
    //: location
    {L::AutomacroConditions, u"location ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"location", QT_TRANSLATE_NOOP("Completion", " [not] <mapname: текст> [<x1> <y1> [<x2> <y2>]] [, ...]: числа")},
    //: mapchange
    {L::AutomacroConditions, u"mapchange ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"mapchange", QT_TRANSLATE_NOOP("Completion", " (<mapname: текст>|any) [, ...]")},
    //: hp
    {L::AutomacroConditions, u"hp ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"hp", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <amount: число>[%]")},
    //: sp
    {L::AutomacroConditions, u"sp ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"sp", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <amount: число>[%]")},
    //: spirit
    {L::AutomacroConditions, u"spirit ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"spirit", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <amount: число>")},
    //: weight
    {L::AutomacroConditions, u"weight ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"weight", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <amount: число>[%]")},
    //: cartweight
    {L::AutomacroConditions, u"cartweight ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"cartweight", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <amount: число>[%]")},
    //: zeny
    {L::AutomacroConditions, u"zeny ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"zeny", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <amount: число>")},
    //: soldout
    {L::AutomacroConditions, u"soldout ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"soldout", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <slots: число>")},
    //: status
    {L::AutomacroConditions, u"status ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"status", QT_TRANSLATE_NOOP("Completion", " [not] <status: текст> [, ...]")},
    //: inventory
    {L::AutomacroConditions, u"inventory ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"inventory", QT_TRANSLATE_NOOP("Completion", " \"<item: текст>\" <condition: знак> <amount: число> [, ...]")},
    //: storage
    {L::AutomacroConditions, u"storage ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"storage", QT_TRANSLATE_NOOP("Completion", " \"<item: текст>\" <condition: знак> <amount: число> [, ...]")},
    //: cart
    {L::AutomacroConditions, u"cart ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"cart", QT_TRANSLATE_NOOP("Completion", " \"<item: текст>\" <condition: знак> <amount: число> [, ...]")},
    //: shop
    {L::AutomacroConditions, u"shop ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"shop", QT_TRANSLATE_NOOP("Completion", " \"<item: текст>\" <condition: знак> <amount: число> [, ...]")},
    //: base
    {L::AutomacroConditions, u"base ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"base", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <level: число>")},
    //: job
    {L::AutomacroConditions, u"job = ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"job", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <level: число>")},
    //: class
    {L::AutomacroConditions, u"class ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"class", QT_TRANSLATE_NOOP("Completion", " <job: текст>")},
    //: spell
    {L::AutomacroConditions, u"spell ", QT_TRANSLATE_NOOP("Completion", "воздействие"), u"spell", QT_TRANSLATE_NOOP("Completion", " <spell: текст> [, ...]")},
    //: monster
    {L::AutomacroConditions, u"monster ", QT_TRANSLATE_NOOP("Completion", "окружение"), u"monster", QT_TRANSLATE_NOOP("Completion", " <monstername: текст> [, ...]")},
    //: notMonster
    {L::AutomacroConditions, u"notMonster ", QT_TRANSLATE_NOOP("Completion", "окружение"), u"notMonster", QT_TRANSLATE_NOOP("Completion", " <monstername: текст> [, ...]")},
    //: aggressives
    {L::AutomacroConditions, u"aggressives ", QT_TRANSLATE_NOOP("Completion", "окружение"), u"aggressives", QT_TRANSLATE_NOOP("Completion", " <condition: знак> <number: число>")},
    //: player
    {L::AutomacroConditions, u"player ", QT_TRANSLATE_NOOP("Completion", "окружение"), u"player", QT_TRANSLATE_NOOP("Completion", " \"<playername: текст>\" [, <distance: число> ]")},
    //: equipped
    {L::AutomacroConditions, u"equipped ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"equipped", QT_TRANSLATE_NOOP("Completion", " [<slot: число>] (<item: текст>|none) [, ...]")},
    //: var
    {L::AutomacroConditions, u"var ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"var", QT_TRANSLATE_NOOP("Completion", " <variable: переменная> (unset|<condition: знак> <value: переменная>)")},
    //: varvar
    {L::AutomacroConditions, u"varvar ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"varvar", QT_TRANSLATE_NOOP("Completion", " <nested variable: переменная> (unset|<condition: знак> <value: переменная>)")},
    //: console
    {L::AutomacroConditions, u"console ", QT_TRANSLATE_NOOP("Completion", "сообщение"), u"console", QT_TRANSLATE_NOOP("Completion", " (\"<text: текст>\"|/<regexp: Рег.выражение>/[i])")},
    //: pm
    {L::AutomacroConditions, u"pm ", QT_TRANSLATE_NOOP("Completion", "сообщение"), u"pm", QT_TRANSLATE_NOOP("Completion", " (\"<text: текст>\"|/<regexp: Рег.выражение>/[i]) [, <player: текст>]")},
    //: pubm
    {L::AutomacroConditions, u"pubm ", QT_TRANSLATE_NOOP("Completion", "сообщение"), u"pubm", QT_TRANSLATE_NOOP("Completion", " (\"<text: текст>\"|/<regexp: Рег.выражение>/[i]) [, <distance: число>]")},
    //: party
    {L::AutomacroConditions, u"party ", QT_TRANSLATE_NOOP("Completion", "сообщение"), u"party", QT_TRANSLATE_NOOP("Completion", " (\"<text: текст>\"|/<regexp: Рег.выражение>/[i])")},
    //: guild
    {L::AutomacroConditions, u"guild ", QT_TRANSLATE_NOOP("Completion", "сообщение"), u"guild", QT_TRANSLATE_NOOP("Completion", " (\"<text: текст>\"|/<regexp: Рег.выражение>/[i])")},
    //: hook
    {L::AutomacroConditions, u"hook ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"hook", QT_TRANSLATE_NOOP("Completion", " <hookname: имя>")},
    //: save
    {L::AutomacroConditions, u"save ", QT_TRANSLATE_NOOP("Completion", "состояние"), u"save", QT_TRANSLATE_NOOP("Completion", " <hash key: переменная>")},
    //: run-once
    {L::AutomacroConditions, u"run-once ", QT_TRANSLATE_NOOP("Completion", "параметр"), u"run-once", "(0|1)"},
    //: overrideAI
    {L::AutomacroConditions, u"overrideAI ", QT_TRANSLATE_NOOP("Completion", "параметр"), u"overrideAI", "(0|1)"},
    //: delay
    {L::AutomacroConditions, u"delay ", QT_TRANSLATE_NOOP("Completion", "параметр"), u"delay", QT_TRANSLATE_NOOP("Completion", " <n: секунды>")},
    //: timeout
    {L::AutomacroConditions, u"timeout ", QT_TRANSLATE_NOOP("Completion", "параметр"), u"timeout", QT_TRANSLATE_NOOP("Completion", " <n: секунды>")},
    //: macro_delay
    {L::AutomacroConditions, u"macro_delay ", QT_TRANSLATE_NOOP("Completion", "конфигурация"), u"macro_delay", " <n>"},
    //: priority
    {L::AutomacroConditions, u"priority ", QT_TRANSLATE_NOOP("Completion", "параметр"), u"priority", QT_TRANSLATE_NOOP("Completion", " <num: число>")},
    //: exclusive
    {L::AutomacroConditions, u"exclusive ", QT_TRANSLATE_NOOP("Completion", "параметр"), u"exclusive", "(0|1)"},
    //: set
    {L::AutomacroConditions, u"set ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"set", QT_TRANSLATE_NOOP("Completion", " <variable: переменная> <value: значение>")},
    //: call
    {L::AutomacroConditions, u"call ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"call", QT_TRANSLATE_NOOP("Completion", " <name: имя>")},
    //: orphan
    {L::AutomacroConditions, u"orphan ", QT_TRANSLATE_NOOP("Completion", "конфигурация"), u"orphan", QT_TRANSLATE_NOOP("Completion", " <method: параметр>")},
    // Commands, functions and special variables of a macro.
    //: do
    {L::MacroCommands, u"do ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"do", QT_TRANSLATE_NOOP("Completion", " <command: консольная комманда>")},
    //: log
    {L::MacroCommands, u"log ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"log", QT_TRANSLATE_NOOP("Completion", " <text: текст>")},
    //: pause
    {L::MacroCommands, u"pause ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"pause", QT_TRANSLATE_NOOP("Completion", " <n: секунды>")},
    //: call
    {L::MacroCommands, u"call ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"call", QT_TRANSLATE_NOOP("Completion", " <name: имя macro> <n: cекунды>")},
    //: release
    {L::MacroCommands, u"release ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"release", QT_TRANSLATE_NOOP("Completion", " <name: имя automacro> | all>")},
    //: lock
    {L::MacroCommands, u"lock ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"lock", QT_TRANSLATE_NOOP("Completion", " <name: имя automacro>")},
    //: stop
    {L::MacroCommands, u"stop ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"stop", ""},
    //: set
    {L::MacroCommands, u"set ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"set", QT_TRANSLATE_NOOP("Completion", " <option: параметр> <value: значение>")},
    //: goto
    {L::MacroCommands, u"goto ", QT_TRANSLATE_NOOP("Completion", "процедура"), u"goto", QT_TRANSLATE_NOOP("Completion", " <label: метка>")},
    {L::MacroCommands, u"if ", nullptr, u"if", ""},
    {L::MacroCommands, u"while ", nullptr, u"while", ""},
    {L::MacroCommands, u"as ", nullptr, u"as", ""},
    //: @npc
    {L::MacroCommands, u"@npc ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@npc", QT_TRANSLATE_NOOP("Completion", " (<x: число> <y: число>): ID")},
    //: @inventory
    {L::MacroCommands, u"@inventory ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@inventory", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: ID")},
    //: @Inventory
    {L::MacroCommands, u"@Inventory ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@Inventory", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: ID")},
    //: @cart
    {L::MacroCommands, u"@cart ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@cart", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: ID")},
    //: @Cart
    {L::MacroCommands, u"@Cart ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@Cart", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: ID")},
    //: @storage
    {L::MacroCommands, u"@storage ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@storage", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: ID")},
    //: @Storage
    {L::MacroCommands, u"@Storage ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@Storage", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: ID")},
    //: @player
    {L::MacroCommands, u"@player ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@player", QT_TRANSLATE_NOOP("Completion", " (<name: текст>)\\style{-B}: ID")},
    //: @vender
    {L::MacroCommands, u"@vender ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@vender", QT_TRANSLATE_NOOP("Completion", " (<name: текст>)\\style{-B}: ID")},
    //: @store
    {L::MacroCommands, u"@store ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@store", QT_TRANSLATE_NOOP("Completion", " (<name: текст>)\\style{-B}: ID")},
    //: @random
    {L::MacroCommands, u"@random ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@random", QT_TRANSLATE_NOOP("Completion", " (\"<argument1: текст>\"[, \"<argument2: текст>\"[, ...]])\\style{-B}: argumentX")},
    //: @rand
    {L::MacroCommands, u"@rand ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@rand", QT_TRANSLATE_NOOP("Completion", " (<n: число>, <m: число>)\\style{-B}: число")},
    //: @invamount
    {L::MacroCommands, u"@invamount ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@invamount", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: кол-во")},
    //: @cartamount
    {L::MacroCommands, u"@cartamount ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@cartamount", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: кол-во")},
    //: @shopamount
    {L::MacroCommands, u"@shopamount ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@shopamount", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: кол-во")},
    //: @storamount
    {L::MacroCommands, u"@storamount ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@storamount", QT_TRANSLATE_NOOP("Completion", " (<item: текст>)\\style{-B}: кол-во")},
    //: @eval
    {L::MacroCommands, u"@eval ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@eval", QT_TRANSLATE_NOOP("Completion", " (<argument: текст>)\\style{-B}: число")},
    //: @arg
    {L::MacroCommands, u"@arg ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@arg", QT_TRANSLATE_NOOP("Completion", " (\"<argument: текст>\", <n: число>)\\style{-B}: символ")},
    //: @config
    {L::MacroCommands, u"@config ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@config", QT_TRANSLATE_NOOP("Completion", " (<variable: параметр конфигурации>)\\style{-B}:")},
    //: @monster
    {L::MacroCommands, u"@monster ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@monster", QT_TRANSLATE_NOOP("Completion", " (<name: текст>): ID")},
    //: @venderitem
    {L::MacroCommands, u"@venderitem ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@venderitem", QT_TRANSLATE_NOOP("Completion", " (<item: текст>): ID")},
    //: @venderprice
    {L::MacroCommands, u"@venderprice ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@venderprice", QT_TRANSLATE_NOOP("Completion", " (<item: число>): цена")},
    //: @venderamount
    {L::MacroCommands, u"@venderamount ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@venderamount", QT_TRANSLATE_NOOP("Completion", " (<item: число>): кол-во")},
    //: @listitem
    {L::MacroCommands, u"@listitem ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@listitem", QT_TRANSLATE_NOOP("Completion", " (<n: число>, <list: текст>): текст")},
    //: @listlenght
    {L::MacroCommands, u"@listlenght ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@listlenght", QT_TRANSLATE_NOOP("Completion", " (<list: текст>): кол-во")},
    //: @nick
    {L::MacroCommands, u"@nick ()", QT_TRANSLATE_NOOP("Completion", "функция"), u"@nick", QT_TRANSLATE_NOOP("Completion", " (<text: текст>): текст для Рег.выражения")},
    //: $.map
    {L::MacroCommands, u"$.map ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.map", " :(\"prontera\")"},
    //: $.pos
    {L::MacroCommands, u"$.pos ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.pos", " :(\"123 234\")"},
    //: $.time
    {L::MacroCommands, u"$.time ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.time", " :(\"1131116304\")"},
    //: $.datetime
    {L::MacroCommands, u"$.datetime ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.datetime", " :(\"Fri Nov 4 15:59:36 2005\")"},
    //: $.hour
    {L::MacroCommands, u"$.hour ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.hour", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.minute
    {L::MacroCommands, u"$.minute ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.minute", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.second
    {L::MacroCommands, u"$.second ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.second", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.hp
    {L::MacroCommands, u"$.hp ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.hp", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.sp
    {L::MacroCommands, u"$.sp ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.sp", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.lvl
    {L::MacroCommands, u"$.lvl ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lvl", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.joblvl
    {L::MacroCommands, u"$.joblvl ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.joblvl", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.spirits
    {L::MacroCommands, u"$.spirits ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.spirits", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.zeny
    {L::MacroCommands, u"$.zeny ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.zeny", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.weight
    {L::MacroCommands, u"$.weight ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.weight", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.maxweight
    {L::MacroCommands, u"$.maxweight ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.maxweight", QT_TRANSLATE_NOOP("Completion", " :число")},
    //: $.status
    {L::MacroCommands, u"$.status ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.status", " :(\"poison, ..,\")"},
    //: $.lastLogMsg
    {L::MacroCommands, u"$.lastLogMsg ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastLogMsg", QT_TRANSLATE_NOOP("Completion", " :текст")},
    //: $.lastpub
    {L::MacroCommands, u"$.lastpub ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastpub", QT_TRANSLATE_NOOP("Completion", " :текст (ник игрока)")},
    //: $.lastpubMsg
    {L::MacroCommands, u"$.lastpubMsg ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastpubMsg", QT_TRANSLATE_NOOP("Completion", " :текст")},
    //: $.lastpm
    {L::MacroCommands, u"$.lastpm ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastpm", QT_TRANSLATE_NOOP("Completion", " :текст (ник игрока)")},
    //: $.lastpmMsg
    {L::MacroCommands, u"$.lastpmMsg ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastpmMsg", QT_TRANSLATE_NOOP("Completion", " :текст")},
    //: $.lastguild
    {L::MacroCommands, u"$.lastguild ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastguild", QT_TRANSLATE_NOOP("Completion", " :текст (ник игрока)")},
    //: $.lastguildMsg
    {L::MacroCommands, u"$.lastguildMsg ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastguildMsg", QT_TRANSLATE_NOOP("Completion", " :текст")},
    //: $.lastparty
    {L::MacroCommands, u"$.lastparty ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastparty", QT_TRANSLATE_NOOP("Completion", " :текст (ник игрока)")},
    //: $.lastpartyMsg
    {L::MacroCommands, u"$.lastpartyMsg ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastpartyMsg", QT_TRANSLATE_NOOP("Completion", " :текст")},
    //: $.lastsys
    {L::MacroCommands, u"$.lastsys ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastsys", QT_TRANSLATE_NOOP("Completion", " :текст")},
    //: $.lastsysMsg
    {L::MacroCommands, u"$.lastsysMsg ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastsysMsg", QT_TRANSLATE_NOOP("Completion", " :текст")},
    //: $.lastMonster
    {L::MacroCommands, u"$.lastMonster ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastMonster", QT_TRANSLATE_NOOP("Completion", " :текст из сработавшего automacro")},
    //: $.lastMonsterPos
    {L::MacroCommands, u"$.lastMonsterPos ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastMonsterPos", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (\"123 234 prontera\")")},
    //: $.lastMonsterDist
    {L::MacroCommands, u"$.lastMonsterDist ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastMonsterDist", QT_TRANSLATE_NOOP("Completion", " :число из automacro (расстояние)")},
    //: $.lastMonsterID
    {L::MacroCommands, u"$.lastMonsterID ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastMonsterID", QT_TRANSLATE_NOOP("Completion", " :число из automacro (ID)")},
    //: $.lastMonsterBinID
    {L::MacroCommands, u"$.lastMonsterBinID ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastMonsterBinID", QT_TRANSLATE_NOOP("Completion", " :число из automacro (ID вида монстра)")},
    //: $.lastMonsterCount
    {L::MacroCommands, u"$.lastMonsterCount ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastMonsterCount", QT_TRANSLATE_NOOP("Completion", " :число из automacro (кол-во рядом)")},
    //: $.lastPlayerName
    {L::MacroCommands, u"$.lastPlayerName ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastPlayerName", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (ник игрока)")},
    //: $.lastPlayerPos
    {L::MacroCommands, u"$.lastPlayerPos ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastPlayerPos", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (\"123 234 prontera\")")},
    //: $.lastPlayerLevel
    {L::MacroCommands, u"$.lastPlayerLevel ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastPlayerLevel", QT_TRANSLATE_NOOP("Completion", " :число из automacro")},
    //: $.lastPlayerJob
    {L::MacroCommands, u"$.lastPlayerJob ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastPlayerJob", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (профессия)")},
    //: $.lastPlayerAccountId
    {L::MacroCommands, u"$.lastPlayerAccountId ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastPlayerAccountId", QT_TRANSLATE_NOOP("Completion", " :число из automacro (ID аккаунта)")},
    //: $.lastPlayerBinId
    {L::MacroCommands, u"$.lastPlayerBinId ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastPlayerBinId", QT_TRANSLATE_NOOP("Completion", " :число из automacro (ID)")},
    //: $.lastPlayerID
    {L::MacroCommands, u"$.lastPlayerID ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastPlayerID", QT_TRANSLATE_NOOP("Completion", " :число из automacro (ID аккаунта)")},
    //: $.lastGuildName
    {L::MacroCommands, u"$.lastGuildName ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastGuildName", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (гильдия)")},
    //: $.lastGuildNameBinID
    {L::MacroCommands, u"$.lastGuildNameBinID ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastGuildNameBinID", QT_TRANSLATE_NOOP("Completion", " :число из automacro (ID игрока)")},
    //: $.lastGuildNameBinIDDist
    {L::MacroCommands, u"$.lastGuildNameBinIDDist ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastGuildNameBinIDDist", QT_TRANSLATE_NOOP("Completion", " :число из automacro (расстояние)")},
    //: $.lastGuildNameBinIDName
    {L::MacroCommands, u"$.lastGuildNameBinIDName ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastGuildNameBinIDName", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (ник игрока)")},
    //: $.lastGuildNameBinIDJobName
    {L::MacroCommands, u"$.lastGuildNameBinIDJobName ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastGuildNameBinIDJobName", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (профессия)")},
    //: $.caster
    {L::MacroCommands, u"$.caster ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.caster", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (monster|player)")},
    //: $.casterName
    {L::MacroCommands, u"$.casterName ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.casterName", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (имя)")},
    //: $.casterID
    {L::MacroCommands, u"$.casterID ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.casterID", QT_TRANSLATE_NOOP("Completion", " :число из automacro (ID)")},
    //: $.casterPos
    {L::MacroCommands, u"$.casterPos ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.casterPos", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (\"123 234\")")},
    //: $.casterSkill
    {L::MacroCommands, u"$.casterSkill ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.casterSkill", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (умение)")},
    //: $.casterTarget
    {L::MacroCommands, u"$.casterTarget ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.casterTarget", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (\"123 234\")")},
    //: $.casterTargetName
    {L::MacroCommands, u"$.casterTargetName ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.casterTargetName", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (ник цели)")},
    //: $.casterDist
    {L::MacroCommands, u"$.casterDist ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.casterDist", QT_TRANSLATE_NOOP("Completion", " :число из automacro (расстояние)")},
    //: $.areaName
    {L::MacroCommands, u"$.areaName ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.areaName", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (умение)")},
    //: $.areaActor
    {L::MacroCommands, u"$.areaActor ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.areaActor", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (тип источника)")},
    //: $.areaSourceName
    {L::MacroCommands, u"$.areaSourceName ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.areaSourceName", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (имя)")},
    //: $.areaSourceID
    {L::MacroCommands, u"$.areaSourceID ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.areaSourceID", QT_TRANSLATE_NOOP("Completion", " :число из automacro (ID)")},
    //: $.areaPos
    {L::MacroCommands, u"$.areaPos ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.areaPos", QT_TRANSLATE_NOOP("Completion", " :текст из automacro (\"123 234 prontera\")")},
    //: $.areaDist
    {L::MacroCommands, u"$.areaDist ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.areaDist", QT_TRANSLATE_NOOP("Completion", " :число из automacro (расстояние)")},
    //: $.lastMatchN
    {L::MacroCommands, u"$.lastMatchN ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.lastMatchN", QT_TRANSLATE_NOOP("Completion", " :текст предыдущиее совпадение с Рег.выражением")},
    //: $.paramN
    {L::MacroCommands, u"$.paramN ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.paramN", QT_TRANSLATE_NOOP("Completion", " :текст")},
    //: $.caller
    {L::MacroCommands, u"$.caller ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.caller", QT_TRANSLATE_NOOP("Completion", " :текст имя automacro")},
    //: $.hooksaveN
    {L::MacroCommands, u"$.hooksaveN ", QT_TRANSLATE_NOOP("Completion", "константа"), u"$.hooksaveN", QT_TRANSLATE_NOOP("Completion", " :текст")},
    // The bot's console commands, after "do ".
    {L::ConsoleCommands, u"a ", nullptr, u"a", " (<monster #>)"},
    {L::ConsoleCommands, u"a ", nullptr, u"a", " (yes|no) "},
    {L::ConsoleCommands, u"ai ", nullptr, u"ai", " [on|off]"},
    {L::ConsoleCommands, u"ai ai_v ", nullptr, u"ai ai_v ", " "},
    {L::ConsoleCommands, u"ai clear ", nullptr, u"ai clear ", " "},
    {L::ConsoleCommands, u"ai print ", nullptr, u"ai print ", " "},
    {L::ConsoleCommands, u"aiv ", nullptr, u"aiv", " "},
    {L::ConsoleCommands, u"al ", nullptr, u"al", " "},
    {L::ConsoleCommands, u"arrowcraft ", nullptr, u"arrowcraft", " "},
    {L::ConsoleCommands, u"arrowcraft ", nullptr, u"arrowcraft", " (<arrowcraft #>) "},
    {L::ConsoleCommands, u"arrowcraft use ", nullptr, u"arrowcraft use", " "},
    {L::ConsoleCommands, u"arrowcraft forceuse ", nullptr, u"arrowcraft forceuse", " (<inventory item #>) "},
    {L::ConsoleCommands, u"as ", nullptr, u"as", " "},
    {L::ConsoleCommands, u"auth ", nullptr, u"auth", " (<player name>) (0|1) "},
    {L::ConsoleCommands, u"autobuy ", nullptr, u"autobuy", " "},
    {L::ConsoleCommands, u"autosell ", nullptr, u"autosell", " "},
    {L::ConsoleCommands, u"autostorage ", nullptr, u"autostorage", " "},
    {L::ConsoleCommands, u"bangbang ", nullptr, u"bangbang", " "},
    {L::ConsoleCommands, u"bingbing ", nullptr, u"bingbing", " "},
    {L::ConsoleCommands, u"buy ", nullptr, u"buy", " (<store item #>) [<amount>] "},
    {L::ConsoleCommands, u"c ", nullptr, u"c", " (<message>) "},
    {L::ConsoleCommands, u"card list ", nullptr, u"card list", " "},
    {L::ConsoleCommands, u"card use ", nullptr, u"card use", " (<card #>) "},
    {L::ConsoleCommands, u"card mergelist ", nullptr, u"card mergelist", " "},
    {L::ConsoleCommands, u"card mergecancel ", nullptr, u"card mergecancel", " "},
    {L::ConsoleCommands, u"card merge ", nullptr, u"card merge", " (<card merge #>) "},
    {L::ConsoleCommands, u"card forceuse ", nullptr, u"card forceuse", " (<card #> <inventory item #>) "},
    {L::ConsoleCommands, u"cart ", nullptr, u"cart", " "},
    {L::ConsoleCommands, u"cart add ", nullptr, u"cart add", " (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"cart get ", nullptr, u"cart get", " (<cart item #>) [<amount>] "},
    {L::ConsoleCommands, u"cart desc ", nullptr, u"cart desc", " (<cart item #>) "},
    {L::ConsoleCommands, u"cart release ", nullptr, u"cart release", " "},
    {L::ConsoleCommands, u"chat list ", nullptr, u"chat list", " "},
    {L::ConsoleCommands, u"chat join ", nullptr, u"chat join", " (<chat room #>) "},
    {L::ConsoleCommands, u"chat info ", nullptr, u"chat info", " "},
    {L::ConsoleCommands, u"chat leave ", nullptr, u"chat leave", " "},
    {L::ConsoleCommands, u"chat create ", nullptr, u"chat create", " (\"<title>\") [<limit #> <public flag> <password>] "},
    {L::ConsoleCommands, u"chat modify ", nullptr, u"chat modify", " (\"<title>\") [<limit #> <public flag> <password>] "},
    {L::ConsoleCommands, u"chat bestow ", nullptr, u"chat bestow", " (<user #>) "},
    {L::ConsoleCommands, u"chat kick ", nullptr, u"chat kick", " (<user #>) "},
    {L::ConsoleCommands, u"chist ", nullptr, u"chist", " [<number>] "},
    {L::ConsoleCommands, u"cil ", nullptr, u"cil", " "},
    {L::ConsoleCommands, u"cl ", nullptr, u"cl", " "},
    {L::ConsoleCommands, u"closeshop ", nullptr, u"closeshop", " "},
    {L::ConsoleCommands, u"conf ", nullptr, u"conf", " (<config key>) [<value>|none] "},
    {L::ConsoleCommands, u"damage ", nullptr, u"damage", " [reset] "},
    {L::ConsoleCommands, u"deal ", nullptr, u"deal", " "},
    {L::ConsoleCommands, u"deal ", nullptr, u"deal", " (<player #>) "},
    {L::ConsoleCommands, u"deal no ", nullptr, u"deal no", " "},
    {L::ConsoleCommands, u"deal add ", nullptr, u"deal add", " (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"deal add z ", nullptr, u"deal add z", " [<amount>] "},
    {L::ConsoleCommands, u"debug ", nullptr, u"debug", " (<level>) "},
    {L::ConsoleCommands, u"debug info ", nullptr, u"debug info", " "},
    {L::ConsoleCommands, u"dl ", nullptr, u"dl", " "},
    {L::ConsoleCommands, u"doridori ", nullptr, u"doridori", " "},
    {L::ConsoleCommands, u"drop ", nullptr, u"drop", " (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"dump ", nullptr, u"dump", " "},
    {L::ConsoleCommands, u"dumpnow ", nullptr, u"dumpnow", " "},
    {L::ConsoleCommands, u"e ", nullptr, u"e", " (<emoticon>) "},
    {L::ConsoleCommands, u"east ", nullptr, u"east", " "},
    {L::ConsoleCommands, u"eq ", nullptr, u"eq", " (<inventory item #>) "},
    {L::ConsoleCommands, u"eq ", nullptr, u"eq", " (<equip slot> <inventory item>) "},
    {L::ConsoleCommands, u"eq ", nullptr, u"eq", " (<inventory item name>) "},
    {L::ConsoleCommands, u"eq slots ", nullptr, u"eq slots", " "},
    {L::ConsoleCommands, u"equipment ", nullptr, u"equipment", " "},
    {L::ConsoleCommands, u"eval ", nullptr, u"eval", " (<expression>) "},
    {L::ConsoleCommands, u"exp ", nullptr, u"exp", " [reset] "},
    {L::ConsoleCommands, u"falcon ", nullptr, u"falcon", " [release] "},
    {L::ConsoleCommands, u"follow ", nullptr, u"follow", " (<player name>|<player #>) "},
    {L::ConsoleCommands, u"follow stop ", nullptr, u"follow stop", " "},
    {L::ConsoleCommands, u"friend ", nullptr, u"friend", " "},
    {L::ConsoleCommands, u"friend request ", nullptr, u"friend request", " (<player name>|<player #>) "},
    {L::ConsoleCommands, u"friend accept ", nullptr, u"friend accept", " "},
    {L::ConsoleCommands, u"friend reject ", nullptr, u"friend reject", " "},
    {L::ConsoleCommands, u"friend pm ", nullptr, u"friend pm", " (<friend #>) "},
    {L::ConsoleCommands, u"friend remove ", nullptr, u"friend remove", " (<friend #>) "},
    {L::ConsoleCommands, u"g ", nullptr, u"g", " (<message>) "},
    {L::ConsoleCommands, u"getplayerinfo ", nullptr, u"getplayerinfo", " (<player ID>) "},
    {L::ConsoleCommands, u"guild ", nullptr, u"guild", " [info|member] "},
    {L::ConsoleCommands, u"guild create ", nullptr, u"guild create", " (<guild name>) "},
    {L::ConsoleCommands, u"guild request ", nullptr, u"guild request", " (<player name>|<player #>) "},
    {L::ConsoleCommands, u"guild join ", nullptr, u"guild join", " (0|1) "},
    {L::ConsoleCommands, u"guild ally ", nullptr, u"guild ally", " (<player name>|<player #>) "},
    {L::ConsoleCommands, u"guild leave ", nullptr, u"guild leave", " "},
    {L::ConsoleCommands, u"guild kick ", nullptr, u"guild kick", " (<guild member #>) (<reason>) "},
    {L::ConsoleCommands, u"guild break ", nullptr, u"guild break", " (<guild name>) "},
    {L::ConsoleCommands, u"help ", nullptr, u"help", " [<command>] "},
    {L::ConsoleCommands, u"i ", nullptr, u"i", " [eq|neq|nu|u] "},
    {L::ConsoleCommands, u"i desc ", nullptr, u"i desc", " (<inventory item #>) "},
    {L::ConsoleCommands, u"identify ", nullptr, u"identify", " "},
    {L::ConsoleCommands, u"identify ", nullptr, u"identify", " (<identify #>) "},
    {L::ConsoleCommands, u"ignore ", nullptr, u"ignore", " (0|1) (<player name>|all) "},
    {L::ConsoleCommands, u"il ", nullptr, u"il", " "},
    {L::ConsoleCommands, u"ihist ", nullptr, u"ihist", " [<number>] "},
    {L::ConsoleCommands, u"im ", nullptr, u"im", " (<inventory item #> <monster #>) "},
    {L::ConsoleCommands, u"ip ", nullptr, u"ip", " (<inventory item #> <player #>) "},
    {L::ConsoleCommands, u"is ", nullptr, u"is", " (<inventory item #>) "},
    {L::ConsoleCommands, u"kill ", nullptr, u"kill", " (<player #>) "},
    {L::ConsoleCommands, u"look ", nullptr, u"look", " (<body dir>) [<head dir>] "},
    {L::ConsoleCommands, u"lookp ", nullptr, u"lookp", " (<player #>) "},
    {L::ConsoleCommands, u"memo ", nullptr, u"memo", " "},
    {L::ConsoleCommands, u"ml ", nullptr, u"ml", " "},
    {L::ConsoleCommands, u"move ", nullptr, u"move", " ([<x> <y>] [<map name>]|<portal #>) "},
    {L::ConsoleCommands, u"move stop ", nullptr, u"move stop", " "},
    {L::ConsoleCommands, u"nl ", nullptr, u"nl", " "},
    {L::ConsoleCommands, u"north ", nullptr, u"north", " "},
    {L::ConsoleCommands, u"northeast ", nullptr, u"northeast", " "},
    {L::ConsoleCommands, u"northwest ", nullptr, u"northwest", " "},
    {L::ConsoleCommands, u"openshop ", nullptr, u"openshop", " "},
    {L::ConsoleCommands, u"p ", nullptr, u"p", " (<message>) "},
    {L::ConsoleCommands, u"party ", nullptr, u"party", " "},
    {L::ConsoleCommands, u"party create ", nullptr, u"party create", " (\"<party name>\") "},
    {L::ConsoleCommands, u"party share ", nullptr, u"party share", " (0|1) "},
    {L::ConsoleCommands, u"party request ", nullptr, u"party request", " (<player #>) "},
    {L::ConsoleCommands, u"party join ", nullptr, u"party join", " (0|1) "},
    {L::ConsoleCommands, u"party kick ", nullptr, u"party kick", " (<party member #>) "},
    {L::ConsoleCommands, u"party leave ", nullptr, u"party leave", " "},
    {L::ConsoleCommands, u"pecopeco ", nullptr, u"pecopeco", " [release] "},
    {L::ConsoleCommands, u"petl ", nullptr, u"petl", " "},
    {L::ConsoleCommands, u"pl ", nullptr, u"pl", " [p|g] "},
    {L::ConsoleCommands, u"pl ", nullptr, u"pl", " (<player #>) "},
    {L::ConsoleCommands, u"plugin ", nullptr, u"plugin", " [help] "},
    {L::ConsoleCommands, u"plugin load ", nullptr, u"plugin load", " (<filename>) "},
    {L::ConsoleCommands, u"plugin reload ", nullptr, u"plugin reload", " (<plugin name>|<plugin #>) "},
    {L::ConsoleCommands, u"plugin unload ", nullptr, u"plugin unload", " (<plugin name>|<plugin #>) "},
    {L::ConsoleCommands, u"pm ", nullptr, u"pm", " (<player name>|<PM list #>) (<message>) "},
    {L::ConsoleCommands, u"pml ", nullptr, u"pml", " "},
    {L::ConsoleCommands, u"portals ", nullptr, u"portals", " "},
    {L::ConsoleCommands, u"quit ", nullptr, u"quit", " "},
    {L::ConsoleCommands, u"rc ", nullptr, u"rc", " [<module names>] "},
    {L::ConsoleCommands, u"reload ", nullptr, u"reload", " (all|<names>|all except <names>) "},
    {L::ConsoleCommands, u"relog ", nullptr, u"relog", " [<seconds>] "},
    {L::ConsoleCommands, u"repair ", nullptr, u"repair", " (<item #>) "},
    {L::ConsoleCommands, u"respawn ", nullptr, u"respawn", " "},
    {L::ConsoleCommands, u"s ", nullptr, u"s", " "},
    {L::ConsoleCommands, u"sell ", nullptr, u"sell", " (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"sell ", nullptr, u"sell", " (<inventory item #>,<inventory item #>-<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"sell list ", nullptr, u"sell list", " "},
    {L::ConsoleCommands, u"sell done ", nullptr, u"sell done", " "},
    {L::ConsoleCommands, u"sell cancel ", nullptr, u"sell cancel", " "},
    {L::ConsoleCommands, u"send ", nullptr, u"send", " (<hex string>) "},
    {L::ConsoleCommands, u"sit ", nullptr, u"sit", " "},
    {L::ConsoleCommands, u"skills ", nullptr, u"skills", " "},
    {L::ConsoleCommands, u"skills add ", nullptr, u"skills add", " (<skill #>) "},
    {L::ConsoleCommands, u"skills desc ", nullptr, u"skills desc", " (<skill #>) "},
    {L::ConsoleCommands, u"sl ", nullptr, u"sl", " (<skill #> <x> <y>) [<level>] "},
    {L::ConsoleCommands, u"sm ", nullptr, u"sm", " (<skill #> <monster #>) [<level>] "},
    {L::ConsoleCommands, u"south ", nullptr, u"south", " "},
    {L::ConsoleCommands, u"southeast ", nullptr, u"southeast", " "},
    {L::ConsoleCommands, u"southwest ", nullptr, u"southwest", " "},
    {L::ConsoleCommands, u"sp ", nullptr, u"sp", "  (<skill #> <player>) [<level>] "},
    {L::ConsoleCommands, u"spells ", nullptr, u"spells", " "},
    {L::ConsoleCommands, u"ss ", nullptr, u"ss", " (<skill #>) [<level>] "},
    {L::ConsoleCommands, u"st ", nullptr, u"st", " "},
    {L::ConsoleCommands, u"stand ", nullptr, u"stand", " "},
    {L::ConsoleCommands, u"stat_add ", nullptr, u"stat_add", " (str|agi|int|vit|dex|luk) "},
    {L::ConsoleCommands, u"storage ", nullptr, u"storage", " [eq|nu|u] "},
    {L::ConsoleCommands, u"storage add ", nullptr, u"storage add", " (<inventory item #>) [<amount>] "},
    {L::ConsoleCommands, u"storage addfromcart ", nullptr, u"storage addfromcart", " (<cart item #>) [<amount>] "},
    {L::ConsoleCommands, u"storage get ", nullptr, u"storage get", " (<storage item #>) [<amount>] "},
    {L::ConsoleCommands, u"storage gettocart ", nullptr, u"storage gettocart", " (<storage item #>) [<amount>] "},
    {L::ConsoleCommands, u"storage desc ", nullptr, u"storage desc", " (<storage item #>) "},
    {L::ConsoleCommands, u"storage close ", nullptr, u"storage close", " "},
    {L::ConsoleCommands, u"storage log ", nullptr, u"storage log", " "},
    {L::ConsoleCommands, u"store ", nullptr, u"store", " "},
    {L::ConsoleCommands, u"store desc ", nullptr, u"store desc", " (<store item #>) "},
    {L::ConsoleCommands, u"switchconf ", nullptr, u"switchconf", " (<filename>) "},
    {L::ConsoleCommands, u"take ", nullptr, u"take", " (<item #>) "},
    {L::ConsoleCommands, u"take first ", nullptr, u"take first", " "},
    {L::ConsoleCommands, u"talk ", nullptr, u"talk", " (<NPC #>) "},
    {L::ConsoleCommands, u"talk cont ", nullptr, u"talk cont", " "},
    {L::ConsoleCommands, u"talk resp ", nullptr, u"talk resp", " "},
    {L::ConsoleCommands, u"talk resp ", nullptr, u"talk resp", " (<response #>) "},
    {L::ConsoleCommands, u"talk num ", nullptr, u"talk num", " (<number>) "},
    {L::ConsoleCommands, u"talk text ", nullptr, u"talk text", " (<string>) "},
    {L::ConsoleCommands, u"talk no ", nullptr, u"talk no", " "},
    {L::ConsoleCommands, u"talknpc ", nullptr, u"talknpc", " (<x> <y> <NPC talk codes>) "},
    {L::ConsoleCommands, u"tank ", nullptr, u"tank", " (<player name>|<player #>) "},
    {L::ConsoleCommands, u"tank stop ", nullptr, u"tank stop", " "},
    {L::ConsoleCommands, u"tele ", nullptr, u"tele", " "},
    {L::ConsoleCommands, u"testshop ", nullptr, u"testshop", " "},
    {L::ConsoleCommands, u"timeout ", nullptr, u"timeout", " (<timeout key>) [<seconds>] "},
    {L::ConsoleCommands, u"uneq ", nullptr, u"uneq", " (<inventory item #>) "},
    {L::ConsoleCommands, u"vender ", nullptr, u"vender", " (<vender #>) "},
    {L::ConsoleCommands, u"vender ", nullptr, u"vender", " (<vender #> <vender item #>) [<amount>] "},
    {L::ConsoleCommands, u"vender end ", nullptr, u"vender end", " "},
    {L::ConsoleCommands, u"verbose ", nullptr, u"verbose", " "},
    {L::ConsoleCommands, u"version ", nullptr, u"version", " "},
    {L::ConsoleCommands, u"vl ", nullptr, u"vl", " "},
    {L::ConsoleCommands, u"warp ", nullptr, u"warp", " (<warp portal #>|<map name>) "},
    {L::ConsoleCommands, u"warp list ", nullptr, u"warp list", " "},
    {L::ConsoleCommands, u"weight ", nullptr, u"weight", " [<extra weight>] "},
    {L::ConsoleCommands, u"west ", nullptr, u"west", " "},
    {L::ConsoleCommands, u"where ", nullptr, u"where", " "},
    {L::ConsoleCommands, u"who ", nullptr, u"who", " "},
    {L::ConsoleCommands, u"whoami ", nullptr, u"whoami", " "},
    // Status names, after "status ".
    {L::StatusNames, u"dead", nullptr, u"dead", " "},
    {L::StatusNames, u"poisoned", nullptr, u"poisoned", " "},
    {L::StatusNames, u"cursed", nullptr, u"cursed", " "},
    {L::StatusNames, u"silenced", nullptr, u"silenced", " "},
    {L::StatusNames, u"blinded", nullptr, u"blinded", " "},
    {L::StatusNames, u"chaos", nullptr, u"chaos", " "},
    {L::StatusNames, u"sight", nullptr, u"sight", " "},
    {L::StatusNames, u"hiding", nullptr, u"hiding", " "},
    {L::StatusNames, u"cloaking", nullptr, u"cloaking", " "},
    {L::StatusNames, u"falcon", nullptr, u"falcon", " "},
    {L::StatusNames, u"pecopeco", nullptr, u"pecopeco", " "},
    {L::StatusNames, u"gm perfect hide", nullptr, u"gm perfect hide", " "},
    {L::StatusNames, u"level 1 cart", nullptr, u"level 1 cart", " "},
    {L::StatusNames, u"level 2 cart", nullptr, u"level 2 cart", " "},
    {L::StatusNames, u"level 3 cart", nullptr, u"level 3 cart", " "},
    {L::StatusNames, u"level 4 cart", nullptr, u"level 4 cart", " "},
    {L::StatusNames, u"level 5 cart", nullptr, u"level 5 cart", " "},
    {L::StatusNames, u"orc head", nullptr, u"orc head", " "},
    {L::StatusNames, u"wedding sprites", nullptr, u"wedding sprites", " "},
    {L::StatusNames, u"ruwach", nullptr, u"ruwach", " "},
    {L::StatusNames, u"petrified", nullptr, u"petrified", " "},
    {L::StatusNames, u"frozen", nullptr, u"frozen", " "},
    {L::StatusNames, u"stunned", nullptr, u"stunned", " "},
    {L::StatusNames, u"sleeping", nullptr, u"sleeping", " "},
    {L::StatusNames, u"petrifying", nullptr, u"petrifying", " "},
    {L::StatusNames, u"provoke", nullptr, u"provoke", " "},
    {L::StatusNames, u"endure", nullptr, u"endure", " "},
    {L::StatusNames, u"twohand quicken", nullptr, u"twohand quicken", " "},
    {L::StatusNames, u"improve concentration", nullptr, u"improve concentration", " "},
    {L::StatusNames, u"hiding", nullptr, u"hiding", " "},
    {L::StatusNames, u"cloaking", nullptr, u"cloaking", " "},
    {L::StatusNames, u"enchant poison", nullptr, u"enchant poison", " "},
    {L::StatusNames, u"poison react", nullptr, u"poison react", " "},
    {L::StatusNames, u"quagmire", nullptr, u"quagmire", " "},
    {L::StatusNames, u"angelus", nullptr, u"angelus", " "},
    {L::StatusNames, u"blessing", nullptr, u"blessing", " "},
    {L::StatusNames, u"signum crucis", nullptr, u"signum crucis", " "},
    {L::StatusNames, u"increase agi", nullptr, u"increase agi", " "},
    {L::StatusNames, u"decrease agi", nullptr, u"decrease agi", " "},
    {L::StatusNames, u"slow poison", nullptr, u"slow poison", " "},
    {L::StatusNames, u"impositio manus", nullptr, u"impositio manus", " "},
    {L::StatusNames, u"suffragium", nullptr, u"suffragium", " "},
    {L::StatusNames, u"aspersio", nullptr, u"aspersio", " "},
    {L::StatusNames, u"benedictio", nullptr, u"benedictio", " "},
    {L::StatusNames, u"kyrie eleison", nullptr, u"kyrie eleison", " "},
    {L::StatusNames, u"magnificat", nullptr, u"magnificat", " "},
    {L::StatusNames, u"gloria", nullptr, u"gloria", " "},
    {L::StatusNames, u"lex aeterna", nullptr, u"lex aeterna", " "},
    {L::StatusNames, u"adrenaline rush", nullptr, u"adrenaline rush", " "},
    {L::StatusNames, u"weapon perfection", nullptr, u"weapon perfection", " "},
    {L::StatusNames, u"power-thrust", nullptr, u"power-thrust", " "},
    {L::StatusNames, u"power maximize", nullptr, u"power maximize", " "},
    {L::StatusNames, u"pecopeco", nullptr, u"pecopeco", " "},
    {L::StatusNames, u"falcon", nullptr, u"falcon", " "},
    {L::StatusNames, u"play dead", nullptr, u"play dead", " "},
    {L::StatusNames, u"crazy uproar", nullptr, u"crazy uproar", " "},
    {L::StatusNames, u"energy coat", nullptr, u"energy coat", " "},
    {L::StatusNames, u"armor damaged", nullptr, u"armor damaged", " "},
    {L::StatusNames, u"weapon damaged", nullptr, u"weapon damaged", " "},
    {L::StatusNames, u"hallucination", nullptr, u"hallucination", " "},
    {L::StatusNames, u"owg 50%", nullptr, u"owg 50%", " "},
    {L::StatusNames, u"owg 90%", nullptr, u"owg 90%", " "},
    {L::StatusNames, u"concentration potion", nullptr, u"concentration potion", " "},
    {L::StatusNames, u"awakening potion", nullptr, u"awakening potion", " "},
    {L::StatusNames, u"berserk potion", nullptr, u"berserk potion", " "},
    {L::StatusNames, u"walking speed up", nullptr, u"walking speed up", " "},
    {L::StatusNames, u"speed up", nullptr, u"speed up", " "},
    {L::StatusNames, u"barrier", nullptr, u"barrier", " "},
    {L::StatusNames, u"strip weapon", nullptr, u"strip weapon", " "},
    {L::StatusNames, u"strip shield", nullptr, u"strip shield", " "},
    {L::StatusNames, u"strip armor", nullptr, u"strip armor", " "},
    {L::StatusNames, u"strip helm", nullptr, u"strip helm", " "},
    {L::StatusNames, u"cp weapon", nullptr, u"cp weapon", " "},
    {L::StatusNames, u"cp shield", nullptr, u"cp shield", " "},
    {L::StatusNames, u"cp armor", nullptr, u"cp armor", " "},
    {L::StatusNames, u"cp helm", nullptr, u"cp helm", " "},
    {L::StatusNames, u"auto guard", nullptr, u"auto guard", " "},
    {L::StatusNames, u"reflect shield", nullptr, u"reflect shield", " "},
    {L::StatusNames, u"devotion", nullptr, u"devotion", " "},
    {L::StatusNames, u"providence", nullptr, u"providence", " "},
    {L::StatusNames, u"defender", nullptr, u"defender", " "},
    {L::StatusNames, u"element enchanted", nullptr, u"element enchanted", " "},
    {L::StatusNames, u"auto spell", nullptr, u"auto spell", " "},
    {L::StatusNames, u"spear quicken", nullptr, u"spear quicken", " "},
    {L::StatusNames, u"sleeping", nullptr, u"sleeping", " "},
    {L::StatusNames, u"vigor explosion", nullptr, u"vigor explosion", " "},
    {L::StatusNames, u"steel body", nullptr, u"steel body", " "},
    {L::StatusNames, u"triple attack delay", nullptr, u"triple attack delay", " "},
    {L::StatusNames, u"flame weapon", nullptr, u"flame weapon", " "},
    {L::StatusNames, u"frost weapon", nullptr, u"frost weapon", " "},
    {L::StatusNames, u"lightning loader", nullptr, u"lightning loader", " "},
    {L::StatusNames, u"seismic weapon", nullptr, u"seismic weapon", " "},
    {L::StatusNames, u"muted", nullptr, u"muted", " "},
    {L::StatusNames, u"aura blade", nullptr, u"aura blade", " "},
    {L::StatusNames, u"parrying", nullptr, u"parrying", " "},
    {L::StatusNames, u"concentration", nullptr, u"concentration", " "},
    {L::StatusNames, u"tension relax", nullptr, u"tension relax", " "},
    {L::StatusNames, u"berserk", nullptr, u"berserk", " "},
    {L::StatusNames, u"fury", nullptr, u"fury", " "},
    {L::StatusNames, u"gospel", nullptr, u"gospel", " "},
    {L::StatusNames, u"assumptio", nullptr, u"assumptio", " "},
    {L::StatusNames, u"basilica", nullptr, u"basilica", " "},
    {L::StatusNames, u"magic power", nullptr, u"magic power", " "},
    {L::StatusNames, u"enchant deadly poison", nullptr, u"enchant deadly poison", " "},
    {L::StatusNames, u"true sight", nullptr, u"true sight", " "},
    {L::StatusNames, u"wind walk", nullptr, u"wind walk", " "},
    {L::StatusNames, u"meltdown", nullptr, u"meltdown", " "},
    {L::StatusNames, u"cart boost", nullptr, u"cart boost", " "},
    {L::StatusNames, u"chase walk", nullptr, u"chase walk", " "},
    {L::StatusNames, u"reject sword", nullptr, u"reject sword", " "},
    {L::StatusNames, u"marionette control", nullptr, u"marionette control", " "},
    {L::StatusNames, u"marionette control", nullptr, u"marionette control", " "},
    {L::StatusNames, u"head crush", nullptr, u"head crush", " "},
    {L::StatusNames, u"joint beat", nullptr, u"joint beat", " "},
    {L::StatusNames, u"memorize", nullptr, u"memorize", " "},
    {L::StatusNames, u"magnum break", nullptr, u"magnum break", " "},
    {L::StatusNames, u"auto berserk", nullptr, u"auto berserk", " "},
    {L::StatusNames, u"ready storm", nullptr, u"ready storm", " "},
    {L::StatusNames, u"ready down", nullptr, u"ready down", " "},
    {L::StatusNames, u"ready turn", nullptr, u"ready turn", " "},
    {L::StatusNames, u"ready counter", nullptr, u"ready counter", " "},
    {L::StatusNames, u"tk dodge", nullptr, u"tk dodge", " "},
    {L::StatusNames, u"run", nullptr, u"run", " "},
    {L::StatusNames, u"dark weapon", nullptr, u"dark weapon", " "},
    {L::StatusNames, u"ghost weapon", nullptr, u"ghost weapon", " "},
    {L::StatusNames, u"night", nullptr, u"night", " "},
    {L::StatusNames, u"increase atk", nullptr, u"increase atk", " "},
    {L::StatusNames, u"increase matk", nullptr, u"increase matk", " "},
    {L::StatusNames, u"devil", nullptr, u"devil", " "},
    {L::StatusNames, u"kaite", nullptr, u"kaite", " "},
    {L::StatusNames, u"kaizel", nullptr, u"kaizel", " "},
    {L::StatusNames, u"kaupe", nullptr, u"kaupe", " "},
    {L::StatusNames, u"preserve", nullptr, u"preserve", " "},
    {L::StatusNames, u"invisible detect", nullptr, u"invisible detect", " "},
    {L::StatusNames, u"walking speed down", nullptr, u"walking speed down", " "},
    {L::StatusNames, u"maximum power thrust", nullptr, u"maximum power thrust", " "},
    {L::StatusNames, u"madness canceller", nullptr, u"madness canceller", " "},
    {L::StatusNames, u"gatling fever", nullptr, u"gatling fever", " "},
    {L::StatusNames, u"utsusemi", nullptr, u"utsusemi", " "},
    {L::StatusNames, u"bunshin no jutsu", nullptr, u"bunshin no jutsu", " "},
    {L::StatusNames, u"nen", nullptr, u"nen", " "},
    {L::StatusNames, u"adjustment", nullptr, u"adjustment", " "},
    {L::StatusNames, u"increase accuracy", nullptr, u"increase accuracy", " "},
};
// clang-format on

bool endsWith(const QString& line, int caretColumn, QStringView what) {
    // A caret beyond the line's end finds too few characters.
    if (caretColumn > line.size() || caretColumn < what.size()) return false;
    // Compares the characters that end at the caret, letter case included, and ignores what stands
    // to its right. For "\tdo move" with the caret at column 4 and "do " wanted, it takes 3
    // characters from column 1 and matches. The guard above keeps the start from going negative
    // and the slice from running past the end.
    return QStringView(line).mid(caretColumn - what.size(), what.size()) == what;
}

} // namespace

// A view of the whole table, with the rows of all the lists together in table order. kRows has
// static storage, so the span stays valid for the life of the program; a caller that wants one
// list has to filter by row.list, as completionItems does.
std::span<const CompletionRow> completionRows() {
    // The size comes from the array itself, so a row can be added or removed without a count to
    // update.
    return {std::begin(kRows), std::end(kRows)};
}

// Builds the text of one list entry: an optional category, then the keyword between style marks,
// then the arguments. The "map " row gives "состояние \column{}\style{+B}map\style{-B} <mapname:
// текст>". It never reads row.inserted, which lets completionItems pass it a temporary row with
// that field null.
QString shownText(const CompletionRow& row) {
    QString text;
    // The category is null in rows such as "macro ", "if " and the console commands; they get
    // neither a caption nor the blank after it. The table stores only the source text, and the
    // translation is looked up here, so a list built after a change of language has the new
    // captions. The context must stay "Completion", the one the rows are marked with.
    if (row.category) text += QCoreApplication::translate("Completion", row.category) + u' ';
    // The column mark is written even when there is no category, so rows with and without a
    // caption have the same structure from here on.
    text += QStringLiteral("\\column{}\\style{+B}");
    // The keyword is a word of the macro language or a bot command, so it is not translated. No
    // length is passed: fromUtf16 reads up to the terminating zero, which means that keyword must
    // be terminated and must not be null.
    text += QString::fromUtf16(row.keyword);
    // Ends the style before the arguments, so that it covers the keyword alone.
    text += QStringLiteral("\\style{-B}");
    // Each rest goes through translate, also one that isn't marked for translation, such as
    // "(0|1)" or " [on|off]". Without a translation, translate returns the source text, read as
    // UTF-8, so these come out as written. The rest brings its own leading blank where it has one;
    // none is added here.
    text += QCoreApplication::translate("Completion", row.rest);
    return text;
}

// Collects the rows of one fixed list. A list with no rows in the table gives two empty lists, not
// a failure.
CompletionItems completionItems(CompletionList list) {
    CompletionItems items;
    // The whole table is scanned and matching rows keep their table order, which is the order of
    // the list. They need not stand together in the table. Repeated rows are kept: "a " appears
    // twice among the console commands, once with a monster number and once with yes or no.
    for (const CompletionRow& row : kRows) {
        if (row.list != list) continue;
        // Shown and inserted text are appended in the same step, since the two lists are matched
        // by index alone. Skipping one of them for some row would shift each later entry, and
        // choosing one line would insert another line's text.
        items.shown.append(shownText(row));
        // The inserted text often differs from the keyword: "hp" is inserted with a blank after
        // it, "job" as "job = " and "@npc" as "@npc ()". The blank matters beyond typing comfort:
        // after "do " or "status " has been inserted, completionContext recognises that very
        // ending and answers with the list of commands or statuses.
        items.inserted.append(QString::fromUtf16(row.inserted));
    }
    return items;
}

// Decides in two stages. First the text right before the caret is tested for a keyword that takes
// a name or a command; if none fits, the lines are read upwards from the caret for the block it
// stands in. Lines come through the callback by zero-based index, so only the caret's line and as
// many above it as are needed get fetched. Lines below the caret are never looked at.
CompletionContext completionContext(const std::function<QString(int)>& lineAt, int caretLine,
                                    int caretColumn) {
    // Fetched before the loop because the keyword tests need it, and used again there for the
    // first step. The callback is called here whatever caretLine is, so it has to cope with any
    // index a caller passes.
    const QString line = lineAt(caretLine);
    // The keyword tests must come before the block scan. A "do " stands inside a macro, so the
    // scan alone would answer MacroBody and the console commands would never be offered. For "\tdo
    // " with the caret at column 4 the answer is ConsoleCommands; at column 3, before the blank,
    // the test fails and the block decides.
    if (endsWith(line, caretColumn, u"do ")) return CompletionContext::ConsoleCommands;
    // Holds only directly after the keyword. In "status dead, " the text before the caret is
    // "dead, ", so a second status after the comma is left to the block scan.
    if (endsWith(line, caretColumn, u"status ")) return CompletionContext::StatusNames;
    // Right after "call " a macro name is expected. Once a brace follows, as in "call {", this
    // test no longer holds with the caret behind the brace, and the scan below takes the same line
    // as the start of a macro body.
    if (endsWith(line, caretColumn, u"call ")) return CompletionContext::MacroNames;
    // A label is the only thing offered after "goto "; the names are taken from the outline later,
    // with their first character removed.
    if (endsWith(line, caretColumn, u"goto ")) return CompletionContext::LabelNames;
    // "lock " and "release " both act on automacros, so the two tests give the same context; "call
    // " above is the one that takes macros.
    if (endsWith(line, caretColumn, u"lock ")) return CompletionContext::AutomacroNames;
    if (endsWith(line, caretColumn, u"release ")) return CompletionContext::AutomacroNames;
    // Goes from the caret's line up to the first line of the text and stops at the first line that
    // decides, so the nearest mark above the caret wins over those further up. The caret's own
    // line is tested whole, including what stands right of the caret. With a negative caretLine
    // the loop doesn't run and the result is Unchanged.
    for (int l = caretLine; l >= 0; --l) {
        // The caret's line is already at hand; the callback is asked only for the lines above it.
        const QString text = l == caretLine ? line : lineAt(l);
        // A closing brace in the very first column ends a top-level block, so whatever follows it
        // is outside any macro. With "}" on one line and the caret on an empty line below, the
        // empty line decides nothing and the brace gives TopLevel. The isEmpty test has to come
        // first, as at(0) is not allowed on an empty string.
        if (!text.isEmpty() && text.at(0) == u'}') return CompletionContext::TopLevel;
        // Has to be tested before "macro ", because "automacro " contains that text: "automacro
        // heal {" would otherwise be taken for a macro. A brace after a tab or a blank is read as
        // the end of a block nested in an automacro, such as a "call {" block, after which
        // conditions are expected again.
        if (text.contains(u"automacro ") || text.contains(u"\t}") || text.contains(u" }"))
            return CompletionContext::AutomacroConditions;
        // Take "automacro heal {", then "\tcall {", then "\t\tlog hi" with the caret on the last.
        // That line decides nothing, the one above contains "call {", and the answer is MacroBody
        // before the automacro line is reached. With "\t}" added and the caret below it, the brace
        // is met first and the answer is AutomacroConditions.
        if (text.contains(u"macro ") || text.contains(u"call {")) return CompletionContext::MacroBody;
    }
    // No line up to the top of the text decided, as in an empty text or one that holds only
    // comments without these marks. This is a result of its own, not TopLevel: completionItems
    // turns it into no list at all.
    return CompletionContext::Unchanged;
}

// Turns a context into the list to offer. An empty optional means that there is no new list, which
// differs from a list with no entries: a "goto " in a text without labels gives the latter. The
// outline is read only for names from the user's text, and statusNames only for the StatusNames
// context.
std::optional<CompletionItems> completionItems(CompletionContext context, const OutlineModel& outline,
                                               const QStringList& statusNames) {
    // Makes a list from one outline group. These names carry no category, style marks or
    // arguments, so the same text is shown and inserted. The outline is captured by reference,
    // which is fine because the lambda is used only within this call. Names keep the outline's
    // order, and a group without names gives an empty list.
    auto names = [&](int group, bool dropColon = false) {
        CompletionItems items;
        // The text is taken by value because the next step may shorten it; the outline itself
        // stays as it is.
        for (QString text : outline.texts(group)) {
            // Removes the first character, whatever it is, so the flag fits only a group whose
            // texts begin with the colon. A label held as ":loop" is offered as "loop", the form
            // that goes after "goto ". An empty text stays empty.
            if (dropColon) text.remove(0, 1);
            items.shown.append(text);
            // No blank is added after the name, unlike the inserted texts of most commands in the
            // table, since a name usually ends what is being typed.
            items.inserted.append(text);
        }
        return items;
    };
    // Each case returns, so nothing falls through from one context to the next. There is no
    // default label, which lets a compiler warn when a context is added to the enumeration and not
    // handled here.
    switch (context) {
    case CompletionContext::Unchanged:
        // Not an empty list: the caller can tell "nothing was decided" from "decided, but there
        // are no names".
        return std::nullopt;
    case CompletionContext::ConsoleCommands:
        // Calls the one-argument overload, which takes a CompletionList and reads the fixed table;
        // the context enumeration has a value of the same name but is a different type.
        return completionItems(CompletionList::ConsoleCommands);
    case CompletionContext::StatusNames: {
        // The caller's names replace the built-in ones completely, the two are never merged. The
        // table's list is the fallback for when none are given, so there is something to offer
        // after "status " in either case.
        if (statusNames.isEmpty()) return completionItems(CompletionList::StatusNames);
        CompletionItems items;
        for (const QString& name : statusNames) {
            // A temporary row lets shownText format a given name just as it formats the built-in
            // ones, with the same " " as the rest. The two null fields are the inserted text,
            // which shownText doesn't read, and the category, which it skips when null. The
            // keyword points into the buffer of name, so the row must not outlive this pass of the
            // loop. utf16 returns a zero-terminated buffer, as shownText needs; the cast only
            // changes the type of its 16-bit units.
            const CompletionRow row{CompletionList::StatusNames, nullptr, nullptr,
                                    reinterpret_cast<const char16_t*>(name.utf16()), " "};
            // shownText copies the characters into a new string, so nothing in the list refers to
            // the row or to the buffer it points into. For "dead" the result is
            // "\column{}\style{+B}dead\style{-B} ".
            items.shown.append(shownText(row));
            // The bare name without a trailing blank, as in the built-in status rows, so a comma
            // can follow it directly.
            items.inserted.append(name);
        }
        return items;
    }
    case CompletionContext::MacroNames:
        // Only macros are offered after "call "; automacros are a separate group of the outline
        // and are left out.
        return names(OutlineModel::Macro);
    case CompletionContext::LabelNames:
        // The one group whose texts lose their first character on the way, hence the flag.
        return names(OutlineModel::Labels, true);
    case CompletionContext::AutomacroNames:
        // Serves both "lock " and "release ", which completionContext maps to this one context.
        // Only names from the outline are offered here, none of the fixed words.
        return names(OutlineModel::Automacro);
    case CompletionContext::TopLevel:
        return completionItems(CompletionList::TopLevel);
    case CompletionContext::AutomacroConditions:
        // Holds the parameters of an automacro as well as its conditions: "timeout " and "run-once
        // " are in the same list as "hp " and "map ".
        return completionItems(CompletionList::AutomacroConditions);
    case CompletionContext::MacroBody: {
        // The variables from the user's text come first and the fixed commands follow. With 2
        // variables, the first command "do " is entry 2 in both lists. Variables are offered as
        // the outline holds them, while the commands have style marks in their shown text.
        CompletionItems items = names(OutlineModel::Variables);
        // Built once and used for both appends, so the two halves come from the same pass over the
        // table.
        const CompletionItems commands = completionItems(CompletionList::MacroCommands);
        items.shown += commands.shown;
        // Must mirror the append above: same source, same order. With the variables in front in
        // one list and not in the other, each choice would insert the wrong text.
        items.inserted += commands.inserted;
        return items;
    }
    }
    // Reached only with a value that none of the cases names; it gets the same answer as
    // Unchanged.
    return std::nullopt;
}

// Blanks, tabs, parentheses and square brackets end a word. Other signs belong to it, so "$.map",
// "@inventory" and "run-once" are each one word and can be matched against the list as a whole.
// Quotes, commas and braces don't end a word either. Adding a sign such as '.' or '@' here would
// cut those keywords apart.
bool endsCompletionWord(QChar c) {
    return c == u' ' || c == u'\t' || c == u'(' || c == u')' || c == u'[' || c == u']';
}

// Takes only the part of the line left of the caret, so the caller has to cut the line first.
// "\tdo mo" gives "mo", and "@inventory ($.la" gives "$.la". The word is empty at the start of a
// line and right after a blank or a bracket. As a blank ends a word, "cart ad" gives only "ad",
// although "cart add" is one keyword in the table.
QString completionWord(QStringView lineLeftOfCaret) {
    qsizetype start = lineLeftOfCaret.size();
    // Walks left until the character before start ends a word, so that character is not part of
    // the result. In "log @inv" start goes from 8 down to 4, where the blank at 3 stops it. The
    // test for 0 must stand first: it keeps the index from reaching -1 when the word begins the
    // line.
    while (start > 0 && !endsCompletionWord(lineLeftOfCaret[start - 1]))
        --start;
    // Copies the word out of the view, so the result stays valid after the caller's line is
    // changed or gone. With start at the end of the text this is an empty string.
    return lineLeftOfCaret.mid(start).toString();
}

} // namespace nbl
