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
    <name>Entry</name>
    <message>
        <source>Серверы tables/servers.txt (nbl -import --server ИМЯ):</source>
        <translation>Servers of tables/servers.txt (nbl -import --server NAME):</translation>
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
        <source>
Эти блоки показаны только для чтения и не сохраняются.</source>
        <translation>
These blocks are shown read-only and are not saved.</translation>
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
</context>
</TS>
