<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>BackupStore</name>
    <message>
        <source>Сохранение</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Контроль вещей</source>
        <translation>Item control</translation>
    </message>
    <message>
        <source>Копия в профиль</source>
        <translation>Copy into the profile</translation>
    </message>
    <message>
        <source>Менеджер</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Объединение</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Восстановление</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Запуск бота</source>
        <translation>Bot start</translation>
    </message>
    <message>
        <source>Удаление профиля</source>
        <translation>Profile deletion</translation>
    </message>
    <message>
        <source>Изменение параметра</source>
        <translation>Option change</translation>
    </message>
    <message>
        <source>Группа ботов</source>
        <translation>Bot group</translation>
    </message>
    <message>
        <source>«%1» не папка</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>папка «%1» не создаётся</source>
        <translation>folder “%1” cannot be created</translation>
    </message>
    <message>
        <source>%1 (control/)</source>
        <translation>%1 (control/)</translation>
    </message>
    <message>
        <source>%1 (удалён)</source>
        <translation>%1 (deleted)</translation>
    </message>
    <message>
        <source>«%1» не записывается</source>
        <translation>“%1” cannot be written</translation>
    </message>
</context>
<context>
    <name>BatchEdit</name>
    <message>
        <source>ключ не указан</source>
        <translation>no key given</translation>
    </message>
    <message>
        <source>в ключе «%1» пробел, #, { или }</source>
        <translation>the key “%1” holds a blank, #, { or }</translation>
    </message>
    <message>
        <source>«%1» — не ключ</source>
        <translation>“%1” is not a key</translation>
    </message>
    <message>
        <source>в значении перевод строки</source>
        <translation>the value holds a line break</translation>
    </message>
    <message>
        <source>config.txt в Windows-1251</source>
        <translation>config.txt in Windows-1251</translation>
    </message>
    <message>
        <source>изменён после просмотра</source>
        <translation>changed after the preview</translation>
    </message>
    <message>
        <source>изменится</source>
        <translation>will change</translation>
    </message>
    <message>
        <source>без изменений</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>нет в config.txt</source>
        <translation>not in config.txt</translation>
    </message>
    <message>
        <source>бот читает другую строку: %1</source>
        <translation>the bot reads another line: %1</translation>
    </message>
    <message>
        <source>ошибка: %1</source>
        <translation>error: %1</translation>
    </message>
</context>
<context>
    <name>BatchUndo</name>
    <message>
        <source>Папка %1 не создаётся.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>запись для отмены не сохранена: %1</source>
        <translation>the undo record was not saved: %1</translation>
    </message>
    <message>
        <source>резервная копия не сохранялась</source>
        <translation>no backup was kept</translation>
    </message>
    <message>
        <source>резервная копия %1 пропала или повреждена</source>
        <translation>the backup %1 is missing or damaged</translation>
    </message>
    <message>
        <source>изменён после этого изменения, пропущен</source>
        <translation>changed since this change, skipped</translation>
    </message>
    <message>
        <source>повреждена</source>
        <translation>damaged</translation>
    </message>
</context>
<context>
    <name>BlockAreas</name>
    <message>
        <source>В config.txt нет строки «%1».</source>
        <translation>config.txt has no line “%1”.</translation>
    </message>
    <message>
        <source>В config.txt после строки «%1» нет строки, которая начинается с «%2».</source>
        <translation>In config.txt no line starting with “%2” follows the line “%1”.</translation>
    </message>
    <message>
        <source>скиллов</source>
        <translation>skills</translation>
    </message>
    <message>
        <source>покупок</source>
        <translation>purchases</translation>
    </message>
    <message>
        <source>взятия со склада</source>
        <translation>withdrawals from storage</translation>
    </message>
    <message>
        <source>В config.txt область блоков %1 (строки %2–%3) пересекается с областью блоков %4 (строки %5–%6). Обе области сохраняются как есть, без изменений.</source>
        <translation>In config.txt the area of %1 blocks (lines %2–%3) overlaps the area of %4 blocks (lines %5–%6). Both areas are saved as they are, unchanged.</translation>
    </message>
</context>
<context>
    <name>BotBeside</name>
    <message>
        <source>бот этой учетной записи уже работает</source>
        <translation>this account&apos;s bot is running already</translation>
    </message>
    <message>
        <source>NBL_PROFILE=%1 без записи бота (%2)</source>
        <translation>NBL_PROFILE=%1 without a bot record (%2)</translation>
    </message>
    <message>
        <source>Окно бота «%1» не найдено, команда &quot;reload all&quot; не отправлена.</source>
        <translation>The window of the bot “%1” was not found, the command &quot;reload all&quot; was not sent.</translation>
    </message>
</context>
<context>
    <name>BotCommands</name>
    <message>
        <source>Нет профиля «%1»</source>
        <translation>There is no profile “%1”</translation>
    </message>
    <message>
        <source>%1:%2: значение заменено на ***</source>
        <translation>%1:%2: value replaced by ***</translation>
    </message>
    <message>
        <source>%1:%2: %3 без значения</source>
        <translation>%1:%2: %3 without its value</translation>
    </message>
    <message>
        <source>Использование: nbl -export ПРОФИЛЬ ВЫХОД(.zip)</source>
        <translation>Usage: nbl -export PROFILE OUT(.zip)</translation>
    </message>
    <message>
        <source>не экспортирован: %1</source>
        <translation>not exported: %1</translation>
    </message>
    <message>
        <source>Записано: %1</source>
        <translation>Written: %1</translation>
    </message>
</context>
<context>
    <name>BotConflicts</name>
    <message>
        <source>Конфликт: %1 и %2 — один аккаунт «%3» на «%4», тот же персонаж</source>
        <translation>Conflict: %1 and %2 — one account “%3” on “%4”, the same character</translation>
    </message>
    <message>
        <source>Конфликт: %1 и %2 — один аккаунт «%3» на «%4»</source>
        <translation>Conflict: %1 and %2 — one account “%3” on “%4”</translation>
    </message>
    <message>
        <source>Конфликт: %1 и %2 — один порт %3</source>
        <translation>Conflict: %1 and %2 — one port %3</translation>
    </message>
    <message>
        <source>Предупреждение: %1 и %2 — один bindIp %3</source>
        <translation>Warning: %1 and %2 — one bindIp %3</translation>
    </message>
    <message>
        <source>Предупреждение: %1 и %2 — одни файлы логов в %3</source>
        <translation>Warning: %1 and %2 — the same log files in %3</translation>
    </message>
</context>
<context>
    <name>BotExport</name>
    <message>
        <source>не удалось создать %1</source>
        <translation>could not create %1</translation>
    </message>
    <message>
        <source>%1 уже существует</source>
        <translation>%1 exists already</translation>
    </message>
    <message>
        <source>эта сборка не пишет zip: укажите папку</source>
        <translation>this build writes no zip: give a folder</translation>
    </message>
    <message>
        <source>Нет папки %1</source>
        <translation>There is no folder %1</translation>
    </message>
    <message>
        <source>%1: ссылка</source>
        <translation>%1: a link</translation>
    </message>
    <message>
        <source>%1: не текст (байт NUL)</source>
        <translation>%1: not text (a NUL byte)</translation>
    </message>
</context>
<context>
    <name>BotKeys</name>
    <message>
        <source>config.txt не прочитан: %1</source>
        <translation>config.txt not read: %1</translation>
    </message>
</context>
<context>
    <name>BotLaunch</name>
    <message>
        <source> Вставка NBL осталась в нём; она будет удалена при следующем запуске.</source>
        <translation> The NBL insertion stayed in it; it will be removed at the next start.</translation>
    </message>
    <message>
        <source>Нет папки учетной записи &quot;%1&quot;.</source>
        <translation>There is no account folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Бот не запущен: %1</source>
        <translation>The bot was not started: %1</translation>
    </message>
    <message>
        <source>Окно бота не появилось за %1 с. Запуск прерван.</source>
        <translation>The bot&apos;s window did not appear within %1 s. The start was stopped.</translation>
    </message>
    <message>
        <source>Бот не сменил заголовок своего окна за %1 с. Запуск прерван.</source>
        <translation>The bot did not change its window title within %1 s. The start was stopped.</translation>
    </message>
    <message>
        <source>Другой запуск бота не закончился за %1 с.</source>
        <translation>Another start of a bot did not end within %1 s.</translation>
    </message>
</context>
<context>
    <name>BotReading</name>
    <message>
        <source>!include %1: файл включает сам себя</source>
        <translation>!include %1: the file includes itself</translation>
    </message>
    <message>
        <source>!include %1: файл не найден</source>
        <translation>!include %1: file not found</translation>
    </message>
    <message>
        <source>!include без имени файла</source>
        <translation>!include without a file name</translation>
    </message>
    <message>
        <source>блок «%1» не закрыт до конца файла</source>
        <translation>block “%1” is not closed before the end of the file</translation>
    </message>
</context>
<context>
    <name>BotRecord</name>
    <message>
        <source>запись бота повреждена: %1</source>
        <translation>the bot record is damaged: %1</translation>
    </message>
    <message>
        <source>имя с «%1» нельзя запустить рядом с другими</source>
        <translation>a name with “%1” cannot be started beside others</translation>
    </message>
    <message>
        <source>папка логов не указана</source>
        <translation>no logs folder given</translation>
    </message>
    <message>
        <source>папка логов должна быть латиницей</source>
        <translation>the logs folder must be in Latin letters</translation>
    </message>
</context>
<context>
    <name>ChangeNotes</name>
    <message>
        <source>Файл изменён на диске после загрузки.</source>
        <translation>The file was changed on disk after loading.</translation>
    </message>
    <message>
        <source>Сохранение не изменит этот файл.</source>
        <translation>Saving will not change this file.</translation>
    </message>
    <message>
        <source>Файл будет создан.</source>
        <translation>The file will be created.</translation>
    </message>
    <message>
        <source>Файл в кодировке Windows-1251 будет записан в UTF-8.</source>
        <translation>The file in Windows-1251 encoding will be written as UTF-8.</translation>
    </message>
    <message>
        <source>без ваших правок: бот на Linux не читает Windows-1251, поэтому сохранение записывает файл в UTF-8 с тем же текстом.</source>
        <translation>not your edit: the bot on Linux cannot read Windows-1251, so saving writes the file as UTF-8 with the same text.</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Запуск: nbl -lint [ПАПКА]</source>
        <translation>Usage: nbl -lint [FOLDER]</translation>
    </message>
    <message>
        <source> | бот: %1</source>
        <translation> | bot: %1</translation>
    </message>
    <message>
        <source> | варианты: %1</source>
        <translation> | suggestions: %1</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>подсказка</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>Имена не проверены: база устарела</source>
        <translation>Names not checked: the database is out of date</translation>
    </message>
    <message>
        <source>Имена не проверены: нет базы Data/rodb.db</source>
        <translation>Names not checked: no database Data/rodb.db</translation>
    </message>
    <message>
        <source>Бот не знает скилл «%1»</source>
        <translation>The bot does not know the skill “%1”</translation>
    </message>
    <message>
        <source>Бот не знает предмет «%1»</source>
        <translation>The bot does not know the item “%1”</translation>
    </message>
    <message>
        <source>Бот не знает локацию «%1»</source>
        <translation>The bot does not know the map “%1”</translation>
    </message>
    <message>
        <source>Бот не знает статус «%1»</source>
        <translation>The bot does not know the status “%1”</translation>
    </message>
    <message>
        <source>%1. Возможно: %2</source>
        <translation>%1. Perhaps: %2</translation>
    </message>
    <message>
        <source>Неполный адрес NPC «%1»: бот ждёт «локация x y»</source>
        <translation>Incomplete NPC location “%1”: the bot expects “map x y”</translation>
    </message>
</context>
<context>
    <name>Completion</name>
    <message>
        <source>состояние</source>
        <extracomment>map
----------
location
----------
mapchange
----------
hp
----------
sp
----------
spirit
----------
weight
----------
cartweight
----------
zeny
----------
soldout
----------
status
----------
inventory
----------
storage
----------
cart
----------
shop
----------
base
----------
job
----------
class
----------
equipped
----------
var
----------
varvar
----------
hook
----------
save</extracomment>
        <translation>state</translation>
    </message>
    <message>
        <source> &lt;mapname: текст&gt;</source>
        <translation> &lt;mapname: text&gt;</translation>
    </message>
    <message>
        <source> [not] &lt;mapname: текст&gt; [&lt;x1&gt; &lt;y1&gt; [&lt;x2&gt; &lt;y2&gt;]] [, ...]: числа</source>
        <translation> [not] &lt;mapname: text&gt; [&lt;x1&gt; &lt;y1&gt; [&lt;x2&gt; &lt;y2&gt;]] [, ...]: numbers</translation>
    </message>
    <message>
        <source> (&lt;mapname: текст&gt;|any) [, ...]</source>
        <translation> (&lt;mapname: text&gt;|any) [, ...]</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;amount: число&gt;[%]</source>
        <translation> &lt;condition: sign&gt; &lt;amount: number&gt;[%]</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;amount: число&gt;</source>
        <translation> &lt;condition: sign&gt; &lt;amount: number&gt;</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;slots: число&gt;</source>
        <translation> &lt;condition: sign&gt; &lt;slots: number&gt;</translation>
    </message>
    <message>
        <source> [not] &lt;status: текст&gt; [, ...]</source>
        <translation> [not] &lt;status: text&gt; [, ...]</translation>
    </message>
    <message>
        <source> &quot;&lt;item: текст&gt;&quot; &lt;condition: знак&gt; &lt;amount: число&gt; [, ...]</source>
        <translation> &quot;&lt;item: text&gt;&quot; &lt;condition: sign&gt; &lt;amount: number&gt; [, ...]</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;level: число&gt;</source>
        <translation> &lt;condition: sign&gt; &lt;level: number&gt;</translation>
    </message>
    <message>
        <source> &lt;job: текст&gt;</source>
        <translation> &lt;job: text&gt;</translation>
    </message>
    <message>
        <source>воздействие</source>
        <extracomment>spell</extracomment>
        <translation>effect</translation>
    </message>
    <message>
        <source> &lt;spell: текст&gt; [, ...]</source>
        <translation> &lt;spell: text&gt; [, ...]</translation>
    </message>
    <message>
        <source>окружение</source>
        <extracomment>monster
----------
notMonster
----------
aggressives
----------
player</extracomment>
        <translation>surroundings</translation>
    </message>
    <message>
        <source> &lt;monstername: текст&gt; [, ...]</source>
        <translation> &lt;monstername: text&gt; [, ...]</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;number: число&gt;</source>
        <translation> &lt;condition: sign&gt; &lt;number: number&gt;</translation>
    </message>
    <message>
        <source> &quot;&lt;playername: текст&gt;&quot; [, &lt;distance: число&gt; ]</source>
        <translation> &quot;&lt;playername: text&gt;&quot; [, &lt;distance: number&gt; ]</translation>
    </message>
    <message>
        <source> [&lt;slot: число&gt;] (&lt;item: текст&gt;|none) [, ...]</source>
        <translation> [&lt;slot: number&gt;] (&lt;item: text&gt;|none) [, ...]</translation>
    </message>
    <message>
        <source> &lt;variable: переменная&gt; (unset|&lt;condition: знак&gt; &lt;value: переменная&gt;)</source>
        <translation> &lt;variable: variable&gt; (unset|&lt;condition: sign&gt; &lt;value: variable&gt;)</translation>
    </message>
    <message>
        <source> &lt;nested variable: переменная&gt; (unset|&lt;condition: знак&gt; &lt;value: переменная&gt;)</source>
        <translation> &lt;nested variable: variable&gt; (unset|&lt;condition: sign&gt; &lt;value: variable&gt;)</translation>
    </message>
    <message>
        <source>сообщение</source>
        <extracomment>console
----------
pm
----------
pubm
----------
party
----------
guild</extracomment>
        <translation>message</translation>
    </message>
    <message>
        <source> (&quot;&lt;text: текст&gt;&quot;|/&lt;regexp: Рег.выражение&gt;/[i])</source>
        <translation> (&quot;&lt;text: text&gt;&quot;|/&lt;regexp: regular expression&gt;/[i])</translation>
    </message>
    <message>
        <source> (&quot;&lt;text: текст&gt;&quot;|/&lt;regexp: Рег.выражение&gt;/[i]) [, &lt;player: текст&gt;]</source>
        <translation> (&quot;&lt;text: text&gt;&quot;|/&lt;regexp: regular expression&gt;/[i]) [, &lt;player: text&gt;]</translation>
    </message>
    <message>
        <source> (&quot;&lt;text: текст&gt;&quot;|/&lt;regexp: Рег.выражение&gt;/[i]) [, &lt;distance: число&gt;]</source>
        <translation> (&quot;&lt;text: text&gt;&quot;|/&lt;regexp: regular expression&gt;/[i]) [, &lt;distance: number&gt;]</translation>
    </message>
    <message>
        <source> &lt;hookname: имя&gt;</source>
        <translation> &lt;hookname: name&gt;</translation>
    </message>
    <message>
        <source> &lt;hash key: переменная&gt;</source>
        <translation> &lt;hash key: variable&gt;</translation>
    </message>
    <message>
        <source>параметр</source>
        <extracomment>run-once
----------
overrideAI
----------
delay
----------
timeout
----------
priority
----------
exclusive</extracomment>
        <translation>parameter</translation>
    </message>
    <message>
        <source> &lt;n: секунды&gt;</source>
        <translation> &lt;n: seconds&gt;</translation>
    </message>
    <message>
        <source>конфигурация</source>
        <extracomment>macro_delay
----------
orphan</extracomment>
        <translation>configuration</translation>
    </message>
    <message>
        <source> &lt;num: число&gt;</source>
        <translation> &lt;num: number&gt;</translation>
    </message>
    <message>
        <source>процедура</source>
        <extracomment>set
----------
call
----------
do
----------
log
----------
pause
----------
release
----------
lock
----------
stop
----------
goto</extracomment>
        <translation>procedure</translation>
    </message>
    <message>
        <source> &lt;variable: переменная&gt; &lt;value: значение&gt;</source>
        <translation> &lt;variable: variable&gt; &lt;value: value&gt;</translation>
    </message>
    <message>
        <source> &lt;name: имя&gt;</source>
        <translation> &lt;name: name&gt;</translation>
    </message>
    <message>
        <source> &lt;method: параметр&gt;</source>
        <translation> &lt;method: parameter&gt;</translation>
    </message>
    <message>
        <source> &lt;command: консольная комманда&gt;</source>
        <translation> &lt;command: console command&gt;</translation>
    </message>
    <message>
        <source> &lt;text: текст&gt;</source>
        <translation> &lt;text: text&gt;</translation>
    </message>
    <message>
        <source> &lt;name: имя macro&gt; &lt;n: cекунды&gt;</source>
        <translation> &lt;name: macro name&gt; &lt;n: seconds&gt;</translation>
    </message>
    <message>
        <source> &lt;name: имя automacro&gt; | all&gt;</source>
        <translation> &lt;name: automacro name&gt; | all&gt;</translation>
    </message>
    <message>
        <source> &lt;name: имя automacro&gt;</source>
        <translation> &lt;name: automacro name&gt;</translation>
    </message>
    <message>
        <source> &lt;option: параметр&gt; &lt;value: значение&gt;</source>
        <translation> &lt;option: parameter&gt; &lt;value: value&gt;</translation>
    </message>
    <message>
        <source> &lt;label: метка&gt;</source>
        <translation> &lt;label: label&gt;</translation>
    </message>
    <message>
        <source>функция</source>
        <extracomment>@npc
----------
@inventory
----------
@Inventory
----------
@cart
----------
@Cart
----------
@storage
----------
@Storage
----------
@player
----------
@vender
----------
@store
----------
@random
----------
@rand
----------
@invamount
----------
@cartamount
----------
@shopamount
----------
@storamount
----------
@eval
----------
@arg
----------
@config
----------
@monster
----------
@venderitem
----------
@venderprice
----------
@venderamount
----------
@listitem
----------
@listlenght
----------
@nick</extracomment>
        <translation>function</translation>
    </message>
    <message>
        <source> (&lt;x: число&gt; &lt;y: число&gt;): ID</source>
        <translation> (&lt;x: number&gt; &lt;y: number&gt;): ID</translation>
    </message>
    <message>
        <source> (&lt;item: текст&gt;)\style{-B}: ID</source>
        <translation> (&lt;item: text&gt;)\style{-B}: ID</translation>
    </message>
    <message>
        <source> (&lt;name: текст&gt;)\style{-B}: ID</source>
        <translation> (&lt;name: text&gt;)\style{-B}: ID</translation>
    </message>
    <message>
        <source> (&quot;&lt;argument1: текст&gt;&quot;[, &quot;&lt;argument2: текст&gt;&quot;[, ...]])\style{-B}: argumentX</source>
        <translation> (&quot;&lt;argument1: text&gt;&quot;[, &quot;&lt;argument2: text&gt;&quot;[, ...]])\style{-B}: argumentX</translation>
    </message>
    <message>
        <source> (&lt;n: число&gt;, &lt;m: число&gt;)\style{-B}: число</source>
        <translation> (&lt;n: number&gt;, &lt;m: number&gt;)\style{-B}: number</translation>
    </message>
    <message>
        <source> (&lt;item: текст&gt;)\style{-B}: кол-во</source>
        <translation> (&lt;item: text&gt;)\style{-B}: amount</translation>
    </message>
    <message>
        <source> (&lt;argument: текст&gt;)\style{-B}: число</source>
        <translation> (&lt;argument: text&gt;)\style{-B}: number</translation>
    </message>
    <message>
        <source> (&quot;&lt;argument: текст&gt;&quot;, &lt;n: число&gt;)\style{-B}: символ</source>
        <translation> (&quot;&lt;argument: text&gt;&quot;, &lt;n: number&gt;)\style{-B}: character</translation>
    </message>
    <message>
        <source> (&lt;variable: параметр конфигурации&gt;)\style{-B}:</source>
        <translation> (&lt;variable: config option&gt;)\style{-B}:</translation>
    </message>
    <message>
        <source> (&lt;name: текст&gt;): ID</source>
        <translation> (&lt;name: text&gt;): ID</translation>
    </message>
    <message>
        <source> (&lt;item: текст&gt;): ID</source>
        <translation> (&lt;item: text&gt;): ID</translation>
    </message>
    <message>
        <source> (&lt;item: число&gt;): цена</source>
        <translation> (&lt;item: number&gt;): price</translation>
    </message>
    <message>
        <source> (&lt;item: число&gt;): кол-во</source>
        <translation> (&lt;item: number&gt;): amount</translation>
    </message>
    <message>
        <source> (&lt;n: число&gt;, &lt;list: текст&gt;): текст</source>
        <translation> (&lt;n: number&gt;, &lt;list: text&gt;): text</translation>
    </message>
    <message>
        <source> (&lt;list: текст&gt;): кол-во</source>
        <translation> (&lt;list: text&gt;): amount</translation>
    </message>
    <message>
        <source> (&lt;text: текст&gt;): текст для Рег.выражения</source>
        <translation> (&lt;text: text&gt;): text for a regular expression</translation>
    </message>
    <message>
        <source>константа</source>
        <extracomment>$.map
----------
$.pos
----------
$.time
----------
$.datetime
----------
$.hour
----------
$.minute
----------
$.second
----------
$.hp
----------
$.sp
----------
$.lvl
----------
$.joblvl
----------
$.spirits
----------
$.zeny
----------
$.weight
----------
$.maxweight
----------
$.status
----------
$.lastLogMsg
----------
$.lastpub
----------
$.lastpubMsg
----------
$.lastpm
----------
$.lastpmMsg
----------
$.lastguild
----------
$.lastguildMsg
----------
$.lastparty
----------
$.lastpartyMsg
----------
$.lastsys
----------
$.lastsysMsg
----------
$.lastMonster
----------
$.lastMonsterPos
----------
$.lastMonsterDist
----------
$.lastMonsterID
----------
$.lastMonsterBinID
----------
$.lastMonsterCount
----------
$.lastPlayerName
----------
$.lastPlayerPos
----------
$.lastPlayerLevel
----------
$.lastPlayerJob
----------
$.lastPlayerAccountId
----------
$.lastPlayerBinId
----------
$.lastPlayerID
----------
$.lastGuildName
----------
$.lastGuildNameBinID
----------
$.lastGuildNameBinIDDist
----------
$.lastGuildNameBinIDName
----------
$.lastGuildNameBinIDJobName
----------
$.caster
----------
$.casterName
----------
$.casterID
----------
$.casterPos
----------
$.casterSkill
----------
$.casterTarget
----------
$.casterTargetName
----------
$.casterDist
----------
$.areaName
----------
$.areaActor
----------
$.areaSourceName
----------
$.areaSourceID
----------
$.areaPos
----------
$.areaDist
----------
$.lastMatchN
----------
$.paramN
----------
$.caller
----------
$.hooksaveN</extracomment>
        <translation>constant</translation>
    </message>
    <message>
        <source> :число</source>
        <translation> :number</translation>
    </message>
    <message>
        <source> :текст</source>
        <translation> :text</translation>
    </message>
    <message>
        <source> :текст (ник игрока)</source>
        <translation> :text (player name)</translation>
    </message>
    <message>
        <source> :текст из сработавшего automacro</source>
        <translation> :text from the automacro that fired</translation>
    </message>
    <message>
        <source> :текст из automacro (&quot;123 234 prontera&quot;)</source>
        <translation> :text from automacro (&quot;123 234 prontera&quot;)</translation>
    </message>
    <message>
        <source> :число из automacro (расстояние)</source>
        <translation> :number from automacro (distance)</translation>
    </message>
    <message>
        <source> :число из automacro (ID)</source>
        <translation> :number from automacro (ID)</translation>
    </message>
    <message>
        <source> :число из automacro (ID вида монстра)</source>
        <translation> :number from automacro (monster type ID)</translation>
    </message>
    <message>
        <source> :число из automacro (кол-во рядом)</source>
        <translation> :number from automacro (how many nearby)</translation>
    </message>
    <message>
        <source> :текст из automacro (ник игрока)</source>
        <translation> :text from automacro (player name)</translation>
    </message>
    <message>
        <source> :число из automacro</source>
        <translation> :number from automacro</translation>
    </message>
    <message>
        <source> :текст из automacro (профессия)</source>
        <translation> :text from automacro (job)</translation>
    </message>
    <message>
        <source> :число из automacro (ID аккаунта)</source>
        <translation> :number from automacro (account ID)</translation>
    </message>
    <message>
        <source> :текст из automacro (гильдия)</source>
        <translation> :text from automacro (guild)</translation>
    </message>
    <message>
        <source> :число из automacro (ID игрока)</source>
        <translation> :number from automacro (player ID)</translation>
    </message>
    <message>
        <source> :текст из automacro (monster|player)</source>
        <translation> :text from automacro (monster|player)</translation>
    </message>
    <message>
        <source> :текст из automacro (имя)</source>
        <translation> :text from automacro (name)</translation>
    </message>
    <message>
        <source> :текст из automacro (&quot;123 234&quot;)</source>
        <translation> :text from automacro (&quot;123 234&quot;)</translation>
    </message>
    <message>
        <source> :текст из automacro (умение)</source>
        <translation> :text from automacro (skill)</translation>
    </message>
    <message>
        <source> :текст из automacro (ник цели)</source>
        <translation> :text from automacro (target name)</translation>
    </message>
    <message>
        <source> :текст из automacro (тип источника)</source>
        <translation> :text from automacro (source type)</translation>
    </message>
    <message>
        <source> :текст предыдущиее совпадение с Рег.выражением</source>
        <translation> :text of the previous regular expression match</translation>
    </message>
    <message>
        <source> :текст имя automacro</source>
        <translation> :text automacro name</translation>
    </message>
</context>
<context>
    <name>ConfigDocument</name>
    <message>
        <source>Сохранено в %1</source>
        <translation>Saved at %1</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (no changes)</translation>
    </message>
    <message>
        <source>; добавлены в конец config.txt: %1</source>
        <translation>; added at the end of config.txt: %1</translation>
    </message>
    <message>
        <source>; %1 переведён из Windows-1251 в UTF-8</source>
        <translation>; %1 converted from Windows-1251 to UTF-8</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>; не записаны (бот читает их из !include): %1</source>
        <translation>; not written (the bot reads them from !include): %1</translation>
    </message>
    <message>
        <source>; не добавлены (config.txt кончается внутри блока или комментария): %1</source>
        <translation>; not added (config.txt ends inside a block or comment): %1</translation>
    </message>
    <message>
        <source>Эти блоки показаны только для чтения и не сохраняются.</source>
        <translation>These blocks are shown read-only and are not saved.</translation>
    </message>
</context>
<context>
    <name>ConfigFields</name>
    <message>
        <source>Блок не добавлен: в config.txt нет места для таких блоков, и сохранение не записало бы его.
%1</source>
        <translation>Block not added: config.txt has no place for such blocks, and a save would not write it.
%1</translation>
    </message>
    <message>
        <source>Место не записано: сохранение не записало бы это поле.
%1</source>
        <translation>Place not written: a save would not write this field.
%1</translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Копирование файлов...</source>
        <translation>Copying files...</translation>
    </message>
</context>
<context>
    <name>Dataset</name>
    <message>
        <source>Нет соединения с базой данных.</source>
        <translation>No connection to the database.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Серверы tables/servers.txt (nbl -import --server ИМЯ):</source>
        <translation>Servers of tables/servers.txt (nbl -import --server NAME):</translation>
    </message>
</context>
<context>
    <name>EventMacroLint</name>
    <message>
        <source>число (можно дробное)</source>
        <translation>a number (decimals allowed)</translation>
    </message>
    <message>
        <source>terminate, terminate_last_call, reregister или reregister_safe</source>
        <translation>terminate, terminate_last_call, reregister or reregister_safe</translation>
    </message>
    <message>
        <source>auto, manual или off (можно несколько через запятую)</source>
        <translation>auto, manual or off (several separated by commas)</translation>
    </message>
    <message>
        <source>AI_start, AI_pre, AI_middle или AI_post</source>
        <translation>AI_start, AI_pre, AI_middle or AI_post</translation>
    </message>
    <message>
        <source>У «%1» нет закрывающей «}»: бот прервёт загрузку</source>
        <translation>“%1” has no closing “}”: the bot stops loading</translation>
    </message>
    <message>
        <source>В automacro нет условий: eventMacro его пропустит</source>
        <translation>The automacro has no conditions: eventMacro skips it</translation>
    </message>
    <message>
        <source>Пробел в имени «%1»: eventMacro пропустит блок</source>
        <translation>A blank in the name “%1”: eventMacro skips the block</translation>
    </message>
    <message>
        <source>«%1» уже в строке %2: eventMacro не загрузит ни один из них</source>
        <translation>“%1” is already in line %2: eventMacro loads neither</translation>
    </message>
    <message>
        <source>«%1» уже в строке %2: eventMacro пропустит automacro</source>
        <translation>“%1” is already in line %2: eventMacro skips the automacro</translation>
    </message>
    <message>
        <source>Синтаксис плагина macro, а файл читает eventMacro</source>
        <translation>Macro plugin syntax, but eventMacro reads the file</translation>
    </message>
    <message>
        <source>«%1» и «%2» — события: в automacro может быть только одно</source>
        <translation>“%1” and “%2” are both events: an automacro may have only one</translation>
    </message>
    <message>
        <source>Метки «:%1» нет в этом macro</source>
        <translation>No label “:%1” in this macro</translation>
    </message>
    <message>
        <source>«%1» только для чтения</source>
        <translation>“%1” is read-only</translation>
    </message>
    <message>
        <source>Файл «%1» не в UTF-8 (строка %2): бот прервёт загрузку</source>
        <translation>File “%1” is not UTF-8 (line %2): the bot stops loading</translation>
    </message>
    <message>
        <source>Нужен пробел после «%1» и перед «{»: иначе бот не найдёт конец блока</source>
        <translation>A blank is needed after “%1” and before “{”: otherwise the bot will not find the end of the block</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>%1: нет такой папки</source>
        <translation>%1: no such folder</translation>
    </message>
    <message>
        <source>%1: папка не копируется в саму себя</source>
        <translation>%1: a folder is not copied into itself</translation>
    </message>
    <message>
        <source>Не удалось скопировать папку &quot;%1&quot; в &quot;%2&quot;.</source>
        <translation>Could not copy the folder &quot;%1&quot; to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Не удалось заменить папку &quot;%1&quot;.</source>
        <translation>Could not replace the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не удалось заменить папку &quot;%1&quot; и вернуть её на место: её содержимое сохранено в &quot;%2&quot;.</source>
        <translation>Could not replace the folder &quot;%1&quot; nor put it back: its contents were kept in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Недопустимое имя учетной записи: &quot;%1&quot;. Имя должно быть одним именем папки (не пустым, не &quot;.&quot; и не &quot;..&quot;, без символов / и \ и без управляющих символов).</source>
        <translation>Invalid account name: &quot;%1&quot;. The name must be a single folder name (not empty, not &quot;.&quot; or &quot;..&quot;, without the characters / and \ and without control characters).</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Какой-то глюк в программе.</source>
        <translation>Some glitch in the program.</translation>
    </message>
    <message>
        <source>Окно бота не найдено, команда &quot;reload all&quot; не отправлена. Перезагрузите настройки в боте вручную.</source>
        <translation>The bot&apos;s window was not found, the command &quot;reload all&quot; was not sent. Reload the settings in the bot by hand.</translation>
    </message>
    <message>
        <source>Бот запущен от имени администратора, а NBL — нет: Windows не пропускает к боту нажатия клавиш и щелчки. Запустите бота и NBL с одинаковыми правами. Команда &quot;reload all&quot; не отправлена.</source>
        <translation>The bot runs as administrator and NBL does not: Windows lets no key presses or clicks through to the bot. Start the bot and NBL with the same rights. The command &quot;reload all&quot; was not sent.</translation>
    </message>
    <message>
        <source>Windows не дала вывести окно бота на передний план, команда &quot;reload all&quot; не отправлена. Перезагрузите настройки в боте вручную.</source>
        <translation>Windows did not let the bot&apos;s window come to the front, the command &quot;reload all&quot; was not sent. Reload the settings in the bot by hand.</translation>
    </message>
    <message>
        <source>Другой конфигуратор вводит команду в окно бота, команда &quot;reload all&quot; не отправлена. Перезагрузите настройки в боте вручную.</source>
        <translation>Another configurator is typing into a bot window, the command &quot;reload all&quot; was not sent. Reload the settings in the bot by hand.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>покупатьАвтоматически НАИМЕНОВАНИЕ {</source>
        <extracomment>buyAuto</extracomment>
        <translation>buyAutomatically NAME {</translation>
    </message>
    <message>
        <source>положение продавца (alberta 10 100, prt_in 5 1, ..)</source>
        <extracomment>npc</extracomment>
        <translation>seller position (alberta 10 100, prt_in 5 1, ..)</translation>
    </message>
    <message>
        <source>... ???</source>
        <extracomment>standpoint</extracomment>
        <translation>... ???</translation>
    </message>
    <message>
        <source>расстояние до НПЦ (1, 10, ..)</source>
        <extracomment>distance</extracomment>
        <translation>distance to the NPC (1, 10, ..)</translation>
    </message>
    <message>
        <source>приобрести минимальное кол-во = (2 - 1000 ...)</source>
        <extracomment>minAmount</extracomment>
        <translation>buy minimum amount = (2 - 1000 ...)</translation>
    </message>
    <message>
        <source>приобрести максимальное кол-во = (2 - 1000 ...)</source>
        <extracomment>maxAmount</extracomment>
        <translation>buy maximum amount = (2 - 1000 ...)</translation>
    </message>
    <message>
        <source>достатьИзКафры Наименование {</source>
        <extracomment>getAuto</extracomment>
        <translation>getFromKafra Name {</translation>
    </message>
    <message>
        <source>достать минимальное кол-во (1..1000...)</source>
        <extracomment>minAmount</extracomment>
        <translation>get minimum amount (1..1000...)</translation>
    </message>
    <message>
        <source>достать максимальное кол-во (1..1000...)</source>
        <extracomment>maxAmount</extracomment>
        <translation>get maximum amount (1..1000...)</translation>
    </message>
    <message>
        <source>...???</source>
        <extracomment>passive</extracomment>
        <translation>...???</translation>
    </message>
</context>
<context>
    <name>Hooks</name>
    <message>
        <source>В src/Commands.pm не найдена таблица команд бота (&quot;%handlers = (&quot; или &quot;register(&quot;), поэтому команда nbl не добавлена.</source>
        <translation>The bot&apos;s command table (&quot;%handlers = (&quot; or &quot;register(&quot;) was not found in src/Commands.pm, so the nbl command was not added.</translation>
    </message>
    <message>
        <source>меню NBL (нет строки &quot;# Help menu&quot; или &quot;}&quot; после неё)</source>
        <translation>the NBL menu (no line &quot;# Help menu&quot; or no &quot;}&quot; after it)</translation>
    </message>
    <message>
        <source>кнопка RAll (нет строки &quot;$infoPanel-&gt;SetSizerAndFit($hsizer);&quot;)</source>
        <translation>the RAll button (no line &quot;$infoPanel-&gt;SetSizerAndFit($hsizer);&quot;)</translation>
    </message>
    <message>
        <source>В src/Interface/Wx.pm не добавлено: %1.</source>
        <translation>Not added to src/Interface/Wx.pm: %1.</translation>
    </message>
    <message>
        <source>В src/Commands.pm нет строки &quot;sub initHandlers {&quot;: окна ботов не будут подписаны именами учетных записей.</source>
        <translation>src/Commands.pm has no line &quot;sub initHandlers {&quot;: the bots&apos; windows will not be titled with their profile names.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>%1 не читается: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 не в UTF-8: прочитан как Windows-1251.</source>
        <translation>%1 is not UTF-8: read as Windows-1251.</translation>
    </message>
    <message>
        <source>Справочная база: %1</source>
        <translation>Reference database: %1</translation>
    </message>
    <message>
        <source>сервер (master) не указан</source>
        <translation>no server (master) given</translation>
    </message>
    <message>
        <source>сервер «%1»</source>
        <translation>server &quot;%1&quot;</translation>
    </message>
    <message>
        <source>: нет tables/servers.txt, взяты только таблицы из tables</source>
        <translation>: no tables/servers.txt, only the tables in tables were used</translation>
    </message>
    <message>
        <source>: в tables/servers.txt нет такого раздела, взяты только таблицы из tables</source>
        <translation>: tables/servers.txt has no such section, only the tables in tables were used</translation>
    </message>
    <message>
        <source>: взяты только таблицы из tables</source>
        <translation>: only the tables in tables were used</translation>
    </message>
    <message>
        <source>Папки таблиц: %1</source>
        <translation>Table folders: %1</translation>
    </message>
    <message>
        <source>Вещей: %1; скиллов: %2; профессий: %3 (их скиллов: %4)</source>
        <translation>Items: %1; skills: %2; jobs: %3 (their skills: %4)</translation>
    </message>
    <message>
        <source>Торговцы: мест %1, предложений %2, цен %3</source>
        <translation>Traders: places %1, offers %2, prices %3</translation>
    </message>
    <message>
        <source>Пропущено предложений вещей без названия: %1</source>
        <translation>Offers of items without a name skipped: %1</translation>
    </message>
    <message>
        <source>Пропущено в npc_shops.txt (как их пропускает бот): строк %1, записей %2</source>
        <translation>Skipped in npc_shops.txt (as the bot skips them): lines %1, entries %2</translation>
    </message>
    <message>
        <source>Нет файлов: %1</source>
        <translation>Missing files: %1</translation>
    </message>
    <message>
        <source>Внимание: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>После %1 нужно значение.</source>
        <translation>%1 needs a value after it.</translation>
    </message>
    <message>
        <source>Непонятный аргумент: %1
Использование: nbl -import [ПАПКА] [--server ИМЯ] [--out ФАЙЛ]</source>
        <translation>Unknown argument: %1
Usage: nbl -import [FOLDER] [--server NAME] [--out FILE]</translation>
    </message>
    <message>
        <source>Импорт прерван: база не изменена.</source>
        <translation>Import cancelled: the database is unchanged.</translation>
    </message>
    <message>
        <source>Папки %1 нет.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Чтение таблиц</source>
        <translation>Reading the tables</translation>
    </message>
    <message>
        <source>Файл %1 не найден ни в одной папке таблиц (%2) для сервера %3. Справочная база не изменена.</source>
        <translation>The file %1 is in none of the table folders (%2) for the server %3. The reference database is unchanged.</translation>
    </message>
    <message>
        <source>(master не указан)</source>
        <translation>(no master given)</translation>
    </message>
    <message>
        <source>
Сервер не выбран: %1.</source>
        <translation>
No server chosen: %1.</translation>
    </message>
    <message>
        <source>Разбор таблиц</source>
        <translation>Parsing the tables</translation>
    </message>
    <message>
        <source>Запись базы</source>
        <translation>Writing the database</translation>
    </message>
    <message>
        <source>Папку %1 нельзя создать: справочная база не записана.</source>
        <translation>The folder %1 cannot be created: the reference database was not written.</translation>
    </message>
    <message>
        <source>В папку %1 нельзя писать (%2): справочная база не изменена.</source>
        <translation>The folder %1 cannot be written to (%2): the reference database is unchanged.</translation>
    </message>
    <message>
        <source>Скиллы и профессии</source>
        <translation>Skills and jobs</translation>
    </message>
    <message>
        <source>Торговцы</source>
        <translation>Traders</translation>
    </message>
    <message>
        <source>Индексы</source>
        <translation>Indexes</translation>
    </message>
    <message>
        <source>Импорт прерван: справочная база не изменена.</source>
        <translation>Import cancelled: the reference database is unchanged.</translation>
    </message>
    <message>
        <source>Справочная база не записана: %1</source>
        <translation>The reference database was not written: %1</translation>
    </message>
    <message>
        <source>Справочная база не записана в %1: %2</source>
        <translation>The reference database was not written to %1: %2</translation>
    </message>
    <message>
        <source>Выбор сервера не запомнен: %1</source>
        <translation>The server choice was not remembered: %1</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>ItemControlTable</name>
    <message>
        <source>Название вещи</source>
        <translation>Item name</translation>
    </message>
    <message>
        <source>Оставить(кол-во)</source>
        <translation>Keep(amount)</translation>
    </message>
    <message>
        <source>Остальное</source>
        <translation>The rest</translation>
    </message>
    <message>
        <source>Название по базе</source>
        <translation>Name in database</translation>
    </message>
</context>
<context>
    <name>ItemsControl</name>
    <message>
        <source>В Кафру</source>
        <extracomment>0: &quot; 1 0&quot;, to storage</extracomment>
        <translation>To storage</translation>
    </message>
    <message>
        <source>В Кафру и из телеги</source>
        <extracomment>1: &quot; 2 0&quot;, to storage and from the cart</extracomment>
        <translation>Storage and from cart</translation>
    </message>
    <message>
        <source>Продать</source>
        <extracomment>2: &quot; 0 1&quot;, sell</extracomment>
        <translation>Sell</translation>
    </message>
    <message>
        <source>В телегу</source>
        <extracomment>3: &quot; 0 0 1&quot;, into the cart</extracomment>
        <translation>Into cart</translation>
    </message>
    <message>
        <source>Из телеги</source>
        <extracomment>4: &quot; 0 0 0 1&quot;, from the cart</extracomment>
        <translation>From cart</translation>
    </message>
    <message>
        <source>Название не может содержать табуляцию или знак #.</source>
        <translation>A name cannot hold a tab or a # sign.</translation>
    </message>
    <message>
        <source>Название не может начинаться или заканчиваться пробелом.</source>
        <translation>A name cannot begin or end with a blank.</translation>
    </message>
    <message>
        <source>Название не может содержать управляющие символы.</source>
        <translation>A name cannot hold control characters.</translation>
    </message>
    <message>
        <source>Название не может заканчиваться цифрой: бот прочтёт её как количество.</source>
        <translation>A name cannot end with a digit: the bot would read it as the amount.</translation>
    </message>
    <message>
        <source>Бот прочтёт это название как «%1».</source>
        <translation>The bot would read this name as &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Не удалось сохранить выбор языка: %1</source>
        <translation>Could not save the language choice: %1</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As in the system</translation>
    </message>
</context>
<context>
    <name>MacroLint</name>
    <message>
        <source>macro «%1» не найден</source>
        <translation>macro “%1” not found</translation>
    </message>
    <message>
        <source>Метки «%1» нет в macro «%2»</source>
        <translation>Macro “%2” has no label “%1”</translation>
    </message>
    <message>
        <source>Нет «while … as %1»</source>
        <translation>No “while … as %1”</translation>
    </message>
    <message>
        <source>Цикл: «while (…) as МЕТКА» … «end МЕТКА»</source>
        <translation>A loop: “while (…) as LABEL” … “end LABEL”</translation>
    </message>
    <message>
        <source>automacro «%1» не найден</source>
        <translation>automacro “%1” not found</translation>
    </message>
    <message>
        <source>&amp;&amp; и || вместе — только в скобках</source>
        <translation>&amp;&amp; and || together only in brackets</translation>
    </message>
    <message>
        <source>После if бот выполнит только goto, call, stop или «{»</source>
        <translation>After if the bot runs only goto, call, stop or “{”</translation>
    </message>
    <message>
        <source>Неизвестная команда «%1»</source>
        <translation>Unknown command “%1”</translation>
    </message>
    <message>
        <source>Пишите «$имя = значение»</source>
        <translation>Write “$name = value”</translation>
    </message>
    <message>
        <source>Вместо «do macro %1» — «call %1»</source>
        <translation>Instead of “do macro %1”: “call %1”</translation>
    </message>
    <message>
        <source>set: macro_delay, repeat, overrideAI, exclusive, orphan</source>
        <translation>set: macro_delay, repeat, overrideAI, exclusive, orphan</translation>
    </message>
    <message>
        <source>0 или 1</source>
        <translation>0 or 1</translation>
    </message>
    <message>
        <source>число</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>terminate, reregister или reregister_safe</source>
        <translation>terminate, reregister or reregister_safe</translation>
    </message>
    <message>
        <source>«{» — в конце строки заголовка</source>
        <translation>“{” belongs at the end of the header line</translation>
    </message>
    <message>
        <source>Блок «%1» бот пропустит</source>
        <translation>The bot skips the block “%1”</translation>
    </message>
    <message>
        <source>«%1» без открытого if: строка пропущена</source>
        <translation>“%1” without an open if: the line is skipped</translation>
    </message>
    <message>
        <source>У automacro нет call</source>
        <translation>The automacro has no call</translation>
    </message>
    <message>
        <source>У «%1» нет значения</source>
        <translation>“%1” has no value</translation>
    </message>
    <message>
        <source>«%1»: ожидается %2</source>
        <translation>“%1”: %2 expected</translation>
    </message>
    <message>
        <source>Синтаксис eventMacro, а файл читает плагин macro</source>
        <translation>eventMacro syntax, but the macro plugin reads the file</translation>
    </message>
    <message>
        <source>Неизвестное условие automacro «%1»</source>
        <translation>Unknown automacro condition “%1”</translation>
    </message>
    <message>
        <source>Файл «%1» не найден: бот прервёт загрузку</source>
        <translation>File “%1” not found: the bot stops loading</translation>
    </message>
    <message>
        <source>Файл «%1» включает сам себя: бот прервёт загрузку</source>
        <translation>File “%1” includes itself: the bot stops loading</translation>
    </message>
    <message>
        <source>В файле «%1» блок не закрыт: бот прервёт загрузку</source>
        <translation>A block in “%1” is not closed: the bot stops loading</translation>
    </message>
    <message>
        <source>Пробел в имени: call возьмёт «%1»</source>
        <translation>A blank in the name: call takes “%1”</translation>
    </message>
    <message>
        <source>«%1» уже в строке %2: останется последний (automacro: условия сольются)</source>
        <translation>“%1” is already in line %2: the last one stays (automacro: the conditions merge)</translation>
    </message>
    <message>
        <source>Строка вне блоков: бот её пропустит — блок закрыт в строке %1</source>
        <translation>A line outside blocks: the bot skips it (a block closed in line %1)</translation>
    </message>
    <message>
        <source>Строка вне блоков: бот её пропустит</source>
        <translation>A line outside blocks: the bot skips it</translation>
    </message>
    <message>
        <source>Блок «%1» не закрыт: после запуска бота automacro не сработают</source>
        <translation>Block “%1” is not closed: once the bot starts, no automacro works</translation>
    </message>
    <message>
        <source>Вместо «do macro %1» — «%2»</source>
        <translation>Instead of “do macro %1”: “%2”</translation>
    </message>
    <message>
        <source>«%1» внутри macro не работает</source>
        <translation>“%1” does not work inside a macro</translation>
    </message>
    <message>
        <source>Вместо «do macro %1» — «$имя = значение»</source>
        <translation>Instead of “do macro %1”: “$name = value”</translation>
    </message>
    <message>
        <source>«do eval» — только отдельной строкой, без «;»</source>
        <translation>“do eval” only on a line of its own, without “;”</translation>
    </message>
    <message>
        <source>«имя значение»</source>
        <translation>“name value”</translation>
    </message>
    <message>
        <source>«&quot;текст&quot;» или «/шаблон/»</source>
        <translation>“&quot;text&quot;” or “/pattern/”</translation>
    </message>
    <message>
        <source>«имя условие значение»</source>
        <translation>“name condition value”</translation>
    </message>
    <message>
        <source>«&quot;имя предмета&quot; &lt; число»</source>
        <translation>“&quot;item name&quot; &lt; number”</translation>
    </message>
    <message>
        <source>сравнение, например «&lt; 50%»</source>
        <translation>a comparison such as “&lt; 50%”</translation>
    </message>
    <message>
        <source>сравнение, например «&gt;= 08:30»</source>
        <translation>a comparison such as “&gt;= 08:30”</translation>
    </message>
    <message>
        <source>сравнение, например «&gt;= 10»</source>
        <translation>a comparison such as “&gt;= 10”</translation>
    </message>
    <message>
        <source>«%1» — только отдельной строкой, без «;»</source>
        <translation>“%1” only on a line of its own, without “;”</translation>
    </message>
    <message>
        <source>карта или «$переменная»</source>
        <translation>a map or “$variable”</translation>
    </message>
    <message>
        <source>профессия или «$переменная»</source>
        <translation>a job class or “$variable”</translation>
    </message>
</context>
<context>
    <name>NblIni</name>
    <message>
        <source>Папку %1 нельзя создать.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
</context>
<context>
    <name>OptionBinding</name>
    <message>
        <source>Этого параметра нет в config.txt: если его изменить, строка добавится в конец файла</source>
        <translation>This option is not in config.txt: if you change it, a line is added at the end of the file</translation>
    </message>
    <message>
        <source>Бот читает этот параметр из файла «%1» (!include); NBL этот файл не меняет</source>
        <translation>The bot reads this option from the file “%1” (!include); NBL does not change that file</translation>
    </message>
    <message>
        <source>Значение &quot;%1&quot; в config.txt не распознано; при сохранении строка не меняется</source>
        <translation>The value &quot;%1&quot; in config.txt is not understood; a save leaves the line as it is</translation>
    </message>
</context>
<context>
    <name>OptionPages</name>
    <message>
        <source>Атака</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Атаковать:</source>
        <translation>Attack:</translation>
    </message>
    <message>
        <source>Не атаковать</source>
        <translation>Do not attack</translation>
    </message>
    <message>
        <source>Только агрессоров</source>
        <translation>Aggressors only</translation>
    </message>
    <message>
        <source>Всех монстров</source>
        <translation>All monsters</translation>
    </message>
    <message>
        <source>Атаковать только на Стат карте</source>
        <translation>Attack only on the lock map</translation>
    </message>
    <message>
        <source>Атаковать монстров, подбирающих ваш лут</source>
        <translation>Attack monsters that pick up your loot</translation>
    </message>
    <message>
        <source>Атковать, если никого в радиусе</source>
        <translation>Attack if nobody within</translation>
    </message>
    <message>
        <source>клеток</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>Атаковать из укрытия/с утесов</source>
        <translation>Attack from cover/cliffs</translation>
    </message>
    <message>
        <source>Проверять линию атаки на преграды</source>
        <translation>Check the line of attack for obstacles</translation>
    </message>
    <message>
        <source>Атаковать без оружия (важно магу)</source>
        <translation>Attack without a weapon (matters to mages)</translation>
    </message>
    <message>
        <source>Дистанция</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Дистанция атаки</source>
        <translation>Attack distance</translation>
    </message>
    <message>
        <source>Максимальная дистанция</source>
        <translation>Maximum distance</translation>
    </message>
    <message>
        <source>Автоподбор дистанции атаки</source>
        <translation>Pick the attack distance automatically</translation>
    </message>
    <message>
        <source>Убегать от цели. Держаться на дистанции</source>
        <translation>Run from the target. Keep a distance of</translation>
    </message>
    <message>
        <source>Привязка к карте/Стат карта</source>
        <translation>Lock map</translation>
    </message>
    <message>
        <source>Выбрать..</source>
        <translation>Choose..</translation>
    </message>
    <message>
        <source>Стат позиция по X</source>
        <translation>Lock position X</translation>
    </message>
    <message>
        <source>Допуск по X +-</source>
        <translation>Tolerance X +-</translation>
    </message>
    <message>
        <source>Стат позиция по Y</source>
        <translation>Lock position Y</translation>
    </message>
    <message>
        <source>Допуск по Y +-</source>
        <translation>Tolerance Y +-</translation>
    </message>
    <message>
        <source>Разрешить боту самостоятельно гулять по локации</source>
        <translation>Let the bot walk around the map on its own</translation>
    </message>
    <message>
        <source>Разрешить боту гулять по городской локации</source>
        <translation>Let the bot walk around town maps</translation>
    </message>
    <message>
        <source>Лут с монстра</source>
        <translation>Loot from monsters</translation>
    </message>
    <message>
        <source>Не поднимать</source>
        <translation>Do not pick up</translation>
    </message>
    <message>
        <source>Поднять после смерти атакующих</source>
        <translation>Pick up once the attackers are dead</translation>
    </message>
    <message>
        <source>Поднять, даже под атакой</source>
        <translation>Pick up, even under attack</translation>
    </message>
    <message>
        <source>Чужой Лут</source>
        <translation>Others&apos; loot</translation>
    </message>
    <message>
        <source>Не подбирать</source>
        <translation>Do not pick up</translation>
    </message>
    <message>
        <source>Отбиться от монстров потом подобрать</source>
        <translation>Fight off monsters, then pick up</translation>
    </message>
    <message>
        <source>Подобрать, а потом отбиваться</source>
        <translation>Pick up, then fight back</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Принимать приглашения в партию</source>
        <translation>Accept party invitations</translation>
    </message>
    <message>
        <source>Собирать лут членов партии</source>
        <translation>Pick up party members&apos; loot</translation>
    </message>
    <message>
        <source>Атаковать</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Монстров, атакованых сопартийцами</source>
        <translation>Monsters attacked by party members</translation>
    </message>
    <message>
        <source>Монстров, атаковавших сопартийцев</source>
        <translation>Monsters that attacked party members</translation>
    </message>
    <message>
        <source>НЕ принимать приглашения в гильдию</source>
        <translation>Do NOT accept guild invitations</translation>
    </message>
    <message>
        <source>Пароль на управление ботом</source>
        <translation>Bot control password</translation>
    </message>
    <message>
        <source>Следование</source>
        <translation>Following</translation>
    </message>
    <message>
        <source>Разрешить следование</source>
        <translation>Allow following</translation>
    </message>
    <message>
        <source>Ник игрока</source>
        <translation>Player&apos;s name</translation>
    </message>
    <message>
        <source>Следовать за</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>Держаться на растоянии от</source>
        <translation>Keep a distance from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Повторять эмоции игрока. С растояния &lt;=</source>
        <translation>Repeat the player&apos;s emotes. From distance &lt;=</translation>
    </message>
    <message>
        <source>Смотреть в сторону игрока</source>
        <translation>Look towards the player</translation>
    </message>
    <message>
        <source>Принимать положение игрока (сидеть/стоять)</source>
        <translation>Take the player&apos;s posture (sit/stand)</translation>
    </message>
    <message>
        <source>Игрок следует за ботом</source>
        <translation>The player follows the bot</translation>
    </message>
    <message>
        <source>Атаковать монстров, атакованных игроком</source>
        <translation>Attack monsters the player attacks</translation>
    </message>
    <message>
        <source>Сдать вещи в Кафру</source>
        <translation>Store items at Kafra</translation>
    </message>
    <message>
        <source>Разрешить выкладывать лут в Кафру</source>
        <translation>Allow storing loot at Kafra</translation>
    </message>
    <message>
        <source>Кафра, для приема/сдачи лута</source>
        <translation>Kafra for storing/taking loot</translation>
    </message>
    <message>
        <source>Тип кафры</source>
        <translation>Kafra type</translation>
    </message>
    <message>
        <source>Обычная Кафра</source>
        <translation>Usual Kafra</translation>
    </message>
    <message>
        <source>Кафра с Comodo</source>
        <translation>Kafra of Comodo</translation>
    </message>
    <message>
        <source>Другая Кафра (орк данж и т.д.)</source>
        <translation>Other Kafra (orc dungeon etc.)</translation>
    </message>
    <message>
        <source>Шаги доступа к складу Кафры</source>
        <translation>Steps to open Kafra storage</translation>
    </message>
    <message>
        <source>Пароль доступа к Кафре</source>
        <translation>Kafra password</translation>
    </message>
    <message>
        <source>Перелогиниться после закрытия кафры</source>
        <translation>Log in again after closing Kafra</translation>
    </message>
    <message>
        <source>Продать лут NPC</source>
        <translation>Sell loot to an NPC</translation>
    </message>
    <message>
        <source>Разрешить продавать лут NPC</source>
        <translation>Allow selling loot to an NPC</translation>
    </message>
    <message>
        <source>Если нагрузка составляет 48%</source>
        <translation>If the weight is at 48%</translation>
    </message>
    <message>
        <source>NPC, которому продавать лут</source>
        <translation>NPC to sell loot to</translation>
    </message>
    <message>
        <source>&lt;Локация&gt; &lt;X&gt; &lt;Y&gt;</source>
        <translation>&lt;Map&gt; &lt;X&gt; &lt;Y&gt;</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Открывать магазин автоматически</source>
        <translation>Open the shop automatically</translation>
    </message>
    <message>
        <source>Принимать запросы на сделку</source>
        <translation>Accept deal requests</translation>
    </message>
    <message>
        <source>Настройка магазина..</source>
        <translation>Shop setup..</translation>
    </message>
    <message>
        <source>Контроль вещей..</source>
        <translation>Item control..</translation>
    </message>
    <message>
        <source>Когда телепортироваться</source>
        <translation>When to teleport</translation>
    </message>
    <message>
        <source>Если бот под атакой и HP &lt;=</source>
        <translation>If under attack and HP &lt;=</translation>
    </message>
    <message>
        <source>Если бот под атакой и SP &lt;=</source>
        <translation>If under attack and SP &lt;=</translation>
    </message>
    <message>
        <source>Если Боту нанесено повреждение &gt;=</source>
        <translation>If the bot took damage &gt;=</translation>
    </message>
    <message>
        <source>Если Боту нанесено повреждение на стат карте&gt;=</source>
        <translation>If damage taken on the lock map &gt;=</translation>
    </message>
    <message>
        <source>Если агрессивных монстров &gt;=</source>
        <translation>If aggressive monsters &gt;=</translation>
    </message>
    <message>
        <source>Если агрессивных монстров на стат карте &gt;=</source>
        <translation>If aggressives on the lock map &gt;=</translation>
    </message>
    <message>
        <source>Если монстр не умер после</source>
        <translation>If a monster is alive after</translation>
    </message>
    <message>
        <source>ударов</source>
        <translation>hits</translation>
    </message>
    <message>
        <source>Если бот промахнулся &gt;=</source>
        <translation>If the bot missed &gt;=</translation>
    </message>
    <message>
        <source>раз</source>
        <translation>times</translation>
    </message>
    <message>
        <source>Если бот был атакован пока сидел</source>
        <translation>If attacked while sitting</translation>
    </message>
    <message>
        <source>Если следующий удар убьет бота</source>
        <translation>If the next hit would kill the bot</translation>
    </message>
    <message>
        <source>Если атакован монстром без имени</source>
        <translation>If attacked by a nameless monster</translation>
    </message>
    <message>
        <source>Если бот застрял по пути</source>
        <translation>If the bot got stuck on its way</translation>
    </message>
    <message>
        <source>Если вблизи портал (только на стат карте)</source>
        <translation>If a portal is near (lock map only)</translation>
    </message>
    <message>
        <source>Использовать для телепортации</source>
        <translation>Use for teleporting</translation>
    </message>
    <message>
        <source>Крылья мухи/бабочки</source>
        <translation>Fly/Butterfly Wing</translation>
    </message>
    <message>
        <source>Скилл телепортации</source>
        <translation>Teleport skill</translation>
    </message>
    <message>
        <source>Скилл, не расходующий ману (никто не видит)</source>
        <translation>Skill using no SP (nobody sees)</translation>
    </message>
    <message>
        <source>Скилл, не расходующий ману</source>
        <translation>Skill using no SP</translation>
    </message>
    <message>
        <source>Аксессуар для телепорта</source>
        <translation>Teleport accessory</translation>
    </message>
    <message>
        <source>Одевать Клипу с Крими</source>
        <translation>Equip the Creamy Clip</translation>
    </message>
    <message>
        <source>Телепортироваться от игроков</source>
        <translation>Teleport away from players</translation>
    </message>
    <message>
        <source>Не телепортироваться</source>
        <translation>Do not teleport</translation>
    </message>
    <message>
        <source>От всех игроков</source>
        <translation>From all players</translation>
    </message>
    <message>
        <source>От всех, кроме сопартийцев</source>
        <translation>From all but party members</translation>
    </message>
    <message>
        <source>Преодоление локаций телепортом</source>
        <translation>Crossing maps by teleport</translation>
    </message>
    <message>
        <source>Использовать телепорт, проходя через локацию</source>
        <translation>Teleport while passing through a map</translation>
    </message>
    <message>
        <source>Желаемая дистанция до портала</source>
        <translation>Wanted distance to the portal</translation>
    </message>
    <message>
        <source>Использовать</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>попыток на локацию</source>
        <translation>tries per map</translation>
    </message>
    <message>
        <source>НЕ Использовать телепорт на следующих локациях:</source>
        <translation>Do NOT teleport on these maps:</translation>
    </message>
</context>
<context>
    <name>OutlineModel</name>
    <message>
        <source>метки</source>
        <translation>labels</translation>
    </message>
    <message>
        <source>переменные</source>
        <translation>variables</translation>
    </message>
</context>
<context>
    <name>Overwrite</name>
    <message>
        <source>Не удалось сохранить резервную копию %1: %2. Сохранить без копии?</source>
        <translation>Could not keep a backup of %1: %2. Save without a backup?</translation>
    </message>
    <message>
        <source>Сохранить без копии</source>
        <translation>Save without a backup</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Резервная копия не сохранена (%1), файлы не изменены.</source>
        <translation>No backup was kept (%1); the files are unchanged.</translation>
    </message>
</context>
<context>
    <name>RefConnection</name>
    <message>
        <source>Справочной базы %1 ещё нет: она строится из таблиц бота (папка tables).</source>
        <translation>There is no reference database %1 yet: it is built from the bot&apos;s tables (the tables folder).</translation>
    </message>
    <message>
        <source> Сервер не выбран: %1.</source>
        <translation> No server chosen: %1.</translation>
    </message>
    <message>
        <source>Справочная база %1 не читается: %2</source>
        <translation>The reference database %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Справочная база %1 построена другой версией NBL (версия схемы %2, нужна %3).</source>
        <translation>The reference database %1 was built by another version of NBL (schema version %2, %3 needed).</translation>
    </message>
    <message>
        <source>(не указан)</source>
        <translation>(none given)</translation>
    </message>
    <message>
        <source>база для сервера %1, а сервер не выбран: %2</source>
        <translation>database for the server %1, but no server is chosen: %2</translation>
    </message>
    <message>
        <source>база для сервера %1, а выбран сервер %2</source>
        <translation>database for the server %1, but the server %2 is chosen</translation>
    </message>
</context>
<context>
    <name>ReferenceDatabase</name>
    <message>
        <source>

Построить справочную базу сейчас из таблиц бота?</source>
        <translation>

Build the reference database from the bot&apos;s tables now?</translation>
    </message>
    <message>
        <source>В control/config.txt не указан master. Для какого сервера из tables/servers.txt построить справочную базу?
(Сервер бота: %1.)</source>
        <translation>control/config.txt names no master. For which server of tables/servers.txt should the reference database be built?
(The bot&apos;s server: %1.)</translation>
    </message>
    <message>
        <source>NBL: справочная база</source>
        <translation>NBL: reference database</translation>
    </message>
    <message>
        <source>Построить</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Чтение таблиц бота...</source>
        <translation>Reading the bot&apos;s tables...</translation>
    </message>
    <message>
        <source>Сервер не выбран: %1.</source>
        <translation>No server chosen: %1.</translation>
    </message>
    <message>
        <source>Справочная база построена.

</source>
        <translation>The reference database was built.

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message numerus="yes">
        <source>Файл настроек &quot;%1&quot; повреждён: в нём %n строк(и) вместо %2.</source>
        <translation>
            <numerusform>The settings file &quot;%1&quot; is damaged: it has %n line instead of %2.</numerusform>
            <numerusform>The settings file &quot;%1&quot; is damaged: it has %n lines instead of %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в нём %n строк(и) вместо %1</source>
        <translation>
            <numerusform>it has %n line instead of %1</numerusform>
            <numerusform>it has %n lines instead of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; в строке %2 не является целым числом</source>
        <translation>&quot;%1&quot; in line %2 is not a whole number</translation>
    </message>
    <message>
        <source>Файл настроек &quot;%1&quot; повреждён: %2. Он будет записан заново при следующем сохранении настроек.</source>
        <translation>The settings file &quot;%1&quot; is damaged: %2. It will be written anew at the next save of the settings.</translation>
    </message>
</context>
<context>
    <name>SkillBuilder</name>
    <message>
        <source>Атакующий</source>
        <extracomment>attackSkillSlot</extracomment>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Комбо</source>
        <extracomment>attackComboSlot</extracomment>
        <translation>Combo</translation>
    </message>
    <message>
        <source>На себя</source>
        <extracomment>useSelf_skill</extracomment>
        <translation>Self</translation>
    </message>
    <message>
        <source>На партию</source>
        <extracomment>partySkill</extracomment>
        <translation>Party</translation>
    </message>
    <message>
        <source>раз</source>
        <translation>times</translation>
    </message>
    <message>
        <source>сек</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Уровень скилла</source>
        <extracomment>lvl</extracomment>
        <translation>Skill level</translation>
    </message>
    <message>
        <source>Дистанция использования</source>
        <extracomment>dist</extracomment>
        <translation>Distance of use</translation>
    </message>
    <message>
        <source>Если HP</source>
        <extracomment>hp</extracomment>
        <translation>If HP</translation>
    </message>
    <message>
        <source>Если SP</source>
        <extracomment>sp</extracomment>
        <translation>If SP</translation>
    </message>
    <message>
        <source>Использовать во время (действие)</source>
        <extracomment>onAction</extracomment>
        <translation>Use during (action)</translation>
    </message>
    <message>
        <source>Если активен статус</source>
        <extracomment>whenStatusActive</extracomment>
        <translation>If status active</translation>
    </message>
    <message>
        <source>Если Не активен статус</source>
        <extracomment>whenStatusInactive</extracomment>
        <translation>If status Not active</translation>
    </message>
    <message>
        <source>Если агрессивных монстров</source>
        <extracomment>aggressives</extracomment>
        <translation>If aggressive monsters</translation>
    </message>
    <message>
        <source>Только на Стат карте</source>
        <extracomment>inLockOnly 1</extracomment>
        <translation>Only on lock map</translation>
    </message>
    <message>
        <source>Не в городе</source>
        <extracomment>notInTown 1</extracomment>
        <translation>Not in town</translation>
    </message>
    <message>
        <source>На монстров</source>
        <extracomment>monsters</extracomment>
        <translation>On monsters</translation>
    </message>
    <message>
        <source>Не на монстров</source>
        <extracomment>notMonsters</extracomment>
        <translation>Not on monsters</translation>
    </message>
    <message>
        <source>Если сфер (монах)</source>
        <extracomment>spirit</extracomment>
        <translation>If spirit spheres (monk)</translation>
    </message>
    <message>
        <source>Прервать скилл, если бота ударили</source>
        <extracomment>stopWhenHit 1</extracomment>
        <translation>Stop the skill if the bot is hit</translation>
    </message>
    <message>
        <source>Скилл только первым ударом</source>
        <extracomment>CheckBox142</extracomment>
        <translation>Skill only as first hit</translation>
    </message>
    <message>
        <source>Пытаться использовать скилл макс.</source>
        <extracomment>maxAttempts</extracomment>
        <translation>Try to use the skill max.</translation>
    </message>
    <message>
        <source>Использовать скилл макс.</source>
        <extracomment>maxUses</extracomment>
        <translation>Use the skill max.</translation>
    </message>
    <message>
        <source>Мин. время каста скилла</source>
        <extracomment>minCastTime</extracomment>
        <translation>Min. cast time</translation>
    </message>
    <message>
        <source>Макс. время каста скилла</source>
        <extracomment>maxCastTime</extracomment>
        <translation>Max. cast time</translation>
    </message>
    <message>
        <source>Зедержка перед повтором скилла</source>
        <extracomment>timeout</extracomment>
        <translation>Delay before reuse</translation>
    </message>
    <message>
        <source>isSelfSkill</source>
        <extracomment>isSelfSkill 1</extracomment>
        <translation>isSelfSkill</translation>
    </message>
    <message>
        <source>Если на монстре активен статус</source>
        <extracomment>target_whenStatusActive</extracomment>
        <translation>If status active on monster</translation>
    </message>
    <message>
        <source>Если на монстре НЕ активен статус</source>
        <extracomment>target_whenStatusInactive</extracomment>
        <translation>If status NOT active on monster</translation>
    </message>
    <message>
        <source>target_deltaHp</source>
        <extracomment>target_deltaHp</extracomment>
        <translation>target_deltaHp</translation>
    </message>
    <message>
        <source>whenFollowing</source>
        <extracomment>whenFollowing</extracomment>
        <translation>whenFollowing</translation>
    </message>
    <message>
        <source>inInventory</source>
        <extracomment>inInventory</extracomment>
        <translation>inInventory</translation>
    </message>
    <message>
        <source>manualAI</source>
        <extracomment>manualAI 1</extracomment>
        <translation>manualAI</translation>
    </message>
    <message>
        <source>Использовать после скилла</source>
        <extracomment>afterSkill</extracomment>
        <translation>Use after skill</translation>
    </message>
    <message>
        <source>Подождать перед использованием</source>
        <extracomment>waitBeforeUse</extracomment>
        <translation>Wait before use</translation>
    </message>
    <message>
        <source>Не в положении сидя</source>
        <extracomment>notWhileSitting 1</extracomment>
        <translation>Not while sitting</translation>
    </message>
    <message>
        <source>На кого кастовать скилл (игрок-цель)</source>
        <extracomment>target</extracomment>
        <translation>Whom to cast on (target player)</translation>
    </message>
    <message>
        <source>Если HP цели</source>
        <extracomment>target_hp</extracomment>
        <translation>If target HP</translation>
    </message>
    <message>
        <source>Если игрок-цель мертв</source>
        <extracomment>target_dead 1</extracomment>
        <translation>If target player is dead</translation>
    </message>
    <message>
        <source>Если цель профессии</source>
        <extracomment>target_isJob</extracomment>
        <translation>If target job</translation>
    </message>
    <message>
        <source>Если цель НЕ профессии</source>
        <extracomment>target_isNotJob</extracomment>
        <translation>If target job is NOT</translation>
    </message>
    <message>
        <source>Если на цели активен статус</source>
        <extracomment>target_whenStatusActive</extracomment>
        <translation>If status active on target</translation>
    </message>
    <message>
        <source>Если на цели НЕ активен статус</source>
        <extracomment>target_whenStatusInactive</extracomment>
        <translation>If status NOT active on target</translation>
    </message>
    <message>
        <source>Если агрессивных монстров на цели</source>
        <extracomment>target_aggressives</extracomment>
        <translation>If aggressive monsters on target</translation>
    </message>
    <message>
        <source>Если цель атакуют монстры</source>
        <extracomment>target_monsters</extracomment>
        <translation>If monsters attack the target</translation>
    </message>
    <message>
        <source>Задержка до повтора каста на цель</source>
        <extracomment>target_timeout</extracomment>
        <translation>Delay before recast on target</translation>
    </message>
</context>
<context>
    <name>SkillHelp</name>
    <message>
        <source>АтакующийСкилл НАЗВАНИЕ {</source>
        <extracomment>attackSkillSlot</extracomment>
        <translation>AttackSkill NAME {</translation>
    </message>
    <message>
        <source>Уроверь (1 .. 10)</source>
        <extracomment>lvl</extracomment>
        <translation>Level (1 .. 10)</translation>
    </message>
    <message>
        <source>Растояние (1.5 .. 15)</source>
        <extracomment>dist</extracomment>
        <translation>Distance (1.5 .. 15)</translation>
    </message>
    <message>
        <source>Максимальное время каста (???)</source>
        <extracomment>maxCastTime</extracomment>
        <translation>Maximum cast time (???)</translation>
    </message>
    <message>
        <source>Минимальное вермя каста (???)</source>
        <extracomment>minCastTime</extracomment>
        <translation>Minimum cast time (???)</translation>
    </message>
    <message>
        <source>Жизней (&gt;1,  &gt;=10,  &lt;1,  5, &gt;80%, &lt;10%)</source>
        <extracomment>hp</extracomment>
        <translation>HP (&gt;1,  &gt;=10,  &lt;1,  5, &gt;80%, &lt;10%)</translation>
    </message>
    <message>
        <source>Маны (&gt;1,  &gt;=10,  &lt;1,  5, &gt;80%, &lt;10%)</source>
        <extracomment>sp</extracomment>
        <translation>SP (&gt;1,  &gt;=10,  &lt;1,  5, &gt;80%, &lt;10%)</translation>
    </message>
    <message>
        <source>... ???</source>
        <extracomment>homunculus_hp
----------
homunculus_sp
----------
homunculus_dead
----------
whenFollowing
----------
spirit
----------
disabled
----------
inInventory
----------
isSelfSkill
----------
equip_topHead
----------
equip_midHead
----------
equip_lowHead
----------
equip_leftHand
----------
equip_rightHand
----------
equip_leftAccessory
----------
equip_rightAccessory
----------
equip_robe
----------
equip_armor
----------
equip_shoes
----------
equip_arrow
----------
manualAI
----------
target_timeout</extracomment>
        <translation>... ???</translation>
    </message>
    <message>
        <source>во время какого действия (Attack)</source>
        <extracomment>onAction</extracomment>
        <translation>during which action (Attack)</translation>
    </message>
    <message>
        <source>если под воздействием (Poison, Chaos,...)</source>
        <extracomment>whenStatusActive</extracomment>
        <translation>if under the effect (Poison, Chaos,...)</translation>
    </message>
    <message>
        <source>если не под воздействием (Endure, Bless,..)</source>
        <extracomment>whenStatusInactive</extracomment>
        <translation>if not under the effect (Endure, Bless,..)</translation>
    </message>
    <message>
        <source>когда агрессоров (&gt;1,  &gt;=10,  &lt;1,  5)</source>
        <extracomment>aggressives</extracomment>
        <translation>when aggressors (&gt;1,  &gt;=10,  &lt;1,  5)</translation>
    </message>
    <message>
        <source>с первым ударом (1-да, 0-нет)</source>
        <extracomment>previousDamage</extracomment>
        <translation>with the first hit (1-yes, 0-no)</translation>
    </message>
    <message>
        <source>прекратить если ударили (1-да, 0-нет)</source>
        <extracomment>stopWhenHit</extracomment>
        <translation>stop when hit (1-yes, 0-no)</translation>
    </message>
    <message>
        <source>только на карте к которой привязан (1-да, 0-нет)</source>
        <extracomment>inLockOnly</extracomment>
        <translation>only on the map it is locked to (1-yes, 0-no)</translation>
    </message>
    <message>
        <source>не в городе (1- да, 0 - нет)</source>
        <extracomment>notInTown</extracomment>
        <translation>not in town (1- yes, 0 - no)</translation>
    </message>
    <message>
        <source>задержка времени (0..1000..)</source>
        <extracomment>timeout</extracomment>
        <translation>time delay (0..1000..)</translation>
    </message>
    <message>
        <source>на монстров (Poring,Fabre,High Orc...)</source>
        <extracomment>monsters</extracomment>
        <translation>on monsters (Poring,Fabre,High Orc...)</translation>
    </message>
    <message>
        <source>не на монстров (Poring,Fabre,High Orc...)</source>
        <extracomment>notMonsters</extracomment>
        <translation>not on monsters (Poring,Fabre,High Orc...)</translation>
    </message>
    <message>
        <source>максимальное число попыток (0..10..)</source>
        <extracomment>maxAttempts</extracomment>
        <translation>maximum number of attempts (0..10..)</translation>
    </message>
    <message>
        <source>максимальное число использований (0..10..)</source>
        <extracomment>maxUses</extracomment>
        <translation>maximum number of uses (0..10..)</translation>
    </message>
    <message>
        <source>если цель под воздействием (Poison, Chaos,...)</source>
        <extracomment>target_whenStatusActive</extracomment>
        <translation>if the target is under the effect (Poison, Chaos,...)</translation>
    </message>
    <message>
        <source>если цель не под воздействием (Blind,...)</source>
        <extracomment>target_whenStatusInactive</extracomment>
        <translation>if the target is not under the effect (Blind,...)</translation>
    </message>
    <message>
        <source>если нанесено повреждений на (1..1000..)</source>
        <extracomment>target_deltaHp</extracomment>
        <translation>if damage dealt reaches (1..1000..)</translation>
    </message>
    <message>
        <source>КомбоСкилл НАЗВАНИЕ {</source>
        <extracomment>attackComboSlot</extracomment>
        <translation>ComboSkill NAME {</translation>
    </message>
    <message>
        <source>Использовать после (Endure,Bash,Steal...)</source>
        <extracomment>afterSkill</extracomment>
        <translation>Use after (Endure,Bash,Steal...)</translation>
    </message>
    <message>
        <source>Подождать перед использованием (1..100..)</source>
        <extracomment>waitBeforeUse</extracomment>
        <translation>Wait before use (1..100..)</translation>
    </message>
    <message>
        <source>дистанция (1.5 .. 15)</source>
        <extracomment>dist</extracomment>
        <translation>distance (1.5 .. 15)</translation>
    </message>
    <message>
        <source>СкиллНаСебя НАЗВАНИЕ {</source>
        <extracomment>useSelf_skill</extracomment>
        <translation>SelfSkill NAME {</translation>
    </message>
    <message>
        <source>только на карте к которой привязан (1-да,0-нет)</source>
        <extracomment>inLockOnly</extracomment>
        <translation>only on the map it is locked to (1-yes,0-no)</translation>
    </message>
    <message>
        <source>не когда сидишь (1- да, 0 - нет)</source>
        <extracomment>notWhileSitting</extracomment>
        <translation>not while sitting (1- yes, 0 - no)</translation>
    </message>
    <message>
        <source>СкиллНаПартию НАЗВАНИЕ {</source>
        <extracomment>partySkill</extracomment>
        <translation>PartySkill NAME {</translation>
    </message>
    <message>
        <source>цель (Ник игрока)</source>
        <extracomment>target</extracomment>
        <translation>target (player name)</translation>
    </message>
    <message>
        <source>жизни цели (&gt;1,  &gt;=10,  &lt;1,  5, &gt;80%, &lt;10%)</source>
        <extracomment>target_hp</extracomment>
        <translation>target HP (&gt;1,  &gt;=10,  &lt;1,  5, &gt;80%, &lt;10%)</translation>
    </message>
    <message>
        <source>если профессия цели (Priest,Archer,Bard,Knight..)</source>
        <extracomment>target_isJob</extracomment>
        <translation>if the target job is (Priest,Archer,Bard,Knight..)</translation>
    </message>
    <message>
        <source>если цель не профессии (Archer,Blacksmith..)</source>
        <extracomment>target_isNotJob</extracomment>
        <translation>if the target job is not (Archer,Blacksmith..)</translation>
    </message>
    <message>
        <source>если цель под воздействием (Bless,Poison..)</source>
        <extracomment>target_whenStatusActive</extracomment>
        <translation>if the target is under the effect (Bless,Poison..)</translation>
    </message>
    <message>
        <source>если цель не под воздействием (Bless,Poison..)</source>
        <extracomment>target_whenStatusInactive</extracomment>
        <translation>if the target is not under the effect (Bless,Poison..)</translation>
    </message>
    <message>
        <source>если цель атакует агрессоров (1, &gt;5, &lt;=3 ..)</source>
        <extracomment>target_aggressives</extracomment>
        <translation>if the target attacks aggressors (1, &gt;5, &lt;=3 ..)</translation>
    </message>
    <message>
        <source>если цель атакует монстров (Pororing,Orc,...)</source>
        <extracomment>target_monsters</extracomment>
        <translation>if the target attacks monsters (Pororing,Orc,...)</translation>
    </message>
    <message>
        <source>если цели нанесли повреждений на (10-1000...)</source>
        <extracomment>target_deltaHp</extracomment>
        <translation>if the target took damage of (10-1000...)</translation>
    </message>
    <message>
        <source>если цель мертва (1-да, 0-нет)</source>
        <extracomment>target_dead</extracomment>
        <translation>if the target is dead (1-yes, 0-no)</translation>
    </message>
</context>
<context>
    <name>SkillsPage</name>
    <message>
        <source>Скилл</source>
        <translation>Skill</translation>
    </message>
    <message>
        <source>&lt;-- В редактор</source>
        <translation>&lt;-- To editor</translation>
    </message>
</context>
<context>
    <name>TFBatchEdit</name>
    <message>
        <source>NBL: Изменение параметра</source>
        <translation>NBL: Change of an option</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>on</translation>
    </message>
</context>
<context>
    <name>TFBatchUndo</name>
    <message>
        <source>NBL: Отмена изменения параметра</source>
        <translation>NBL: Undo an option change</translation>
    </message>
    <message>
        <source>Отменить изменение</source>
        <translation>Undo the change</translation>
    </message>
</context>
<context>
    <name>TFBots</name>
    <message>
        <source>NBL: Группа ботов</source>
        <translation>NBL: Group of bots</translation>
    </message>
    <message>
        <source>Конфликты</source>
        <translation>Conflicts</translation>
    </message>
    <message>
        <source>Оконный Запуск</source>
        <translation>Windowed Start</translation>
    </message>
    <message>
        <source>Консольный Запуск</source>
        <translation>Console Start</translation>
    </message>
    <message>
        <source>Изменить параметр...</source>
        <translation>Change an option...</translation>
    </message>
    <message>
        <source>Отменить изменение...</source>
        <translation>Undo a change...</translation>
    </message>
    <message>
        <source>Экспорт без паролей...</source>
        <translation>Export without passwords...</translation>
    </message>
    <message>
        <source>Экспорт без паролей</source>
        <translation>Export without passwords</translation>
    </message>
    <message>
        <source>не экспортирован: %1</source>
        <translation>not exported: %1</translation>
    </message>
    <message>
        <source>Ничего не удаляется.</source>
        <translation>Nothing is removed.</translation>
    </message>
    <message>
        <source>Экспорт «%1» в %2:

%3</source>
        <translation>Export of “%1” to %2:

%3</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Записано: %1</source>
        <translation>Written: %1</translation>
    </message>
</context>
<context>
    <name>TFDB</name>
    <message>
        <source>Шмотка</source>
        <extracomment>tabl2.item</extracomment>
        <translation>Item</translation>
    </message>
    <message>
        <source>Шмотка(Русский)</source>
        <extracomment>tabl2.item(Rus)</extracomment>
        <translation>Item(Russian)</translation>
    </message>
    <message>
        <source>Цена Купить/Продать</source>
        <extracomment>tabl2.Buy_Sell</extracomment>
        <translation>Price Buy/Sell</translation>
    </message>
    <message>
        <source>Локация</source>
        <extracomment>map</extracomment>
        <translation>Location</translation>
    </message>
    <message>
        <source>Продавец</source>
        <extracomment>tabl4.trader</extracomment>
        <translation>Trader</translation>
    </message>
</context>
<context>
    <name>TFManager</name>
    <message>
        <source>NBL: Менеджер учетных записей</source>
        <translation>NBL: Account manager</translation>
    </message>
    <message>
        <source>Оконный Запуск</source>
        <translation>Windowed Start</translation>
    </message>
    <message>
        <source>Консольный Запуск</source>
        <translation>Console Start</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Имя учетной записи</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>Логин</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Мастер-сервер</source>
        <translation>Master server</translation>
    </message>
    <message>
        <source>Тип сервера</source>
        <translation>Server type</translation>
    </message>
    <message>
        <source>Игровой сервер</source>
        <translation>Game server</translation>
    </message>
    <message>
        <source>Номер персонажа</source>
        <translation>Character number</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Добавить/Изменить</source>
        <translation>Add/Change</translation>
    </message>
    <message>
        <source>Группа ботов...</source>
        <translation>Group of bots...</translation>
    </message>
    <message>
        <source>Экспорт без паролей...</source>
        <translation>Export without passwords...</translation>
    </message>
</context>
<context>
    <name>TFabout</name>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Сайт проекта:</source>
        <translation>Project site:</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить и скрыться</source>
        <translation>Save and hide</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Добавить запрос..</source>
        <translation>Add a request..</translation>
    </message>
    <message>
        <source>Взять вещи с Кафры</source>
        <translation>Take items from Kafra</translation>
    </message>
    <message>
        <source>Купить вещи у NPC</source>
        <translation>Buy items from an NPC</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Скиллы</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>Торговля</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Макроc</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Телепорт</source>
        <translation>Teleport</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>; ошибок в macros.txt: %1</source>
        <translation>; errors in macros.txt: %1</translation>
    </message>
    <message>
        <source>Показать изменения</source>
        <translation>Show changes</translation>
    </message>
    <message>
        <source>Показывать изменения перед сохранением</source>
        <translation>Show changes before saving</translation>
    </message>
    <message>
        <source>Резервные копии..</source>
        <translation>Backups..</translation>
    </message>
</context>
<context>
    <name>TableFolders</name>
    <message>
        <source>укажите master в config.txt или выберите сервер в менеджере</source>
        <translation>set master in config.txt or choose a server in the manager</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>ошибка чтения (%1)</source>
        <translation>read error (%1)</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл «%1»: %2.</source>
        <translation>Cannot read the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удаётся создать файл &quot;%1&quot;: %2</source>
        <translation>Cannot create the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удаётся записать файл &quot;%1&quot;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Win32Layer</name>
    <message>
        <source>ошибка %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>nbl::DiffModel</name>
    <message>
        <source>Было</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Станет</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>nbl::Launcher</name>
    <message>
        <source>Перенести изменения из control/ в профиль «%1»?</source>
        <translation>Carry the changes in control/ over into the profile “%1”?</translation>
    </message>
    <message>
        <source>Перенести</source>
        <translation>Carry over</translation>
    </message>
    <message>
        <source>Не переносить</source>
        <translation>Do not carry over</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Бот учетной записи «%1» уже работает рядом с другими: второй раз он не запускается.</source>
        <translation>The bot of account “%1” is already running beside the others: it is not started a second time.</translation>
    </message>
</context>
<context>
    <name>nbl::MacroCheck</name>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Бот пишет</source>
        <translation>The bot says</translation>
    </message>
    <message>
        <source>Ошибок не найдено</source>
        <translation>No errors found</translation>
    </message>
    <message>
        <source>Ошибок: %1, предупреждений: %2, подсказок: %3 (плагин eventMacro)</source>
        <translation>Errors: %1, warnings: %2, hints: %3 (eventMacro plugin)</translation>
    </message>
    <message>
        <source>Ошибок: %1, предупреждений: %2, подсказок: %3 (плагин macro)</source>
        <translation>Errors: %1, warnings: %2, hints: %3 (macro plugin)</translation>
    </message>
    <message>
        <source>%1
Бот пишет: %2</source>
        <translation>%1
The bot says: %2</translation>
    </message>
</context>
<context>
    <name>nbl::NameMarks</name>
    <message>
        <source>Заменить на «%1»</source>
        <translation>Replace with “%1”</translation>
    </message>
</context>
<context>
    <name>nbl::SkillsPage</name>
    <message>
        <source>Редактор Скиллов</source>
        <translation>Skill Editor</translation>
    </message>
    <message>
        <source>Добавить из базы...</source>
        <translation>Add from database...</translation>
    </message>
    <message>
        <source>Конструктор Скиллов</source>
        <translation>Skill Builder</translation>
    </message>
</context>
<context>
    <name>nbl::TFBackups</name>
    <message>
        <source>NBL: Резервные копии</source>
        <translation>NBL: Backups</translation>
    </message>
    <message>
        <source>Профиль:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Хранение</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Сохранять резервные копии</source>
        <translation>Keep backups</translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Хранить версий:</source>
        <translation>Versions to keep:</translation>
    </message>
    <message>
        <source>Не дольше, дней:</source>
        <translation>At most, days:</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>файл удалён</source>
        <translation>file deleted</translation>
    </message>
    <message>
        <source>файл повреждён</source>
        <translation>file damaged</translation>
    </message>
    <message>
        <source>Дата позже, чем у более новой версии: часы компьютера были переведены. Порядок версий — по номеру.</source>
        <translation>The date is later than a newer version’s: the computer’s clock was changed. Versions are ordered by number.</translation>
    </message>
    <message>
        <source>Резервных копий пока нет.</source>
        <translation>No backups yet.</translation>
    </message>
    <message>
        <source>Файл этой версии удалён: её нельзя восстановить.</source>
        <translation>This version’s file was deleted: it cannot be restored.</translation>
    </message>
    <message>
        <source>Файл этой версии повреждён: её нельзя восстановить.</source>
        <translation>This version’s file is damaged: it cannot be restored.</translation>
    </message>
    <message>
        <source>%1 сейчас нет: восстановление создаст его.</source>
        <translation>%1 does not exist now: restoring creates it.</translation>
    </message>
    <message>
        <source>Версия совпадает с файлом %1.</source>
        <translation>The version equals the file %1.</translation>
    </message>
    <message>
        <source>Слева %1 сейчас, справа эта версия (+%2 −%3).</source>
        <translation>Left: %1 now; right: this version (+%2 −%3).</translation>
    </message>
    <message>
        <source>%1 (профиль «%2»)</source>
        <translation>%1 (profile “%2”)</translation>
    </message>
    <message>
        <source>Заменить %1 версией от %2? Текущий файл сохранится как новая версия.</source>
        <translation>Replace %1 with the version of %2? The current file is kept as a new version.</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Папка %1 не создаётся.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>%1 Б</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 МБ</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>nbl::TFBatchEdit</name>
    <message>
        <source>Учетная запись</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Было</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Станет</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Outcome</translation>
    </message>
    <message numerus="yes">
        <source>Изменено файлов: %n</source>
        <translation>
            <numerusform>%n file changed</numerusform>
            <numerusform>%n files changed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nbl::TFBatchUndo</name>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Учетные записи</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>отменено %1</source>
        <translation>undone %1</translation>
    </message>
    <message>
        <source>Выберите изменение для отмены.</source>
        <translation>Choose the change to undo.</translation>
    </message>
    <message>
        <source>Изменены после этого изменения: %1. Пропустить их или перезаписать?</source>
        <translation>Changed since this change: %1. Skip them or overwrite them?</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Перезаписать</source>
        <translation>Overwrite</translation>
    </message>
    <message numerus="yes">
        <source>Восстановлено файлов: %n</source>
        <translation>
            <numerusform>%n file restored</numerusform>
            <numerusform>%n files restored</numerusform>
        </translation>
    </message>
    <message>
        <source>не восстановить: резервных копий больше нет</source>
        <translation>cannot be restored: its backups are gone</translation>
    </message>
    <message>
        <source>не восстановить для %1: резервных копий больше нет</source>
        <translation>cannot be restored for %1: its backups are gone</translation>
    </message>
    <message>
        <source>Резервных копий этого изменения больше нет (их убрали по числу или сроку хранения): его не восстановить.</source>
        <translation>The backups of this change are gone (removed by the number or age they are kept for): it cannot be restored.</translation>
    </message>
    <message>
        <source>запись %1: %2</source>
        <translation>record %1: %2</translation>
    </message>
    <message>
        <source>Запись %1 повреждена или не читается: это изменение не отменить.</source>
        <translation>Record %1 is damaged or cannot be read: this change cannot be undone.</translation>
    </message>
</context>
<context>
    <name>nbl::TFBots</name>
    <message>
        <source>Учетная запись</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Логин</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Мастер-сервер</source>
        <translation>Master server</translation>
    </message>
    <message>
        <source>Персонаж</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Папка логов</source>
        <translation>Logs folder</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Окно</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Перезагрузка</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>не запущен</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>ошибка: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>работает</source>
        <translation>running</translation>
    </message>
    <message>
        <source>остановлен</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Отметьте учетные записи для запуска.</source>
        <translation>Tick the accounts to start.</translation>
    </message>
    <message>
        <source>Запустить, несмотря на конфликты?</source>
        <translation>Start despite the conflicts?</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>запускается</source>
        <translation>starting</translation>
    </message>
    <message>
        <source>Выберите одну учетную запись для экспорта.</source>
        <translation>Choose one account to export.</translation>
    </message>
    <message>
        <source>Отметьте учетные записи для изменения.</source>
        <translation>Tick the accounts to change.</translation>
    </message>
    <message>
        <source>Перезагрузить работающих ботов (reload all): %1?</source>
        <translation>Reload the running bots (reload all): %1?</translation>
    </message>
    <message>
        <source>Перезагрузить</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Не перезагружать</source>
        <translation>Do not reload</translation>
    </message>
</context>
<context>
    <name>nbl::TFChanges</name>
    <message>
        <source>NBL: Изменения при сохранении</source>
        <translation>NBL: Changes on saving</translation>
    </message>
    <message>
        <source>Рядом</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>Одним списком</source>
        <translation>One list</translation>
    </message>
    <message>
        <source>Только изменения</source>
        <translation>Only changes</translation>
    </message>
    <message>
        <source>Предыдущее</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Следующее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 (+%2 −%3)</source>
        <translation>%1 (+%2 −%3)</translation>
    </message>
</context>
<context>
    <name>nbl::TFCheck</name>
    <message>
        <source>NBL: Проверка файлов</source>
        <translation>NBL: File check</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Бот пишет</source>
        <translation>The bot says</translation>
    </message>
    <message>
        <source>Варианты</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Предупреждения</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Подсказки</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Проверить снова</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>nbl::TFDB</name>
    <message>
        <source>NBL: База по NPC торговцам</source>
        <translation>NBL: NPC trader database</translation>
    </message>
    <message>
        <source>Все поля</source>
        <translation>All fields</translation>
    </message>
    <message>
        <source>Что ищем?</source>
        <translation>Search for?</translation>
    </message>
    <message>
        <source>На какой лоации?</source>
        <translation>At which location?</translation>
    </message>
</context>
<context>
    <name>nbl::TFHlpSk</name>
    <message>
        <source>NBL: ключи блоков скиллов</source>
        <translation>NBL: keys of skill blocks</translation>
    </message>
</context>
<context>
    <name>nbl::TFItemBase</name>
    <message>
        <source>NBL: Список Вещей</source>
        <translation>NBL: Item List</translation>
    </message>
    <message>
        <source>Рус</source>
        <translation>Rus</translation>
    </message>
    <message>
        <source>Поиск вещи</source>
        <translation>Find item</translation>
    </message>
</context>
<context>
    <name>nbl::TFItemCon</name>
    <message>
        <source>NBL: items_control</source>
        <translation>NBL: items_control</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл &quot;%1&quot;: %2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Добавить/Изменить запись</source>
        <translation>Add/Change record</translation>
    </message>
    <message>
        <source>Удалить запись</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Найти/Добавить Вещь</source>
        <translation>Find/Add Item</translation>
    </message>
    <message>
        <source>Оставить (кол-во)</source>
        <translation>Keep (amount)</translation>
    </message>
    <message>
        <source>Остальное</source>
        <translation>The rest</translation>
    </message>
    <message>
        <source>Не вошедшее  в</source>
        <translation>Not listed  in</translation>
    </message>
    <message>
        <source>этот список</source>
        <translation>this list</translation>
    </message>
    <message>
        <source>Оставить себе (кол-во)</source>
        <translation>Keep for me (amount)</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Вещь &quot;%1&quot; не добавлена.
%2</source>
        <translation>The item &quot;%1&quot; was not added.
%2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не удалось прочитать, поэтому он не перезаписан. Проверьте файл и нажмите &quot;Отмена&quot;, чтобы загрузить его снова.</source>
        <translation>The file &quot;%1&quot; could not be read, so it was not overwritten. Check the file and press &quot;Cancel&quot; to load it again.</translation>
    </message>
    <message>
        <source>Изменения в списке вещей (items_control.txt) не сохранены. Сохранить их?</source>
        <translation>The changes to the item list (items_control.txt) are not saved. Save them?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
</context>
<context>
    <name>nbl::TFManager</name>
    <message>
        <source>%1 (нет в servers.txt)</source>
        <translation>%1 (not in servers.txt)</translation>
    </message>
    <message>
        <source>Не была найдена папка control<byte value="xd"/>
, программа будет завершена.</source>
        <translation>The control folder was not found<byte value="xd"/>
, the program will end.</translation>
    </message>
    <message>
        <source>  Файл servers.txt не был найден.<byte value="xd"/>
поэтому серверов не может быть загружен.<byte value="xd"/>
  Убедитесь, что NBL<byte value="xd"/>
находится в корневой папке OpenKore.</source>
        <translation>  The file servers.txt was not found.<byte value="xd"/>
so no servers can be loaded.<byte value="xd"/>
  Make sure that NBL<byte value="xd"/>
is in the root folder of OpenKore.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не является целым числом (%2 в config.txt).</source>
        <translation>&quot;%1&quot; is not a whole number (%2 in config.txt).</translation>
    </message>
    <message>
        <source>Учетная запись «%1» уже есть. Заменить её config.txt настройками «%2»?</source>
        <translation>The account “%1” exists already. Replace its config.txt with the settings of “%2”?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Выберите в списке учетную запись, с которой будет скопирована новая.</source>
        <translation>Choose in the list the account the new one is copied from.</translation>
    </message>
    <message>
        <source>Не удалось создать учетную запись &quot;%1&quot;.</source>
        <translation>Could not create the account &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Нельзя удалить Default</source>
        <translation>Default cannot be deleted</translation>
    </message>
    <message>
        <source>Учетной записи &quot;%1&quot; нет.</source>
        <translation>There is no account &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Удалить профиль «%1»?</source>
        <translation>Delete the profile “%1”?</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Не удалось удалить учетную запись &quot;%1&quot;: %2</source>
        <translation>Could not delete the account &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Выберите учетную запись для запуска.</source>
        <translation>Choose an account to start.</translation>
    </message>
    <message>
        <source>Бот учетной записи «%1» работает: её нельзя удалить.</source>
        <translation>The bot of the account “%1” is running: it cannot be deleted.</translation>
    </message>
    <message>
        <source>Выберите учетную запись для экспорта.</source>
        <translation>Choose an account to export.</translation>
    </message>
</context>
<context>
    <name>nbl::TFMap</name>
    <message>
        <source>Наведите указатель на «K»: здесь появится место Кафры. Щелчок по «K» выбирает его.</source>
        <translation>Point at a &quot;K&quot;: the Kafra&apos;s place shows here. A click on the &quot;K&quot; picks it.</translation>
    </message>
    <message>
        <source>Кафра: %1</source>
        <translation>Kafra: %1</translation>
    </message>
    <message>
        <source>NBL: Карта локаций королевства Рун Мидгард</source>
        <translation>NBL: Map of the Rune-Midgarts kingdom</translation>
    </message>
</context>
<context>
    <name>nbl::TFMerge</name>
    <message>
        <source>NBL: Объединение изменений</source>
        <translation>NBL: Merging changes</translation>
    </message>
    <message>
        <source>Синим — правки из окна, зелёным — изменения на диске, красным — конфликты.</source>
        <translation>Blue: edits from the window; green: changes on disk; red: conflicts.</translation>
    </message>
    <message>
        <source>Было</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>In the window</translation>
    </message>
    <message>
        <source>На диске</source>
        <translation>On disk</translation>
    </message>
    <message>
        <source>Из окна</source>
        <translation>From the window</translation>
    </message>
    <message>
        <source>С диска</source>
        <translation>From disk</translation>
    </message>
    <message>
        <source>Оба изменения</source>
        <translation>Both changes</translation>
    </message>
    <message>
        <source>Предыдущий</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Следующий</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>——— в окне:</source>
        <translation>——— in the window:</translation>
    </message>
    <message>
        <source>——— на диске:</source>
        <translation>——— on disk:</translation>
    </message>
    <message>
        <source>Обе стороны меняют одну и ту же строку.</source>
        <translation>Both sides change the same line.</translation>
    </message>
    <message>
        <source>Конфликтов: %1, не решено: %2</source>
        <translation>Conflicts: %1, undecided: %2</translation>
    </message>
</context>
<context>
    <name>nbl::TFSkillConf</name>
    <message>
        <source>NBL: База по скиллам</source>
        <translation>NBL: Skill database</translation>
    </message>
    <message>
        <source>Построить базу...</source>
        <translation>Build database...</translation>
    </message>
    <message>
        <source>Профессия</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Skill</translation>
    </message>
</context>
<context>
    <name>nbl::TFabout</name>
    <message>
        <source>ээээ... это зачем? =)</source>
        <translation>uhhh... what is that for? =)</translation>
    </message>
    <message>
        <source>Не удалось открыть ссылку: %1</source>
        <translation>Could not open the link: %1</translation>
    </message>
</context>
<context>
    <name>nbl::TForm1</name>
    <message>
        <source>NBL: конфигурация</source>
        <translation>NBL: configuration</translation>
    </message>
    <message>
        <source>Файл основной конфигурации не найден!

%1</source>
        <translation>The main configuration file was not found!

%1</translation>
    </message>
    <message>
        <source>Эти значения в config.txt не являются целыми числами:

%1

Их поля отключены, а строки при сохранении останутся как есть.</source>
        <translation>These values in config.txt are not whole numbers:

%1

Their fields are disabled, and a save leaves their lines as they are.</translation>
    </message>
    <message>
        <source>бот не примет config.txt: %1</source>
        <translation>the bot will not accept config.txt: %1</translation>
    </message>
    <message>
        <source>из других файлов (!include), не сохраняются: %1</source>
        <translation>from other files (!include), not saved: %1</translation>
    </message>
    <message>
        <source>config.txt в кодировке Windows-1251: сохранение запишет его в UTF-8</source>
        <translation>config.txt is in Windows-1251: a save writes it in UTF-8</translation>
    </message>
    <message>
        <source>Конфигурация не была загружена полностью, поэтому сохранение отменено: файлы бота не изменены.</source>
        <translation>The configuration was not loaded completely, so the save was cancelled: the bot&apos;s files are unchanged.</translation>
    </message>
    <message>
        <source>config.txt изменён другой программой после загрузки.</source>
        <translation>config.txt was changed by another program after the load.</translation>
    </message>
    <message>
        <source>Загрузить заново (ваши правки в окне пропадут)</source>
        <translation>Load again (your edits in the window are lost)</translation>
    </message>
    <message>
        <source>Перезаписать (изменения на диске пропадут)</source>
        <translation>Overwrite (the changes on disk are lost)</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>

Файлы не сохранены. Исправьте config.txt и загрузите его снова.</source>
        <translation>

The files were not saved. Correct config.txt and load it again.</translation>
    </message>
    <message>
        <source>Положение окна не сохранено.
%1</source>
        <translation>The window&apos;s position was not saved.
%1</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Do not save</translation>
    </message>
    <message>
        <source>NBL: config.txt [%1]</source>
        <translation>NBL: config.txt [%1]</translation>
    </message>
    <message>
        <source>config.txt, строка %1 (не показана в окне)</source>
        <translation>config.txt, line %1 (not shown in the window)</translation>
    </message>
    <message>
        <source>%1 удалён на диске после загрузки.</source>
        <translation>%1 was deleted on disk after loading.</translation>
    </message>
    <message>
        <source>Создать заново</source>
        <translation>Create anew</translation>
    </message>
    <message>
        <source>Объединить..</source>
        <translation>Merge..</translation>
    </message>
    <message>
        <source>config.txt снова изменён на диске: объединение начнётся заново.</source>
        <translation>config.txt changed on disk again: the merge starts anew.</translation>
    </message>
    <message>
        <source>Объединено и сохранено в %1</source>
        <translation>Merged and saved at %1</translation>
    </message>
    <message>
        <source>config.txt изменён на диске в %1</source>
        <translation>config.txt changed on disk at %1</translation>
    </message>
    <message>
        <source>Восстановлено в %1</source>
        <translation>Restored at %1</translation>
    </message>
    <message>
        <source>Резервные копии..</source>
        <translation>Backups..</translation>
    </message>
    <message>
        <source>%1, строка %2 (не показана в окне)</source>
        <translation>%1, line %2 (not shown in the window)</translation>
    </message>
</context>
<context>
    <name>refdb</name>
    <message>
        <source>(неизвестно)</source>
        <extracomment>a trader whose name the facts do not know</extracomment>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>Атакующий</source>
        <extracomment>attackSkillSlot</extracomment>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Комбо</source>
        <extracomment>attackComboSlot</extracomment>
        <translation>Combo</translation>
    </message>
    <message>
        <source>На себя</source>
        <extracomment>useSelf_skill</extracomment>
        <translation>Self</translation>
    </message>
    <message>
        <source>На партию</source>
        <extracomment>partySkill</extracomment>
        <translation>Party</translation>
    </message>
</context>
</TS>
