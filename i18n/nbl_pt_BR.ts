<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
<context>
    <name>BackupStore</name>
    <message>
        <source>Сохранение</source>
        <translation>Salvamento</translation>
    </message>
    <message>
        <source>Контроль вещей</source>
        <translation>Controle de itens</translation>
    </message>
    <message>
        <source>Копия в профиль</source>
        <translation>Cópia para o perfil</translation>
    </message>
    <message>
        <source>Менеджер</source>
        <translation>Gerenciador</translation>
    </message>
    <message>
        <source>Объединение</source>
        <translation>Mesclagem</translation>
    </message>
    <message>
        <source>Восстановление</source>
        <translation>Restauração</translation>
    </message>
    <message>
        <source>Запуск бота</source>
        <translation>Início do bot</translation>
    </message>
    <message>
        <source>Удаление профиля</source>
        <translation>Exclusão de perfil</translation>
    </message>
    <message>
        <source>Изменение параметра</source>
        <translation>Alteração de opção</translation>
    </message>
    <message>
        <source>Группа ботов</source>
        <translation>Grupo de bots</translation>
    </message>
    <message>
        <source>«%1» не папка</source>
        <translation>“%1” não é uma pasta</translation>
    </message>
    <message>
        <source>папка «%1» не создаётся</source>
        <translation>a pasta “%1” não pode ser criada</translation>
    </message>
    <message>
        <source>%1 (control/)</source>
        <translation>%1 (control/)</translation>
    </message>
    <message>
        <source>%1 (удалён)</source>
        <translation>%1 (excluído)</translation>
    </message>
    <message>
        <source>«%1» не записывается</source>
        <translation>“%1” não pode ser gravado</translation>
    </message>
</context>
<context>
    <name>BatchEdit</name>
    <message>
        <source>ключ не указан</source>
        <translation>nenhuma chave indicada</translation>
    </message>
    <message>
        <source>в ключе «%1» пробел, #, { или }</source>
        <translation>a chave “%1” contém espaço, #, { ou }</translation>
    </message>
    <message>
        <source>«%1» — не ключ</source>
        <translation>“%1” não é uma chave</translation>
    </message>
    <message>
        <source>в значении перевод строки</source>
        <translation>o valor contém uma quebra de linha</translation>
    </message>
    <message>
        <source>config.txt в Windows-1251</source>
        <translation>config.txt em Windows-1251</translation>
    </message>
    <message>
        <source>изменён после просмотра</source>
        <translation>alterado depois da prévia</translation>
    </message>
    <message>
        <source>изменится</source>
        <translation>vai mudar</translation>
    </message>
    <message>
        <source>без изменений</source>
        <translation>sem mudança</translation>
    </message>
    <message>
        <source>нет в config.txt</source>
        <translation>não está no config.txt</translation>
    </message>
    <message>
        <source>бот читает другую строку: %1</source>
        <translation>o bot lê outra linha: %1</translation>
    </message>
    <message>
        <source>ошибка: %1</source>
        <translation>erro: %1</translation>
    </message>
</context>
<context>
    <name>BatchUndo</name>
    <message>
        <source>Папка %1 не создаётся.</source>
        <translation>A pasta %1 não pode ser criada.</translation>
    </message>
    <message>
        <source>запись для отмены не сохранена: %1</source>
        <translation>o registro para desfazer não foi salvo: %1</translation>
    </message>
    <message>
        <source>резервная копия не сохранялась</source>
        <translation>nenhuma cópia de segurança foi guardada</translation>
    </message>
    <message>
        <source>резервная копия %1 пропала или повреждена</source>
        <translation>a cópia de segurança %1 sumiu ou está danificada</translation>
    </message>
    <message>
        <source>изменён после этого изменения, пропущен</source>
        <translation>alterado depois desta alteração, ignorado</translation>
    </message>
    <message>
        <source>повреждена</source>
        <translation>danificado</translation>
    </message>
</context>
<context>
    <name>BlockAreas</name>
    <message>
        <source>В config.txt нет строки «%1».</source>
        <translation>O config.txt não tem a linha “%1”.</translation>
    </message>
    <message>
        <source>В config.txt после строки «%1» нет строки, которая начинается с «%2».</source>
        <translation>No config.txt, depois da linha “%1” não há linha que comece com “%2”.</translation>
    </message>
    <message>
        <source>скиллов</source>
        <translation>habilidades</translation>
    </message>
    <message>
        <source>покупок</source>
        <translation>compras</translation>
    </message>
    <message>
        <source>взятия со склада</source>
        <translation>retiradas do armazém</translation>
    </message>
    <message>
        <source>В config.txt область блоков %1 (строки %2–%3) пересекается с областью блоков %4 (строки %5–%6). Обе области сохраняются как есть, без изменений.</source>
        <translation>No config.txt a área de blocos de %1 (linhas %2–%3) se sobrepõe à área de blocos de %4 (linhas %5–%6). As duas áreas são salvas como estão, sem mudanças.</translation>
    </message>
</context>
<context>
    <name>BotBeside</name>
    <message>
        <source>бот этой учетной записи уже работает</source>
        <translation>o bot desta conta já está rodando</translation>
    </message>
    <message>
        <source>NBL_PROFILE=%1 без записи бота (%2)</source>
        <translation>NBL_PROFILE=%1 sem registro de bot (%2)</translation>
    </message>
    <message>
        <source>Окно бота «%1» не найдено, команда &quot;reload all&quot; не отправлена.</source>
        <translation>A janela do bot “%1” não foi encontrada, o comando &quot;reload all&quot; não foi enviado.</translation>
    </message>
</context>
<context>
    <name>BotCommands</name>
    <message>
        <source>Нет профиля «%1»</source>
        <translation>Não existe o perfil “%1”</translation>
    </message>
    <message>
        <source>%1:%2: значение заменено на ***</source>
        <translation>%1:%2: valor substituído por ***</translation>
    </message>
    <message>
        <source>%1:%2: %3 без значения</source>
        <translation>%1:%2: %3 sem o valor</translation>
    </message>
    <message>
        <source>Использование: nbl -export ПРОФИЛЬ ВЫХОД(.zip)</source>
        <translation>Uso: nbl -export PERFIL SAÍDA(.zip)</translation>
    </message>
    <message>
        <source>не экспортирован: %1</source>
        <translation>não exportado: %1</translation>
    </message>
    <message>
        <source>Записано: %1</source>
        <translation>Gravado: %1</translation>
    </message>
</context>
<context>
    <name>BotConflicts</name>
    <message>
        <source>Конфликт: %1 и %2 — один аккаунт «%3» на «%4», тот же персонаж</source>
        <translation>Conflito: %1 e %2 — uma só conta “%3” em “%4”, o mesmo personagem</translation>
    </message>
    <message>
        <source>Конфликт: %1 и %2 — один аккаунт «%3» на «%4»</source>
        <translation>Conflito: %1 e %2 — uma só conta “%3” em “%4”</translation>
    </message>
    <message>
        <source>Конфликт: %1 и %2 — один порт %3</source>
        <translation>Conflito: %1 e %2 — uma só porta %3</translation>
    </message>
    <message>
        <source>Предупреждение: %1 и %2 — один bindIp %3</source>
        <translation>Aviso: %1 e %2 — um só bindIp %3</translation>
    </message>
    <message>
        <source>Предупреждение: %1 и %2 — одни файлы логов в %3</source>
        <translation>Aviso: %1 e %2 — os mesmos arquivos de log em %3</translation>
    </message>
</context>
<context>
    <name>BotExport</name>
    <message>
        <source>не удалось создать %1</source>
        <translation>não foi possível criar %1</translation>
    </message>
    <message>
        <source>%1 уже существует</source>
        <translation>%1 já existe</translation>
    </message>
    <message>
        <source>эта сборка не пишет zip: укажите папку</source>
        <translation>esta versão não grava zip: indique uma pasta</translation>
    </message>
    <message>
        <source>Нет папки %1</source>
        <translation>Não existe a pasta %1</translation>
    </message>
    <message>
        <source>%1: ссылка</source>
        <translation>%1: um link</translation>
    </message>
    <message>
        <source>%1: не текст (байт NUL)</source>
        <translation>%1: não é texto (um byte NUL)</translation>
    </message>
</context>
<context>
    <name>BotKeys</name>
    <message>
        <source>config.txt не прочитан: %1</source>
        <translation>config.txt não lido: %1</translation>
    </message>
</context>
<context>
    <name>BotLaunch</name>
    <message>
        <source> Вставка NBL осталась в нём; она будет удалена при следующем запуске.</source>
        <translation> A inserção do NBL ficou nele; ela será removida no próximo início.</translation>
    </message>
    <message>
        <source>Нет папки учетной записи &quot;%1&quot;.</source>
        <translation>Não existe a pasta da conta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Бот не запущен: %1</source>
        <translation>O bot não foi iniciado: %1</translation>
    </message>
    <message>
        <source>Окно бота не появилось за %1 с. Запуск прерван.</source>
        <translation>A janela do bot não apareceu em %1 s. O início foi interrompido.</translation>
    </message>
    <message>
        <source>Бот не сменил заголовок своего окна за %1 с. Запуск прерван.</source>
        <translation>O bot não mudou o título da sua janela em %1 s. O início foi interrompido.</translation>
    </message>
    <message>
        <source>Другой запуск бота не закончился за %1 с.</source>
        <translation>Outro início de bot não terminou em %1 s.</translation>
    </message>
</context>
<context>
    <name>BotReading</name>
    <message>
        <source>!include %1: файл включает сам себя</source>
        <translation>!include %1: o arquivo inclui a si mesmo</translation>
    </message>
    <message>
        <source>!include %1: файл не найден</source>
        <translation>!include %1: arquivo não encontrado</translation>
    </message>
    <message>
        <source>!include без имени файла</source>
        <translation>!include sem nome de arquivo</translation>
    </message>
    <message>
        <source>блок «%1» не закрыт до конца файла</source>
        <translation>o bloco “%1” não é fechado até o fim do arquivo</translation>
    </message>
</context>
<context>
    <name>BotRecord</name>
    <message>
        <source>запись бота повреждена: %1</source>
        <translation>o registro do bot está danificado: %1</translation>
    </message>
    <message>
        <source>имя с «%1» нельзя запустить рядом с другими</source>
        <translation>um nome com “%1” não pode ser iniciado ao lado de outros</translation>
    </message>
    <message>
        <source>папка логов не указана</source>
        <translation>nenhuma pasta de logs indicada</translation>
    </message>
    <message>
        <source>папка логов должна быть латиницей</source>
        <translation>a pasta de logs deve ter letras latinas</translation>
    </message>
</context>
<context>
    <name>ChangeNotes</name>
    <message>
        <source>Файл изменён на диске после загрузки.</source>
        <translation>O arquivo foi alterado no disco após o carregamento.</translation>
    </message>
    <message>
        <source>Сохранение не изменит этот файл.</source>
        <translation>Salvar não alterará este arquivo.</translation>
    </message>
    <message>
        <source>Файл будет создан.</source>
        <translation>O arquivo será criado.</translation>
    </message>
    <message>
        <source>Файл в кодировке Windows-1251 будет записан в UTF-8.</source>
        <translation>O arquivo na codificação Windows-1251 será gravado em UTF-8.</translation>
    </message>
    <message>
        <source>без ваших правок: бот на Linux не читает Windows-1251, поэтому сохранение записывает файл в UTF-8 с тем же текстом.</source>
        <translation>sem edição sua: o bot no Linux não lê Windows-1251, então salvar grava o arquivo em UTF-8 com o mesmo texto.</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Запуск: nbl -lint [ПАПКА]</source>
        <translation>Uso: nbl -lint [PASTA]</translation>
    </message>
    <message>
        <source> | бот: %1</source>
        <translation> | bot: %1</translation>
    </message>
    <message>
        <source> | варианты: %1</source>
        <translation> | sugestões: %1</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>подсказка</source>
        <translation>dica</translation>
    </message>
    <message>
        <source>Имена не проверены: база устарела</source>
        <translation>Nomes não verificados: a base está desatualizada</translation>
    </message>
    <message>
        <source>Имена не проверены: нет базы Data/rodb.db</source>
        <translation>Nomes não verificados: não há a base Data/rodb.db</translation>
    </message>
    <message>
        <source>Бот не знает скилл «%1»</source>
        <translation>O bot não conhece a habilidade “%1”</translation>
    </message>
    <message>
        <source>Бот не знает предмет «%1»</source>
        <translation>O bot não conhece o item “%1”</translation>
    </message>
    <message>
        <source>Бот не знает локацию «%1»</source>
        <translation>O bot não conhece o mapa “%1”</translation>
    </message>
    <message>
        <source>Бот не знает статус «%1»</source>
        <translation>O bot não conhece o status “%1”</translation>
    </message>
    <message>
        <source>%1. Возможно: %2</source>
        <translation>%1. Talvez: %2</translation>
    </message>
    <message>
        <source>Неполный адрес NPC «%1»: бот ждёт «локация x y»</source>
        <translation>Localização do NPC “%1” incompleta: o bot espera “mapa x y”</translation>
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
        <translation>estado</translation>
    </message>
    <message>
        <source> &lt;mapname: текст&gt;</source>
        <translation> &lt;mapname: texto&gt;</translation>
    </message>
    <message>
        <source> [not] &lt;mapname: текст&gt; [&lt;x1&gt; &lt;y1&gt; [&lt;x2&gt; &lt;y2&gt;]] [, ...]: числа</source>
        <translation> [not] &lt;mapname: texto&gt; [&lt;x1&gt; &lt;y1&gt; [&lt;x2&gt; &lt;y2&gt;]] [, ...]: números</translation>
    </message>
    <message>
        <source> (&lt;mapname: текст&gt;|any) [, ...]</source>
        <translation> (&lt;mapname: texto&gt;|any) [, ...]</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;amount: число&gt;[%]</source>
        <translation> &lt;condition: sinal&gt; &lt;amount: número&gt;[%]</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;amount: число&gt;</source>
        <translation> &lt;condition: sinal&gt; &lt;amount: número&gt;</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;slots: число&gt;</source>
        <translation> &lt;condition: sinal&gt; &lt;slots: número&gt;</translation>
    </message>
    <message>
        <source> [not] &lt;status: текст&gt; [, ...]</source>
        <translation> [not] &lt;status: texto&gt; [, ...]</translation>
    </message>
    <message>
        <source> &quot;&lt;item: текст&gt;&quot; &lt;condition: знак&gt; &lt;amount: число&gt; [, ...]</source>
        <translation> &quot;&lt;item: texto&gt;&quot; &lt;condition: sinal&gt; &lt;amount: número&gt; [, ...]</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;level: число&gt;</source>
        <translation> &lt;condition: sinal&gt; &lt;level: número&gt;</translation>
    </message>
    <message>
        <source> &lt;job: текст&gt;</source>
        <translation> &lt;job: texto&gt;</translation>
    </message>
    <message>
        <source>воздействие</source>
        <extracomment>spell</extracomment>
        <translation>efeito</translation>
    </message>
    <message>
        <source> &lt;spell: текст&gt; [, ...]</source>
        <translation> &lt;spell: texto&gt; [, ...]</translation>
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
        <translation>arredores</translation>
    </message>
    <message>
        <source> &lt;monstername: текст&gt; [, ...]</source>
        <translation> &lt;monstername: texto&gt; [, ...]</translation>
    </message>
    <message>
        <source> &lt;condition: знак&gt; &lt;number: число&gt;</source>
        <translation> &lt;condition: sinal&gt; &lt;number: número&gt;</translation>
    </message>
    <message>
        <source> &quot;&lt;playername: текст&gt;&quot; [, &lt;distance: число&gt; ]</source>
        <translation> &quot;&lt;playername: texto&gt;&quot; [, &lt;distance: número&gt; ]</translation>
    </message>
    <message>
        <source> [&lt;slot: число&gt;] (&lt;item: текст&gt;|none) [, ...]</source>
        <translation> [&lt;slot: número&gt;] (&lt;item: texto&gt;|none) [, ...]</translation>
    </message>
    <message>
        <source> &lt;variable: переменная&gt; (unset|&lt;condition: знак&gt; &lt;value: переменная&gt;)</source>
        <translation> &lt;variable: variável&gt; (unset|&lt;condition: sinal&gt; &lt;value: variável&gt;)</translation>
    </message>
    <message>
        <source> &lt;nested variable: переменная&gt; (unset|&lt;condition: знак&gt; &lt;value: переменная&gt;)</source>
        <translation> &lt;nested variable: variável&gt; (unset|&lt;condition: sinal&gt; &lt;value: variável&gt;)</translation>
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
        <translation>mensagem</translation>
    </message>
    <message>
        <source> (&quot;&lt;text: текст&gt;&quot;|/&lt;regexp: Рег.выражение&gt;/[i])</source>
        <translation> (&quot;&lt;text: texto&gt;&quot;|/&lt;regexp: expressão regular&gt;/[i])</translation>
    </message>
    <message>
        <source> (&quot;&lt;text: текст&gt;&quot;|/&lt;regexp: Рег.выражение&gt;/[i]) [, &lt;player: текст&gt;]</source>
        <translation> (&quot;&lt;text: texto&gt;&quot;|/&lt;regexp: expressão regular&gt;/[i]) [, &lt;player: texto&gt;]</translation>
    </message>
    <message>
        <source> (&quot;&lt;text: текст&gt;&quot;|/&lt;regexp: Рег.выражение&gt;/[i]) [, &lt;distance: число&gt;]</source>
        <translation> (&quot;&lt;text: texto&gt;&quot;|/&lt;regexp: expressão regular&gt;/[i]) [, &lt;distance: número&gt;]</translation>
    </message>
    <message>
        <source> &lt;hookname: имя&gt;</source>
        <translation> &lt;hookname: nome&gt;</translation>
    </message>
    <message>
        <source> &lt;hash key: переменная&gt;</source>
        <translation> &lt;hash key: variável&gt;</translation>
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
        <translation>parâmetro</translation>
    </message>
    <message>
        <source> &lt;n: секунды&gt;</source>
        <translation> &lt;n: segundos&gt;</translation>
    </message>
    <message>
        <source>конфигурация</source>
        <extracomment>macro_delay
----------
orphan</extracomment>
        <translation>configuração</translation>
    </message>
    <message>
        <source> &lt;num: число&gt;</source>
        <translation> &lt;num: número&gt;</translation>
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
        <translation>procedimento</translation>
    </message>
    <message>
        <source> &lt;variable: переменная&gt; &lt;value: значение&gt;</source>
        <translation> &lt;variable: variável&gt; &lt;value: valor&gt;</translation>
    </message>
    <message>
        <source> &lt;name: имя&gt;</source>
        <translation> &lt;name: nome&gt;</translation>
    </message>
    <message>
        <source> &lt;method: параметр&gt;</source>
        <translation> &lt;method: parâmetro&gt;</translation>
    </message>
    <message>
        <source> &lt;command: консольная комманда&gt;</source>
        <translation> &lt;command: comando do console&gt;</translation>
    </message>
    <message>
        <source> &lt;text: текст&gt;</source>
        <translation> &lt;text: texto&gt;</translation>
    </message>
    <message>
        <source> &lt;name: имя macro&gt; &lt;n: cекунды&gt;</source>
        <translation> &lt;name: nome da macro&gt; &lt;n: segundos&gt;</translation>
    </message>
    <message>
        <source> &lt;name: имя automacro&gt; | all&gt;</source>
        <translation> &lt;name: nome da automacro&gt; | all&gt;</translation>
    </message>
    <message>
        <source> &lt;name: имя automacro&gt;</source>
        <translation> &lt;name: nome da automacro&gt;</translation>
    </message>
    <message>
        <source> &lt;option: параметр&gt; &lt;value: значение&gt;</source>
        <translation> &lt;option: parâmetro&gt; &lt;value: valor&gt;</translation>
    </message>
    <message>
        <source> &lt;label: метка&gt;</source>
        <translation> &lt;label: rótulo&gt;</translation>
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
        <translation>função</translation>
    </message>
    <message>
        <source> (&lt;x: число&gt; &lt;y: число&gt;): ID</source>
        <translation> (&lt;x: número&gt; &lt;y: número&gt;): ID</translation>
    </message>
    <message>
        <source> (&lt;item: текст&gt;)\style{-B}: ID</source>
        <translation> (&lt;item: texto&gt;)\style{-B}: ID</translation>
    </message>
    <message>
        <source> (&lt;name: текст&gt;)\style{-B}: ID</source>
        <translation> (&lt;name: texto&gt;)\style{-B}: ID</translation>
    </message>
    <message>
        <source> (&quot;&lt;argument1: текст&gt;&quot;[, &quot;&lt;argument2: текст&gt;&quot;[, ...]])\style{-B}: argumentX</source>
        <translation> (&quot;&lt;argument1: texto&gt;&quot;[, &quot;&lt;argument2: texto&gt;&quot;[, ...]])\style{-B}: argumentX</translation>
    </message>
    <message>
        <source> (&lt;n: число&gt;, &lt;m: число&gt;)\style{-B}: число</source>
        <translation> (&lt;n: número&gt;, &lt;m: número&gt;)\style{-B}: número</translation>
    </message>
    <message>
        <source> (&lt;item: текст&gt;)\style{-B}: кол-во</source>
        <translation> (&lt;item: texto&gt;)\style{-B}: quantidade</translation>
    </message>
    <message>
        <source> (&lt;argument: текст&gt;)\style{-B}: число</source>
        <translation> (&lt;argument: texto&gt;)\style{-B}: número</translation>
    </message>
    <message>
        <source> (&quot;&lt;argument: текст&gt;&quot;, &lt;n: число&gt;)\style{-B}: символ</source>
        <translation> (&quot;&lt;argument: texto&gt;&quot;, &lt;n: número&gt;)\style{-B}: caractere</translation>
    </message>
    <message>
        <source> (&lt;variable: параметр конфигурации&gt;)\style{-B}:</source>
        <translation> (&lt;variable: opção da config&gt;)\style{-B}:</translation>
    </message>
    <message>
        <source> (&lt;name: текст&gt;): ID</source>
        <translation> (&lt;name: texto&gt;): ID</translation>
    </message>
    <message>
        <source> (&lt;item: текст&gt;): ID</source>
        <translation> (&lt;item: texto&gt;): ID</translation>
    </message>
    <message>
        <source> (&lt;item: число&gt;): цена</source>
        <translation> (&lt;item: número&gt;): preço</translation>
    </message>
    <message>
        <source> (&lt;item: число&gt;): кол-во</source>
        <translation> (&lt;item: número&gt;): quantidade</translation>
    </message>
    <message>
        <source> (&lt;n: число&gt;, &lt;list: текст&gt;): текст</source>
        <translation> (&lt;n: número&gt;, &lt;list: texto&gt;): texto</translation>
    </message>
    <message>
        <source> (&lt;list: текст&gt;): кол-во</source>
        <translation> (&lt;list: texto&gt;): quantidade</translation>
    </message>
    <message>
        <source> (&lt;text: текст&gt;): текст для Рег.выражения</source>
        <translation> (&lt;text: texto&gt;): texto para expressão regular</translation>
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
        <translation>constante</translation>
    </message>
    <message>
        <source> :число</source>
        <translation> :número</translation>
    </message>
    <message>
        <source> :текст</source>
        <translation> :texto</translation>
    </message>
    <message>
        <source> :текст (ник игрока)</source>
        <translation> :texto (nome do jogador)</translation>
    </message>
    <message>
        <source> :текст из сработавшего automacro</source>
        <translation> :texto da automacro disparada</translation>
    </message>
    <message>
        <source> :текст из automacro (&quot;123 234 prontera&quot;)</source>
        <translation> :texto da automacro (&quot;123 234 prontera&quot;)</translation>
    </message>
    <message>
        <source> :число из automacro (расстояние)</source>
        <translation> :número da automacro (distância)</translation>
    </message>
    <message>
        <source> :число из automacro (ID)</source>
        <translation> :número da automacro (ID)</translation>
    </message>
    <message>
        <source> :число из automacro (ID вида монстра)</source>
        <translation> :número da automacro (ID do tipo de monstro)</translation>
    </message>
    <message>
        <source> :число из automacro (кол-во рядом)</source>
        <translation> :número da automacro (quantos por perto)</translation>
    </message>
    <message>
        <source> :текст из automacro (ник игрока)</source>
        <translation> :texto da automacro (nome do jogador)</translation>
    </message>
    <message>
        <source> :число из automacro</source>
        <translation> :número da automacro</translation>
    </message>
    <message>
        <source> :текст из automacro (профессия)</source>
        <translation> :texto da automacro (classe)</translation>
    </message>
    <message>
        <source> :число из automacro (ID аккаунта)</source>
        <translation> :número da automacro (ID da conta)</translation>
    </message>
    <message>
        <source> :текст из automacro (гильдия)</source>
        <translation> :texto da automacro (clã)</translation>
    </message>
    <message>
        <source> :число из automacro (ID игрока)</source>
        <translation> :número da automacro (ID do jogador)</translation>
    </message>
    <message>
        <source> :текст из automacro (monster|player)</source>
        <translation> :texto da automacro (monster|player)</translation>
    </message>
    <message>
        <source> :текст из automacro (имя)</source>
        <translation> :texto da automacro (nome)</translation>
    </message>
    <message>
        <source> :текст из automacro (&quot;123 234&quot;)</source>
        <translation> :texto da automacro (&quot;123 234&quot;)</translation>
    </message>
    <message>
        <source> :текст из automacro (умение)</source>
        <translation> :texto da automacro (habilidade)</translation>
    </message>
    <message>
        <source> :текст из automacro (ник цели)</source>
        <translation> :texto da automacro (nome do alvo)</translation>
    </message>
    <message>
        <source> :текст из automacro (тип источника)</source>
        <translation> :texto da automacro (tipo da fonte)</translation>
    </message>
    <message>
        <source> :текст предыдущиее совпадение с Рег.выражением</source>
        <translation> :texto da correspondência anterior da expressão regular</translation>
    </message>
    <message>
        <source> :текст имя automacro</source>
        <translation> :texto nome da automacro</translation>
    </message>
</context>
<context>
    <name>ConfigDocument</name>
    <message>
        <source>Сохранено в %1</source>
        <translation>Salvo às %1</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (sem mudanças)</translation>
    </message>
    <message>
        <source>; добавлены в конец config.txt: %1</source>
        <translation>; adicionados ao fim do config.txt: %1</translation>
    </message>
    <message>
        <source>; %1 переведён из Windows-1251 в UTF-8</source>
        <translation>; %1 convertido de Windows-1251 para UTF-8</translation>
    </message>
    <message>
        <source> и </source>
        <translation> e </translation>
    </message>
    <message>
        <source>; не записаны (бот читает их из !include): %1</source>
        <translation>; não gravados (o bot os lê de !include): %1</translation>
    </message>
    <message>
        <source>; не добавлены (config.txt кончается внутри блока или комментария): %1</source>
        <translation>; não adicionados (o config.txt termina dentro de um bloco ou comentário): %1</translation>
    </message>
    <message>
        <source>Эти блоки показаны только для чтения и не сохраняются.</source>
        <translation>Estes blocos são mostrados só para leitura e não são salvos.</translation>
    </message>
</context>
<context>
    <name>ConfigFields</name>
    <message>
        <source>Блок не добавлен: в config.txt нет места для таких блоков, и сохранение не записало бы его.
%1</source>
        <translation>Bloco não adicionado: o config.txt não tem lugar para esses blocos, e salvar não o gravaria.
%1</translation>
    </message>
    <message>
        <source>Место не записано: сохранение не записало бы это поле.
%1</source>
        <translation>Local não gravado: salvar não gravaria este campo.
%1</translation>
    </message>
</context>
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Копирование файлов...</source>
        <translation>Copiando arquivos...</translation>
    </message>
</context>
<context>
    <name>Dataset</name>
    <message>
        <source>Нет соединения с базой данных.</source>
        <translation>Sem conexão com o banco de dados.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Серверы tables/servers.txt (nbl -import --server ИМЯ):</source>
        <translation>Servidores de tables/servers.txt (nbl -import --server NOME):</translation>
    </message>
</context>
<context>
    <name>EventMacroLint</name>
    <message>
        <source>число (можно дробное)</source>
        <translation>um número (decimais aceitos)</translation>
    </message>
    <message>
        <source>terminate, terminate_last_call, reregister или reregister_safe</source>
        <translation>terminate, terminate_last_call, reregister ou reregister_safe</translation>
    </message>
    <message>
        <source>auto, manual или off (можно несколько через запятую)</source>
        <translation>auto, manual ou off (vários separados por vírgula)</translation>
    </message>
    <message>
        <source>AI_start, AI_pre, AI_middle или AI_post</source>
        <translation>AI_start, AI_pre, AI_middle ou AI_post</translation>
    </message>
    <message>
        <source>У «%1» нет закрывающей «}»: бот прервёт загрузку</source>
        <translation>“%1” não tem “}” de fechamento: o bot interrompe o carregamento</translation>
    </message>
    <message>
        <source>В automacro нет условий: eventMacro его пропустит</source>
        <translation>A automacro não tem condições: o eventMacro a ignora</translation>
    </message>
    <message>
        <source>Пробел в имени «%1»: eventMacro пропустит блок</source>
        <translation>Um espaço no nome “%1”: o eventMacro ignora o bloco</translation>
    </message>
    <message>
        <source>«%1» уже в строке %2: eventMacro не загрузит ни один из них</source>
        <translation>“%1” já está na linha %2: o eventMacro não carrega nenhum dos dois</translation>
    </message>
    <message>
        <source>«%1» уже в строке %2: eventMacro пропустит automacro</source>
        <translation>“%1” já está na linha %2: o eventMacro ignora a automacro</translation>
    </message>
    <message>
        <source>Синтаксис плагина macro, а файл читает eventMacro</source>
        <translation>Sintaxe do plugin macro, mas quem lê o arquivo é o eventMacro</translation>
    </message>
    <message>
        <source>«%1» и «%2» — события: в automacro может быть только одно</source>
        <translation>“%1” e “%2” são eventos: uma automacro só pode ter um</translation>
    </message>
    <message>
        <source>Метки «:%1» нет в этом macro</source>
        <translation>Não há o rótulo “:%1” nesta macro</translation>
    </message>
    <message>
        <source>«%1» только для чтения</source>
        <translation>“%1” é somente leitura</translation>
    </message>
    <message>
        <source>Файл «%1» не в UTF-8 (строка %2): бот прервёт загрузку</source>
        <translation>O arquivo “%1” não está em UTF-8 (linha %2): o bot interrompe o carregamento</translation>
    </message>
    <message>
        <source>Нужен пробел после «%1» и перед «{»: иначе бот не найдёт конец блока</source>
        <translation>É preciso um espaço depois de “%1” e antes de “{”: senão o bot não encontra o fim do bloco</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>%1: нет такой папки</source>
        <translation>%1: pasta inexistente</translation>
    </message>
    <message>
        <source>%1: папка не копируется в саму себя</source>
        <translation>%1: uma pasta não é copiada para dentro de si mesma</translation>
    </message>
    <message>
        <source>Не удалось скопировать папку &quot;%1&quot; в &quot;%2&quot;.</source>
        <translation>Não foi possível copiar a pasta &quot;%1&quot; para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Не удалось заменить папку &quot;%1&quot;.</source>
        <translation>Não foi possível substituir a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не удалось заменить папку &quot;%1&quot; и вернуть её на место: её содержимое сохранено в &quot;%2&quot;.</source>
        <translation>Não foi possível substituir a pasta &quot;%1&quot; nem devolvê-la ao lugar: seu conteúdo foi guardado em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Недопустимое имя учетной записи: &quot;%1&quot;. Имя должно быть одним именем папки (не пустым, не &quot;.&quot; и не &quot;..&quot;, без символов / и \ и без управляющих символов).</source>
        <translation>Nome de conta inválido: &quot;%1&quot;. O nome deve ser um único nome de pasta (não vazio, não &quot;.&quot; nem &quot;..&quot;, sem os caracteres / e \ e sem caracteres de controle).</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Какой-то глюк в программе.</source>
        <translation>Algum defeito no programa.</translation>
    </message>
    <message>
        <source>Окно бота не найдено, команда &quot;reload all&quot; не отправлена. Перезагрузите настройки в боте вручную.</source>
        <translation>A janela do bot não foi encontrada, o comando &quot;reload all&quot; não foi enviado. Recarregue as configurações no bot manualmente.</translation>
    </message>
    <message>
        <source>Бот запущен от имени администратора, а NBL — нет: Windows не пропускает к боту нажатия клавиш и щелчки. Запустите бота и NBL с одинаковыми правами. Команда &quot;reload all&quot; не отправлена.</source>
        <translation>O bot roda como administrador e o NBL não: o Windows não deixa teclas nem cliques chegarem ao bot. Inicie o bot e o NBL com os mesmos direitos. O comando &quot;reload all&quot; não foi enviado.</translation>
    </message>
    <message>
        <source>Windows не дала вывести окно бота на передний план, команда &quot;reload all&quot; не отправлена. Перезагрузите настройки в боте вручную.</source>
        <translation>O Windows não deixou a janela do bot vir para a frente, o comando &quot;reload all&quot; não foi enviado. Recarregue as configurações no bot manualmente.</translation>
    </message>
    <message>
        <source>Другой конфигуратор вводит команду в окно бота, команда &quot;reload all&quot; не отправлена. Перезагрузите настройки в боте вручную.</source>
        <translation>Outro configurador está digitando na janela de um bot, o comando &quot;reload all&quot; não foi enviado. Recarregue as configurações no bot manualmente.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>покупатьАвтоматически НАИМЕНОВАНИЕ {</source>
        <extracomment>buyAuto</extracomment>
        <translation>comprarAutomaticamente NOME {</translation>
    </message>
    <message>
        <source>положение продавца (alberta 10 100, prt_in 5 1, ..)</source>
        <extracomment>npc</extracomment>
        <translation>posição do vendedor (alberta 10 100, prt_in 5 1, ..)</translation>
    </message>
    <message>
        <source>... ???</source>
        <extracomment>standpoint</extracomment>
        <translation>... ???</translation>
    </message>
    <message>
        <source>расстояние до НПЦ (1, 10, ..)</source>
        <extracomment>distance</extracomment>
        <translation>distância até o NPC (1, 10, ..)</translation>
    </message>
    <message>
        <source>приобрести минимальное кол-во = (2 - 1000 ...)</source>
        <extracomment>minAmount</extracomment>
        <translation>comprar quantidade mínima = (2 - 1000 ...)</translation>
    </message>
    <message>
        <source>приобрести максимальное кол-во = (2 - 1000 ...)</source>
        <extracomment>maxAmount</extracomment>
        <translation>comprar quantidade máxima = (2 - 1000 ...)</translation>
    </message>
    <message>
        <source>достатьИзКафры Наименование {</source>
        <extracomment>getAuto</extracomment>
        <translation>pegarDaKafra Nome {</translation>
    </message>
    <message>
        <source>достать минимальное кол-во (1..1000...)</source>
        <extracomment>minAmount</extracomment>
        <translation>pegar quantidade mínima (1..1000...)</translation>
    </message>
    <message>
        <source>достать максимальное кол-во (1..1000...)</source>
        <extracomment>maxAmount</extracomment>
        <translation>pegar quantidade máxima (1..1000...)</translation>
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
        <translation>A tabela de comandos do bot (&quot;%handlers = (&quot; ou &quot;register(&quot;) não foi encontrada em src/Commands.pm, por isso o comando nbl não foi adicionado.</translation>
    </message>
    <message>
        <source>меню NBL (нет строки &quot;# Help menu&quot; или &quot;}&quot; после неё)</source>
        <translation>o menu NBL (sem a linha &quot;# Help menu&quot; ou sem &quot;}&quot; depois dela)</translation>
    </message>
    <message>
        <source>кнопка RAll (нет строки &quot;$infoPanel-&gt;SetSizerAndFit($hsizer);&quot;)</source>
        <translation>o botão RAll (sem a linha &quot;$infoPanel-&gt;SetSizerAndFit($hsizer);&quot;)</translation>
    </message>
    <message>
        <source>В src/Interface/Wx.pm не добавлено: %1.</source>
        <translation>Não adicionado a src/Interface/Wx.pm: %1.</translation>
    </message>
    <message>
        <source>В src/Commands.pm нет строки &quot;sub initHandlers {&quot;: окна ботов не будут подписаны именами учетных записей.</source>
        <translation>src/Commands.pm não tem a linha &quot;sub initHandlers {&quot;: as janelas dos bots não serão marcadas com os nomes das contas.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>%1 не читается: %2</source>
        <translation>%1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>%1 не в UTF-8: прочитан как Windows-1251.</source>
        <translation>%1 não está em UTF-8: lido como Windows-1251.</translation>
    </message>
    <message>
        <source>Справочная база: %1</source>
        <translation>Banco de referência: %1</translation>
    </message>
    <message>
        <source>сервер (master) не указан</source>
        <translation>servidor (master) não informado</translation>
    </message>
    <message>
        <source>сервер «%1»</source>
        <translation>servidor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>: нет tables/servers.txt, взяты только таблицы из tables</source>
        <translation>: sem tables/servers.txt, usadas só as tabelas de tables</translation>
    </message>
    <message>
        <source>: в tables/servers.txt нет такого раздела, взяты только таблицы из tables</source>
        <translation>: tables/servers.txt não tem essa seção, usadas só as tabelas de tables</translation>
    </message>
    <message>
        <source>: взяты только таблицы из tables</source>
        <translation>: usadas só as tabelas de tables</translation>
    </message>
    <message>
        <source>Папки таблиц: %1</source>
        <translation>Pastas de tabelas: %1</translation>
    </message>
    <message>
        <source>Вещей: %1; скиллов: %2; профессий: %3 (их скиллов: %4)</source>
        <translation>Itens: %1; habilidades: %2; classes: %3 (habilidades delas: %4)</translation>
    </message>
    <message>
        <source>Торговцы: мест %1, предложений %2, цен %3</source>
        <translation>Vendedores: locais %1, ofertas %2, preços %3</translation>
    </message>
    <message>
        <source>Пропущено предложений вещей без названия: %1</source>
        <translation>Ofertas de itens sem nome ignoradas: %1</translation>
    </message>
    <message>
        <source>Пропущено в npc_shops.txt (как их пропускает бот): строк %1, записей %2</source>
        <translation>Ignorado em npc_shops.txt (como o bot ignora): linhas %1, entradas %2</translation>
    </message>
    <message>
        <source>Нет файлов: %1</source>
        <translation>Arquivos ausentes: %1</translation>
    </message>
    <message>
        <source>Внимание: %1</source>
        <translation>Atenção: %1</translation>
    </message>
    <message>
        <source>После %1 нужно значение.</source>
        <translation>%1 precisa de um valor depois.</translation>
    </message>
    <message>
        <source>Непонятный аргумент: %1
Использование: nbl -import [ПАПКА] [--server ИМЯ] [--out ФАЙЛ]</source>
        <translation>Argumento desconhecido: %1
Uso: nbl -import [PASTA] [--server NOME] [--out ARQUIVO]</translation>
    </message>
    <message>
        <source>Импорт прерван: база не изменена.</source>
        <translation>Importação cancelada: o banco não foi alterado.</translation>
    </message>
    <message>
        <source>Папки %1 нет.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>Чтение таблиц</source>
        <translation>Lendo as tabelas</translation>
    </message>
    <message>
        <source>Файл %1 не найден ни в одной папке таблиц (%2) для сервера %3. Справочная база не изменена.</source>
        <translation>O arquivo %1 não está em nenhuma pasta de tabelas (%2) do servidor %3. O banco de referência não foi alterado.</translation>
    </message>
    <message>
        <source>(master не указан)</source>
        <translation>(master não informado)</translation>
    </message>
    <message>
        <source>
Сервер не выбран: %1.</source>
        <translation>
Nenhum servidor escolhido: %1.</translation>
    </message>
    <message>
        <source>Разбор таблиц</source>
        <translation>Analisando as tabelas</translation>
    </message>
    <message>
        <source>Запись базы</source>
        <translation>Gravando o banco</translation>
    </message>
    <message>
        <source>Папку %1 нельзя создать: справочная база не записана.</source>
        <translation>A pasta %1 não pode ser criada: o banco de referência não foi gravado.</translation>
    </message>
    <message>
        <source>В папку %1 нельзя писать (%2): справочная база не изменена.</source>
        <translation>Não é possível gravar na pasta %1 (%2): o banco de referência não foi alterado.</translation>
    </message>
    <message>
        <source>Скиллы и профессии</source>
        <translation>Habilidades e classes</translation>
    </message>
    <message>
        <source>Торговцы</source>
        <translation>Vendedores</translation>
    </message>
    <message>
        <source>Индексы</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>Импорт прерван: справочная база не изменена.</source>
        <translation>Importação cancelada: o banco de referência não foi alterado.</translation>
    </message>
    <message>
        <source>Справочная база не записана: %1</source>
        <translation>O banco de referência não foi gravado: %1</translation>
    </message>
    <message>
        <source>Справочная база не записана в %1: %2</source>
        <translation>O banco de referência não foi gravado em %1: %2</translation>
    </message>
    <message>
        <source>Выбор сервера не запомнен: %1</source>
        <translation>A escolha do servidor não foi lembrada: %1</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>ItemControlTable</name>
    <message>
        <source>Название вещи</source>
        <translation>Nome do item</translation>
    </message>
    <message>
        <source>Оставить(кол-во)</source>
        <translation>Manter(qtd.)</translation>
    </message>
    <message>
        <source>Остальное</source>
        <translation>O resto</translation>
    </message>
    <message>
        <source>Название по базе</source>
        <translation>Nome no banco</translation>
    </message>
</context>
<context>
    <name>ItemsControl</name>
    <message>
        <source>В Кафру</source>
        <extracomment>0: &quot; 1 0&quot;, to storage</extracomment>
        <translation>Ao armazém</translation>
    </message>
    <message>
        <source>В Кафру и из телеги</source>
        <extracomment>1: &quot; 2 0&quot;, to storage and from the cart</extracomment>
        <translation>Armazém e do carrinho</translation>
    </message>
    <message>
        <source>Продать</source>
        <extracomment>2: &quot; 0 1&quot;, sell</extracomment>
        <translation>Vender</translation>
    </message>
    <message>
        <source>В телегу</source>
        <extracomment>3: &quot; 0 0 1&quot;, into the cart</extracomment>
        <translation>Ao carrinho</translation>
    </message>
    <message>
        <source>Из телеги</source>
        <extracomment>4: &quot; 0 0 0 1&quot;, from the cart</extracomment>
        <translation>Do carrinho</translation>
    </message>
    <message>
        <source>Название не может содержать табуляцию или знак #.</source>
        <translation>O nome não pode conter tabulação nem o sinal #.</translation>
    </message>
    <message>
        <source>Название не может начинаться или заканчиваться пробелом.</source>
        <translation>O nome não pode começar nem terminar com espaço.</translation>
    </message>
    <message>
        <source>Название не может содержать управляющие символы.</source>
        <translation>O nome não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>Название не может заканчиваться цифрой: бот прочтёт её как количество.</source>
        <translation>O nome não pode terminar com dígito: o bot o leria como quantidade.</translation>
    </message>
    <message>
        <source>Бот прочтёт это название как «%1».</source>
        <translation>O bot leria este nome como &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Не удалось сохранить выбор языка: %1</source>
        <translation>Não foi possível salvar a escolha do idioma: %1</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Como no sistema</translation>
    </message>
</context>
<context>
    <name>MacroLint</name>
    <message>
        <source>macro «%1» не найден</source>
        <translation>macro “%1” não encontrada</translation>
    </message>
    <message>
        <source>Метки «%1» нет в macro «%2»</source>
        <translation>A macro “%2” não tem o rótulo “%1”</translation>
    </message>
    <message>
        <source>Нет «while … as %1»</source>
        <translation>Não há “while … as %1”</translation>
    </message>
    <message>
        <source>Цикл: «while (…) as МЕТКА» … «end МЕТКА»</source>
        <translation>Um laço: “while (…) as RÓTULO” … “end RÓTULO”</translation>
    </message>
    <message>
        <source>automacro «%1» не найден</source>
        <translation>automacro “%1” não encontrada</translation>
    </message>
    <message>
        <source>&amp;&amp; и || вместе — только в скобках</source>
        <translation>&amp;&amp; e || juntos só entre parênteses</translation>
    </message>
    <message>
        <source>После if бот выполнит только goto, call, stop или «{»</source>
        <translation>Depois de if o bot executa só goto, call, stop ou “{”</translation>
    </message>
    <message>
        <source>Неизвестная команда «%1»</source>
        <translation>Comando desconhecido “%1”</translation>
    </message>
    <message>
        <source>Пишите «$имя = значение»</source>
        <translation>Escreva “$nome = valor”</translation>
    </message>
    <message>
        <source>Вместо «do macro %1» — «call %1»</source>
        <translation>Em vez de “do macro %1”: “call %1”</translation>
    </message>
    <message>
        <source>set: macro_delay, repeat, overrideAI, exclusive, orphan</source>
        <translation>set: macro_delay, repeat, overrideAI, exclusive, orphan</translation>
    </message>
    <message>
        <source>0 или 1</source>
        <translation>0 ou 1</translation>
    </message>
    <message>
        <source>число</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>terminate, reregister или reregister_safe</source>
        <translation>terminate, reregister ou reregister_safe</translation>
    </message>
    <message>
        <source>«{» — в конце строки заголовка</source>
        <translation>“{” vai no fim da linha do cabeçalho</translation>
    </message>
    <message>
        <source>Блок «%1» бот пропустит</source>
        <translation>O bot ignora o bloco “%1”</translation>
    </message>
    <message>
        <source>«%1» без открытого if: строка пропущена</source>
        <translation>“%1” sem um if aberto: a linha é ignorada</translation>
    </message>
    <message>
        <source>У automacro нет call</source>
        <translation>A automacro não tem call</translation>
    </message>
    <message>
        <source>У «%1» нет значения</source>
        <translation>“%1” não tem valor</translation>
    </message>
    <message>
        <source>«%1»: ожидается %2</source>
        <translation>“%1”: espera-se %2</translation>
    </message>
    <message>
        <source>Синтаксис eventMacro, а файл читает плагин macro</source>
        <translation>Sintaxe do eventMacro, mas quem lê o arquivo é o plugin macro</translation>
    </message>
    <message>
        <source>Неизвестное условие automacro «%1»</source>
        <translation>Condição de automacro desconhecida “%1”</translation>
    </message>
    <message>
        <source>Файл «%1» не найден: бот прервёт загрузку</source>
        <translation>Arquivo “%1” não encontrado: o bot interrompe o carregamento</translation>
    </message>
    <message>
        <source>Файл «%1» включает сам себя: бот прервёт загрузку</source>
        <translation>O arquivo “%1” inclui a si mesmo: o bot interrompe o carregamento</translation>
    </message>
    <message>
        <source>В файле «%1» блок не закрыт: бот прервёт загрузку</source>
        <translation>Um bloco em “%1” não é fechado: o bot interrompe o carregamento</translation>
    </message>
    <message>
        <source>Пробел в имени: call возьмёт «%1»</source>
        <translation>Um espaço no nome: call usa “%1”</translation>
    </message>
    <message>
        <source>«%1» уже в строке %2: останется последний (automacro: условия сольются)</source>
        <translation>“%1” já está na linha %2: fica o último (automacro: as condições se juntam)</translation>
    </message>
    <message>
        <source>Строка вне блоков: бот её пропустит — блок закрыт в строке %1</source>
        <translation>Uma linha fora dos blocos: o bot a ignora (um bloco foi fechado na linha %1)</translation>
    </message>
    <message>
        <source>Строка вне блоков: бот её пропустит</source>
        <translation>Uma linha fora dos blocos: o bot a ignora</translation>
    </message>
    <message>
        <source>Блок «%1» не закрыт: после запуска бота automacro не сработают</source>
        <translation>O bloco “%1” não é fechado: com o bot iniciado, nenhuma automacro funciona</translation>
    </message>
    <message>
        <source>Вместо «do macro %1» — «%2»</source>
        <translation>Em vez de “do macro %1”: “%2”</translation>
    </message>
    <message>
        <source>«%1» внутри macro не работает</source>
        <translation>“%1” não funciona dentro de uma macro</translation>
    </message>
    <message>
        <source>Вместо «do macro %1» — «$имя = значение»</source>
        <translation>Em vez de “do macro %1”: “$nome = valor”</translation>
    </message>
    <message>
        <source>«do eval» — только отдельной строкой, без «;»</source>
        <translation>“do eval” só numa linha própria, sem “;”</translation>
    </message>
    <message>
        <source>«имя значение»</source>
        <translation>“nome valor”</translation>
    </message>
    <message>
        <source>«&quot;текст&quot;» или «/шаблон/»</source>
        <translation>“&quot;texto&quot;” ou “/padrão/”</translation>
    </message>
    <message>
        <source>«имя условие значение»</source>
        <translation>“nome condição valor”</translation>
    </message>
    <message>
        <source>«&quot;имя предмета&quot; &lt; число»</source>
        <translation>“&quot;nome do item&quot; &lt; número”</translation>
    </message>
    <message>
        <source>сравнение, например «&lt; 50%»</source>
        <translation>uma comparação como “&lt; 50%”</translation>
    </message>
    <message>
        <source>сравнение, например «&gt;= 08:30»</source>
        <translation>uma comparação como “&gt;= 08:30”</translation>
    </message>
    <message>
        <source>сравнение, например «&gt;= 10»</source>
        <translation>uma comparação como “&gt;= 10”</translation>
    </message>
    <message>
        <source>«%1» — только отдельной строкой, без «;»</source>
        <translation>“%1” só numa linha própria, sem “;”</translation>
    </message>
    <message>
        <source>карта или «$переменная»</source>
        <translation>um mapa ou “$variável”</translation>
    </message>
    <message>
        <source>профессия или «$переменная»</source>
        <translation>uma classe ou “$variável”</translation>
    </message>
</context>
<context>
    <name>NblIni</name>
    <message>
        <source>Папку %1 нельзя создать.</source>
        <translation>A pasta %1 não pode ser criada.</translation>
    </message>
</context>
<context>
    <name>OptionBinding</name>
    <message>
        <source>Этого параметра нет в config.txt: если его изменить, строка добавится в конец файла</source>
        <translation>Esta opção não está no config.txt: se você a mudar, uma linha será adicionada ao fim do arquivo</translation>
    </message>
    <message>
        <source>Бот читает этот параметр из файла «%1» (!include); NBL этот файл не меняет</source>
        <translation>O bot lê esta opção do arquivo “%1” (!include); o NBL não muda esse arquivo</translation>
    </message>
    <message>
        <source>Значение &quot;%1&quot; в config.txt не распознано; при сохранении строка не меняется</source>
        <translation>O valor &quot;%1&quot; no config.txt não foi reconhecido; ao salvar, a linha não muda</translation>
    </message>
</context>
<context>
    <name>OptionPages</name>
    <message>
        <source>Атака</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Атаковать:</source>
        <translation>Atacar:</translation>
    </message>
    <message>
        <source>Не атаковать</source>
        <translation>Não atacar</translation>
    </message>
    <message>
        <source>Только агрессоров</source>
        <translation>Só agressivos</translation>
    </message>
    <message>
        <source>Всех монстров</source>
        <translation>Todos os monstros</translation>
    </message>
    <message>
        <source>Атаковать только на Стат карте</source>
        <translation>Atacar só no mapa fixo</translation>
    </message>
    <message>
        <source>Атаковать монстров, подбирающих ваш лут</source>
        <translation>Atacar monstros que pegam seu saque</translation>
    </message>
    <message>
        <source>Атковать, если никого в радиусе</source>
        <translation>Atacar se ninguém num raio de</translation>
    </message>
    <message>
        <source>клеток</source>
        <translation>células</translation>
    </message>
    <message>
        <source>Атаковать из укрытия/с утесов</source>
        <translation>Atacar de abrigo/penhascos</translation>
    </message>
    <message>
        <source>Проверять линию атаки на преграды</source>
        <translation>Verificar obstáculos na linha de ataque</translation>
    </message>
    <message>
        <source>Атаковать без оружия (важно магу)</source>
        <translation>Atacar sem arma (importa ao mago)</translation>
    </message>
    <message>
        <source>Дистанция</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Дистанция атаки</source>
        <translation>Distância de ataque</translation>
    </message>
    <message>
        <source>Максимальная дистанция</source>
        <translation>Distância máxima</translation>
    </message>
    <message>
        <source>Автоподбор дистанции атаки</source>
        <translation>Distância de ataque automática</translation>
    </message>
    <message>
        <source>Убегать от цели. Держаться на дистанции</source>
        <translation>Fugir do alvo. Manter distância de</translation>
    </message>
    <message>
        <source>Привязка к карте/Стат карта</source>
        <translation>Mapa fixo (lockMap)</translation>
    </message>
    <message>
        <source>Выбрать..</source>
        <translation>Escolher..</translation>
    </message>
    <message>
        <source>Стат позиция по X</source>
        <translation>Posição fixa X</translation>
    </message>
    <message>
        <source>Допуск по X +-</source>
        <translation>Tolerância X +-</translation>
    </message>
    <message>
        <source>Стат позиция по Y</source>
        <translation>Posição fixa Y</translation>
    </message>
    <message>
        <source>Допуск по Y +-</source>
        <translation>Tolerância Y +-</translation>
    </message>
    <message>
        <source>Разрешить боту самостоятельно гулять по локации</source>
        <translation>Deixar o bot andar pelo mapa sozinho</translation>
    </message>
    <message>
        <source>Разрешить боту гулять по городской локации</source>
        <translation>Deixar o bot andar por mapas de cidade</translation>
    </message>
    <message>
        <source>Лут с монстра</source>
        <translation>Saque de monstros</translation>
    </message>
    <message>
        <source>Не поднимать</source>
        <translation>Não pegar</translation>
    </message>
    <message>
        <source>Поднять после смерти атакующих</source>
        <translation>Pegar após a morte dos atacantes</translation>
    </message>
    <message>
        <source>Поднять, даже под атакой</source>
        <translation>Pegar, mesmo sob ataque</translation>
    </message>
    <message>
        <source>Чужой Лут</source>
        <translation>Saque alheio</translation>
    </message>
    <message>
        <source>Не подбирать</source>
        <translation>Não pegar</translation>
    </message>
    <message>
        <source>Отбиться от монстров потом подобрать</source>
        <translation>Repelir monstros, depois pegar</translation>
    </message>
    <message>
        <source>Подобрать, а потом отбиваться</source>
        <translation>Pegar, depois revidar</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Принимать приглашения в партию</source>
        <translation>Aceitar convites de grupo</translation>
    </message>
    <message>
        <source>Собирать лут членов партии</source>
        <translation>Pegar o saque dos membros do grupo</translation>
    </message>
    <message>
        <source>Атаковать</source>
        <translation>Atacar</translation>
    </message>
    <message>
        <source>Монстров, атакованых сопартийцами</source>
        <translation>Monstros atacados pelo grupo</translation>
    </message>
    <message>
        <source>Монстров, атаковавших сопартийцев</source>
        <translation>Monstros que atacaram o grupo</translation>
    </message>
    <message>
        <source>НЕ принимать приглашения в гильдию</source>
        <translation>NÃO aceitar convites de clã</translation>
    </message>
    <message>
        <source>Пароль на управление ботом</source>
        <translation>Senha de controle do bot</translation>
    </message>
    <message>
        <source>Следование</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Разрешить следование</source>
        <translation>Permitir seguir</translation>
    </message>
    <message>
        <source>Ник игрока</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Следовать за</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Держаться на растоянии от</source>
        <translation>Manter distância de</translation>
    </message>
    <message>
        <source>до</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Повторять эмоции игрока. С растояния &lt;=</source>
        <translation>Repetir emoções do jogador. Distância &lt;=</translation>
    </message>
    <message>
        <source>Смотреть в сторону игрока</source>
        <translation>Olhar para o jogador</translation>
    </message>
    <message>
        <source>Принимать положение игрока (сидеть/стоять)</source>
        <translation>Imitar a postura do jogador (sentar/levantar)</translation>
    </message>
    <message>
        <source>Игрок следует за ботом</source>
        <translation>O jogador segue o bot</translation>
    </message>
    <message>
        <source>Атаковать монстров, атакованных игроком</source>
        <translation>Atacar monstros atacados pelo jogador</translation>
    </message>
    <message>
        <source>Сдать вещи в Кафру</source>
        <translation>Guardar itens na Kafra</translation>
    </message>
    <message>
        <source>Разрешить выкладывать лут в Кафру</source>
        <translation>Permitir guardar o saque na Kafra</translation>
    </message>
    <message>
        <source>Кафра, для приема/сдачи лута</source>
        <translation>Kafra para guardar/retirar o saque</translation>
    </message>
    <message>
        <source>Тип кафры</source>
        <translation>Tipo de Kafra</translation>
    </message>
    <message>
        <source>Обычная Кафра</source>
        <translation>Kafra comum</translation>
    </message>
    <message>
        <source>Кафра с Comodo</source>
        <translation>Kafra de Comodo</translation>
    </message>
    <message>
        <source>Другая Кафра (орк данж и т.д.)</source>
        <translation>Outra Kafra (cav. dos orcs etc.)</translation>
    </message>
    <message>
        <source>Шаги доступа к складу Кафры</source>
        <translation>Passos até o armazém Kafra</translation>
    </message>
    <message>
        <source>Пароль доступа к Кафре</source>
        <translation>Senha da Kafra</translation>
    </message>
    <message>
        <source>Перелогиниться после закрытия кафры</source>
        <translation>Relogar após fechar a Kafra</translation>
    </message>
    <message>
        <source>Продать лут NPC</source>
        <translation>Vender saque a um NPC</translation>
    </message>
    <message>
        <source>Разрешить продавать лут NPC</source>
        <translation>Permitir vender o saque a um NPC</translation>
    </message>
    <message>
        <source>Если нагрузка составляет 48%</source>
        <translation>Se o peso chegar a 48%</translation>
    </message>
    <message>
        <source>NPC, которому продавать лут</source>
        <translation>NPC para vender o saque</translation>
    </message>
    <message>
        <source>&lt;Локация&gt; &lt;X&gt; &lt;Y&gt;</source>
        <translation>&lt;Mapa&gt; &lt;X&gt; &lt;Y&gt;</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Открывать магазин автоматически</source>
        <translation>Abrir a loja automaticamente</translation>
    </message>
    <message>
        <source>Принимать запросы на сделку</source>
        <translation>Aceitar pedidos de negociação</translation>
    </message>
    <message>
        <source>Настройка магазина..</source>
        <translation>Loja..</translation>
    </message>
    <message>
        <source>Контроль вещей..</source>
        <translation>Controle itens..</translation>
    </message>
    <message>
        <source>Когда телепортироваться</source>
        <translation>Quando teleportar</translation>
    </message>
    <message>
        <source>Если бот под атакой и HP &lt;=</source>
        <translation>Se sob ataque e HP &lt;=</translation>
    </message>
    <message>
        <source>Если бот под атакой и SP &lt;=</source>
        <translation>Se sob ataque e SP &lt;=</translation>
    </message>
    <message>
        <source>Если Боту нанесено повреждение &gt;=</source>
        <translation>Se o bot sofreu dano &gt;=</translation>
    </message>
    <message>
        <source>Если Боту нанесено повреждение на стат карте&gt;=</source>
        <translation>Se sofreu dano no mapa fixo &gt;=</translation>
    </message>
    <message>
        <source>Если агрессивных монстров &gt;=</source>
        <translation>Se monstros agressivos &gt;=</translation>
    </message>
    <message>
        <source>Если агрессивных монстров на стат карте &gt;=</source>
        <translation>Se agressivos no mapa fixo &gt;=</translation>
    </message>
    <message>
        <source>Если монстр не умер после</source>
        <translation>Se o monstro vive após</translation>
    </message>
    <message>
        <source>ударов</source>
        <translation>golpes</translation>
    </message>
    <message>
        <source>Если бот промахнулся &gt;=</source>
        <translation>Se o bot errou &gt;=</translation>
    </message>
    <message>
        <source>раз</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>Если бот был атакован пока сидел</source>
        <translation>Se atacado enquanto sentado</translation>
    </message>
    <message>
        <source>Если следующий удар убьет бота</source>
        <translation>Se o próximo golpe matar o bot</translation>
    </message>
    <message>
        <source>Если атакован монстром без имени</source>
        <translation>Se atacado por monstro sem nome</translation>
    </message>
    <message>
        <source>Если бот застрял по пути</source>
        <translation>Se o bot travou no caminho</translation>
    </message>
    <message>
        <source>Если вблизи портал (только на стат карте)</source>
        <translation>Se há portal perto (só mapa fixo)</translation>
    </message>
    <message>
        <source>Использовать для телепортации</source>
        <translation>Usar para teleportar</translation>
    </message>
    <message>
        <source>Крылья мухи/бабочки</source>
        <translation>Asa de Mosca/Borboleta</translation>
    </message>
    <message>
        <source>Скилл телепортации</source>
        <translation>Habilidade Teleporte</translation>
    </message>
    <message>
        <source>Скилл, не расходующий ману (никто не видит)</source>
        <translation>Habilidade sem SP (ninguém vê)</translation>
    </message>
    <message>
        <source>Скилл, не расходующий ману</source>
        <translation>Habilidade sem gastar SP</translation>
    </message>
    <message>
        <source>Аксессуар для телепорта</source>
        <translation>Acessório de teleporte</translation>
    </message>
    <message>
        <source>Одевать Клипу с Крими</source>
        <translation>Equipar o Creamy Clip</translation>
    </message>
    <message>
        <source>Телепортироваться от игроков</source>
        <translation>Teleportar para longe de jogadores</translation>
    </message>
    <message>
        <source>Не телепортироваться</source>
        <translation>Não teleportar</translation>
    </message>
    <message>
        <source>От всех игроков</source>
        <translation>De todos os jogadores</translation>
    </message>
    <message>
        <source>От всех, кроме сопартийцев</source>
        <translation>De todos, menos o grupo</translation>
    </message>
    <message>
        <source>Преодоление локаций телепортом</source>
        <translation>Atravessar mapas com teleporte</translation>
    </message>
    <message>
        <source>Использовать телепорт, проходя через локацию</source>
        <translation>Teleportar ao atravessar um mapa</translation>
    </message>
    <message>
        <source>Желаемая дистанция до портала</source>
        <translation>Distância desejada até o portal</translation>
    </message>
    <message>
        <source>Использовать</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>попыток на локацию</source>
        <translation>tentativas por mapa</translation>
    </message>
    <message>
        <source>НЕ Использовать телепорт на следующих локациях:</source>
        <translation>NÃO teleportar nestes mapas:</translation>
    </message>
</context>
<context>
    <name>OutlineModel</name>
    <message>
        <source>метки</source>
        <translation>rótulos</translation>
    </message>
    <message>
        <source>переменные</source>
        <translation>variáveis</translation>
    </message>
</context>
<context>
    <name>Overwrite</name>
    <message>
        <source>Не удалось сохранить резервную копию %1: %2. Сохранить без копии?</source>
        <translation>Não foi possível guardar uma cópia de segurança de %1: %2. Salvar sem cópia?</translation>
    </message>
    <message>
        <source>Сохранить без копии</source>
        <translation>Salvar sem cópia</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Резервная копия не сохранена (%1), файлы не изменены.</source>
        <translation>Nenhuma cópia de segurança foi guardada (%1); os arquivos não foram alterados.</translation>
    </message>
</context>
<context>
    <name>RefConnection</name>
    <message>
        <source>Справочной базы %1 ещё нет: она строится из таблиц бота (папка tables).</source>
        <translation>Ainda não há banco de referência %1: ele é criado a partir das tabelas do bot (pasta tables).</translation>
    </message>
    <message>
        <source> Сервер не выбран: %1.</source>
        <translation> Nenhum servidor escolhido: %1.</translation>
    </message>
    <message>
        <source>Справочная база %1 не читается: %2</source>
        <translation>O banco de referência %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Справочная база %1 построена другой версией NBL (версия схемы %2, нужна %3).</source>
        <translation>O banco de referência %1 foi criado por outra versão do NBL (versão do esquema %2, necessária %3).</translation>
    </message>
    <message>
        <source>(не указан)</source>
        <translation>(não informado)</translation>
    </message>
    <message>
        <source>база для сервера %1, а сервер не выбран: %2</source>
        <translation>banco do servidor %1, mas nenhum servidor escolhido: %2</translation>
    </message>
    <message>
        <source>база для сервера %1, а выбран сервер %2</source>
        <translation>banco do servidor %1, mas o servidor escolhido é %2</translation>
    </message>
</context>
<context>
    <name>ReferenceDatabase</name>
    <message>
        <source>

Построить справочную базу сейчас из таблиц бота?</source>
        <translation>

Construir agora a base de referência a partir das tabelas do bot?</translation>
    </message>
    <message>
        <source>В control/config.txt не указан master. Для какого сервера из tables/servers.txt построить справочную базу?
(Сервер бота: %1.)</source>
        <translation>O control/config.txt não indica master. Para qual servidor de tables/servers.txt construir a base de referência?
(Servidor do bot: %1.)</translation>
    </message>
    <message>
        <source>NBL: справочная база</source>
        <translation>NBL: base de referência</translation>
    </message>
    <message>
        <source>Построить</source>
        <translation>Construir</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Чтение таблиц бота...</source>
        <translation>Lendo as tabelas do bot...</translation>
    </message>
    <message>
        <source>Сервер не выбран: %1.</source>
        <translation>Nenhum servidor escolhido: %1.</translation>
    </message>
    <message>
        <source>Справочная база построена.

</source>
        <translation>A base de referência foi construída.

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message numerus="yes">
        <source>Файл настроек &quot;%1&quot; повреждён: в нём %n строк(и) вместо %2.</source>
        <translation>
            <numerusform>O arquivo de configurações &quot;%1&quot; está danificado: tem %n linha em vez de %2.</numerusform>
            <numerusform>O arquivo de configurações &quot;%1&quot; está danificado: tem %n linhas em vez de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в нём %n строк(и) вместо %1</source>
        <translation>
            <numerusform>tem %n linha em vez de %1</numerusform>
            <numerusform>tem %n linhas em vez de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; в строке %2 не является целым числом</source>
        <translation>&quot;%1&quot; na linha %2 não é um número inteiro</translation>
    </message>
    <message>
        <source>Файл настроек &quot;%1&quot; повреждён: %2. Он будет записан заново при следующем сохранении настроек.</source>
        <translation>O arquivo de configurações &quot;%1&quot; está danificado: %2. Ele será gravado de novo no próximo salvamento das configurações.</translation>
    </message>
</context>
<context>
    <name>SkillBuilder</name>
    <message>
        <source>Атакующий</source>
        <extracomment>attackSkillSlot</extracomment>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Комбо</source>
        <extracomment>attackComboSlot</extracomment>
        <translation>Combo</translation>
    </message>
    <message>
        <source>На себя</source>
        <extracomment>useSelf_skill</extracomment>
        <translation>Em si</translation>
    </message>
    <message>
        <source>На партию</source>
        <extracomment>partySkill</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>раз</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>сек</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>Уровень скилла</source>
        <extracomment>lvl</extracomment>
        <translation>Nível da habilidade</translation>
    </message>
    <message>
        <source>Дистанция использования</source>
        <extracomment>dist</extracomment>
        <translation>Distância de uso</translation>
    </message>
    <message>
        <source>Если HP</source>
        <extracomment>hp</extracomment>
        <translation>Se HP</translation>
    </message>
    <message>
        <source>Если SP</source>
        <extracomment>sp</extracomment>
        <translation>Se SP</translation>
    </message>
    <message>
        <source>Использовать во время (действие)</source>
        <extracomment>onAction</extracomment>
        <translation>Usar durante (ação)</translation>
    </message>
    <message>
        <source>Если активен статус</source>
        <extracomment>whenStatusActive</extracomment>
        <translation>Se status ativo</translation>
    </message>
    <message>
        <source>Если Не активен статус</source>
        <extracomment>whenStatusInactive</extracomment>
        <translation>Se status Não ativo</translation>
    </message>
    <message>
        <source>Если агрессивных монстров</source>
        <extracomment>aggressives</extracomment>
        <translation>Se monstros agressivos</translation>
    </message>
    <message>
        <source>Только на Стат карте</source>
        <extracomment>inLockOnly 1</extracomment>
        <translation>Só no mapa de lock</translation>
    </message>
    <message>
        <source>Не в городе</source>
        <extracomment>notInTown 1</extracomment>
        <translation>Fora da cidade</translation>
    </message>
    <message>
        <source>На монстров</source>
        <extracomment>monsters</extracomment>
        <translation>Nos monstros</translation>
    </message>
    <message>
        <source>Не на монстров</source>
        <extracomment>notMonsters</extracomment>
        <translation>Não nos monstros</translation>
    </message>
    <message>
        <source>Если сфер (монах)</source>
        <extracomment>spirit</extracomment>
        <translation>Se esferas (monge)</translation>
    </message>
    <message>
        <source>Прервать скилл, если бота ударили</source>
        <extracomment>stopWhenHit 1</extracomment>
        <translation>Parar se o bot for atingido</translation>
    </message>
    <message>
        <source>Скилл только первым ударом</source>
        <extracomment>CheckBox142</extracomment>
        <translation>Só no primeiro golpe</translation>
    </message>
    <message>
        <source>Пытаться использовать скилл макс.</source>
        <extracomment>maxAttempts</extracomment>
        <translation>Tentar usar no máx.</translation>
    </message>
    <message>
        <source>Использовать скилл макс.</source>
        <extracomment>maxUses</extracomment>
        <translation>Usar no máx.</translation>
    </message>
    <message>
        <source>Мин. время каста скилла</source>
        <extracomment>minCastTime</extracomment>
        <translation>Tempo mín. de conjuração</translation>
    </message>
    <message>
        <source>Макс. время каста скилла</source>
        <extracomment>maxCastTime</extracomment>
        <translation>Tempo máx. de conjuração</translation>
    </message>
    <message>
        <source>Зедержка перед повтором скилла</source>
        <extracomment>timeout</extracomment>
        <translation>Espera antes de repetir</translation>
    </message>
    <message>
        <source>isSelfSkill</source>
        <extracomment>isSelfSkill 1</extracomment>
        <translation>isSelfSkill</translation>
    </message>
    <message>
        <source>Если на монстре активен статус</source>
        <extracomment>target_whenStatusActive</extracomment>
        <translation>Se status ativo no monstro</translation>
    </message>
    <message>
        <source>Если на монстре НЕ активен статус</source>
        <extracomment>target_whenStatusInactive</extracomment>
        <translation>Se status NÃO ativo no monstro</translation>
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
        <translation>Usar após habilidade</translation>
    </message>
    <message>
        <source>Подождать перед использованием</source>
        <extracomment>waitBeforeUse</extracomment>
        <translation>Esperar antes de usar</translation>
    </message>
    <message>
        <source>Не в положении сидя</source>
        <extracomment>notWhileSitting 1</extracomment>
        <translation>Não quando sentado</translation>
    </message>
    <message>
        <source>На кого кастовать скилл (игрок-цель)</source>
        <extracomment>target</extracomment>
        <translation>Em quem usar (jogador-alvo)</translation>
    </message>
    <message>
        <source>Если HP цели</source>
        <extracomment>target_hp</extracomment>
        <translation>Se HP do alvo</translation>
    </message>
    <message>
        <source>Если игрок-цель мертв</source>
        <extracomment>target_dead 1</extracomment>
        <translation>Se o jogador-alvo morreu</translation>
    </message>
    <message>
        <source>Если цель профессии</source>
        <extracomment>target_isJob</extracomment>
        <translation>Se classe do alvo</translation>
    </message>
    <message>
        <source>Если цель НЕ профессии</source>
        <extracomment>target_isNotJob</extracomment>
        <translation>Se classe do alvo NÃO</translation>
    </message>
    <message>
        <source>Если на цели активен статус</source>
        <extracomment>target_whenStatusActive</extracomment>
        <translation>Se status ativo no alvo</translation>
    </message>
    <message>
        <source>Если на цели НЕ активен статус</source>
        <extracomment>target_whenStatusInactive</extracomment>
        <translation>Se status NÃO ativo no alvo</translation>
    </message>
    <message>
        <source>Если агрессивных монстров на цели</source>
        <extracomment>target_aggressives</extracomment>
        <translation>Se monstros agressivos no alvo</translation>
    </message>
    <message>
        <source>Если цель атакуют монстры</source>
        <extracomment>target_monsters</extracomment>
        <translation>Se monstros atacam o alvo</translation>
    </message>
    <message>
        <source>Задержка до повтора каста на цель</source>
        <extracomment>target_timeout</extracomment>
        <translation>Espera até repetir no alvo</translation>
    </message>
</context>
<context>
    <name>SkillHelp</name>
    <message>
        <source>АтакующийСкилл НАЗВАНИЕ {</source>
        <extracomment>attackSkillSlot</extracomment>
        <translation>HabilidadeDeAtaque NOME {</translation>
    </message>
    <message>
        <source>Уроверь (1 .. 10)</source>
        <extracomment>lvl</extracomment>
        <translation>Nível (1 .. 10)</translation>
    </message>
    <message>
        <source>Растояние (1.5 .. 15)</source>
        <extracomment>dist</extracomment>
        <translation>Distância (1.5 .. 15)</translation>
    </message>
    <message>
        <source>Максимальное время каста (???)</source>
        <extracomment>maxCastTime</extracomment>
        <translation>Tempo máximo de conjuração (???)</translation>
    </message>
    <message>
        <source>Минимальное вермя каста (???)</source>
        <extracomment>minCastTime</extracomment>
        <translation>Tempo mínimo de conjuração (???)</translation>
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
        <translation>durante qual ação (Attack)</translation>
    </message>
    <message>
        <source>если под воздействием (Poison, Chaos,...)</source>
        <extracomment>whenStatusActive</extracomment>
        <translation>se sob o efeito (Poison, Chaos,...)</translation>
    </message>
    <message>
        <source>если не под воздействием (Endure, Bless,..)</source>
        <extracomment>whenStatusInactive</extracomment>
        <translation>se não sob o efeito (Endure, Bless,..)</translation>
    </message>
    <message>
        <source>когда агрессоров (&gt;1,  &gt;=10,  &lt;1,  5)</source>
        <extracomment>aggressives</extracomment>
        <translation>quando agressores (&gt;1,  &gt;=10,  &lt;1,  5)</translation>
    </message>
    <message>
        <source>с первым ударом (1-да, 0-нет)</source>
        <extracomment>previousDamage</extracomment>
        <translation>no primeiro golpe (1-sim, 0-não)</translation>
    </message>
    <message>
        <source>прекратить если ударили (1-да, 0-нет)</source>
        <extracomment>stopWhenHit</extracomment>
        <translation>parar se atingido (1-sim, 0-não)</translation>
    </message>
    <message>
        <source>только на карте к которой привязан (1-да, 0-нет)</source>
        <extracomment>inLockOnly</extracomment>
        <translation>só no mapa em que está preso (1-sim, 0-não)</translation>
    </message>
    <message>
        <source>не в городе (1- да, 0 - нет)</source>
        <extracomment>notInTown</extracomment>
        <translation>fora da cidade (1- sim, 0 - não)</translation>
    </message>
    <message>
        <source>задержка времени (0..1000..)</source>
        <extracomment>timeout</extracomment>
        <translation>atraso de tempo (0..1000..)</translation>
    </message>
    <message>
        <source>на монстров (Poring,Fabre,High Orc...)</source>
        <extracomment>monsters</extracomment>
        <translation>nos monstros (Poring,Fabre,High Orc...)</translation>
    </message>
    <message>
        <source>не на монстров (Poring,Fabre,High Orc...)</source>
        <extracomment>notMonsters</extracomment>
        <translation>não nos monstros (Poring,Fabre,High Orc...)</translation>
    </message>
    <message>
        <source>максимальное число попыток (0..10..)</source>
        <extracomment>maxAttempts</extracomment>
        <translation>número máximo de tentativas (0..10..)</translation>
    </message>
    <message>
        <source>максимальное число использований (0..10..)</source>
        <extracomment>maxUses</extracomment>
        <translation>número máximo de usos (0..10..)</translation>
    </message>
    <message>
        <source>если цель под воздействием (Poison, Chaos,...)</source>
        <extracomment>target_whenStatusActive</extracomment>
        <translation>se o alvo está sob o efeito (Poison, Chaos,...)</translation>
    </message>
    <message>
        <source>если цель не под воздействием (Blind,...)</source>
        <extracomment>target_whenStatusInactive</extracomment>
        <translation>se o alvo não está sob o efeito (Blind,...)</translation>
    </message>
    <message>
        <source>если нанесено повреждений на (1..1000..)</source>
        <extracomment>target_deltaHp</extracomment>
        <translation>se o dano causado chega a (1..1000..)</translation>
    </message>
    <message>
        <source>КомбоСкилл НАЗВАНИЕ {</source>
        <extracomment>attackComboSlot</extracomment>
        <translation>HabilidadeCombo NOME {</translation>
    </message>
    <message>
        <source>Использовать после (Endure,Bash,Steal...)</source>
        <extracomment>afterSkill</extracomment>
        <translation>Usar após (Endure,Bash,Steal...)</translation>
    </message>
    <message>
        <source>Подождать перед использованием (1..100..)</source>
        <extracomment>waitBeforeUse</extracomment>
        <translation>Esperar antes de usar (1..100..)</translation>
    </message>
    <message>
        <source>дистанция (1.5 .. 15)</source>
        <extracomment>dist</extracomment>
        <translation>distância (1.5 .. 15)</translation>
    </message>
    <message>
        <source>СкиллНаСебя НАЗВАНИЕ {</source>
        <extracomment>useSelf_skill</extracomment>
        <translation>HabilidadeEmSi NOME {</translation>
    </message>
    <message>
        <source>только на карте к которой привязан (1-да,0-нет)</source>
        <extracomment>inLockOnly</extracomment>
        <translation>só no mapa em que está preso (1-sim,0-não)</translation>
    </message>
    <message>
        <source>не когда сидишь (1- да, 0 - нет)</source>
        <extracomment>notWhileSitting</extracomment>
        <translation>não quando sentado (1- sim, 0 - não)</translation>
    </message>
    <message>
        <source>СкиллНаПартию НАЗВАНИЕ {</source>
        <extracomment>partySkill</extracomment>
        <translation>HabilidadeDeGrupo NOME {</translation>
    </message>
    <message>
        <source>цель (Ник игрока)</source>
        <extracomment>target</extracomment>
        <translation>alvo (nome do jogador)</translation>
    </message>
    <message>
        <source>жизни цели (&gt;1,  &gt;=10,  &lt;1,  5, &gt;80%, &lt;10%)</source>
        <extracomment>target_hp</extracomment>
        <translation>HP do alvo (&gt;1,  &gt;=10,  &lt;1,  5, &gt;80%, &lt;10%)</translation>
    </message>
    <message>
        <source>если профессия цели (Priest,Archer,Bard,Knight..)</source>
        <extracomment>target_isJob</extracomment>
        <translation>se a classe do alvo é (Priest,Archer,Bard,Knight..)</translation>
    </message>
    <message>
        <source>если цель не профессии (Archer,Blacksmith..)</source>
        <extracomment>target_isNotJob</extracomment>
        <translation>se a classe do alvo não é (Archer,Blacksmith..)</translation>
    </message>
    <message>
        <source>если цель под воздействием (Bless,Poison..)</source>
        <extracomment>target_whenStatusActive</extracomment>
        <translation>se o alvo está sob o efeito (Bless,Poison..)</translation>
    </message>
    <message>
        <source>если цель не под воздействием (Bless,Poison..)</source>
        <extracomment>target_whenStatusInactive</extracomment>
        <translation>se o alvo não está sob o efeito (Bless,Poison..)</translation>
    </message>
    <message>
        <source>если цель атакует агрессоров (1, &gt;5, &lt;=3 ..)</source>
        <extracomment>target_aggressives</extracomment>
        <translation>se o alvo ataca agressores (1, &gt;5, &lt;=3 ..)</translation>
    </message>
    <message>
        <source>если цель атакует монстров (Pororing,Orc,...)</source>
        <extracomment>target_monsters</extracomment>
        <translation>se o alvo ataca monstros (Pororing,Orc,...)</translation>
    </message>
    <message>
        <source>если цели нанесли повреждений на (10-1000...)</source>
        <extracomment>target_deltaHp</extracomment>
        <translation>se o alvo sofreu dano de (10-1000...)</translation>
    </message>
    <message>
        <source>если цель мертва (1-да, 0-нет)</source>
        <extracomment>target_dead</extracomment>
        <translation>se o alvo está morto (1-sim, 0-não)</translation>
    </message>
</context>
<context>
    <name>SkillsPage</name>
    <message>
        <source>Скилл</source>
        <translation>Habilidade</translation>
    </message>
    <message>
        <source>&lt;-- В редактор</source>
        <translation>&lt;-- Ao editor</translation>
    </message>
</context>
<context>
    <name>TFBatchEdit</name>
    <message>
        <source>NBL: Изменение параметра</source>
        <translation>NBL: Alteração de opção</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Opção</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>ligado</translation>
    </message>
</context>
<context>
    <name>TFBatchUndo</name>
    <message>
        <source>NBL: Отмена изменения параметра</source>
        <translation>NBL: Desfazer alteração de parâmetro</translation>
    </message>
    <message>
        <source>Отменить изменение</source>
        <translation>Desfazer a alteração</translation>
    </message>
</context>
<context>
    <name>TFBots</name>
    <message>
        <source>NBL: Группа ботов</source>
        <translation>NBL: Grupo de bots</translation>
    </message>
    <message>
        <source>Конфликты</source>
        <translation>Conflitos</translation>
    </message>
    <message>
        <source>Оконный Запуск</source>
        <translation>Iniciar janela</translation>
    </message>
    <message>
        <source>Консольный Запуск</source>
        <translation>Iniciar console</translation>
    </message>
    <message>
        <source>Изменить параметр...</source>
        <translation>Alterar opção...</translation>
    </message>
    <message>
        <source>Отменить изменение...</source>
        <translation>Desfazer alteração...</translation>
    </message>
    <message>
        <source>Экспорт без паролей...</source>
        <translation>Exportar sem senhas...</translation>
    </message>
    <message>
        <source>Экспорт без паролей</source>
        <translation>Exportar sem senhas</translation>
    </message>
    <message>
        <source>не экспортирован: %1</source>
        <translation>não exportado: %1</translation>
    </message>
    <message>
        <source>Ничего не удаляется.</source>
        <translation>Nada é removido.</translation>
    </message>
    <message>
        <source>Экспорт «%1» в %2:

%3</source>
        <translation>Exportação de “%1” para %2:

%3</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Записано: %1</source>
        <translation>Gravado: %1</translation>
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
        <translation>Item(russo)</translation>
    </message>
    <message>
        <source>Цена Купить/Продать</source>
        <extracomment>tabl2.Buy_Sell</extracomment>
        <translation>Preço Compra/Venda</translation>
    </message>
    <message>
        <source>Локация</source>
        <extracomment>map</extracomment>
        <translation>Local</translation>
    </message>
    <message>
        <source>Продавец</source>
        <extracomment>tabl4.trader</extracomment>
        <translation>Vendedor</translation>
    </message>
</context>
<context>
    <name>TFManager</name>
    <message>
        <source>NBL: Менеджер учетных записей</source>
        <translation>NBL: Gerenciador de contas</translation>
    </message>
    <message>
        <source>Оконный Запуск</source>
        <translation>Iniciar janela</translation>
    </message>
    <message>
        <source>Консольный Запуск</source>
        <translation>Iniciar console</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Имя учетной записи</source>
        <translation>Nome da conta</translation>
    </message>
    <message>
        <source>Логин</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Мастер-сервер</source>
        <translation>Servidor mestre</translation>
    </message>
    <message>
        <source>Тип сервера</source>
        <translation>Tipo de servidor</translation>
    </message>
    <message>
        <source>Игровой сервер</source>
        <translation>Servidor de jogo</translation>
    </message>
    <message>
        <source>Номер персонажа</source>
        <translation>Nº do personagem</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Добавить/Изменить</source>
        <translation>Adicionar/Alterar</translation>
    </message>
    <message>
        <source>Группа ботов...</source>
        <translation>Grupo de bots...</translation>
    </message>
    <message>
        <source>Экспорт без паролей...</source>
        <translation>Exportar sem senhas...</translation>
    </message>
</context>
<context>
    <name>TFabout</name>
    <message>
        <source>О программе...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Сайт проекта:</source>
        <translation>Site do projeto:</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Настройки</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Сохранить и скрыться</source>
        <translation>Salvar e ocultar</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Добавить запрос..</source>
        <translation>Adicionar pedido..</translation>
    </message>
    <message>
        <source>Взять вещи с Кафры</source>
        <translation>Retirar itens da Kafra</translation>
    </message>
    <message>
        <source>Купить вещи у NPC</source>
        <translation>Comprar itens de NPC</translation>
    </message>
    <message>
        <source>Основные</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Скиллы</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>Торговля</source>
        <translation>Comércio</translation>
    </message>
    <message>
        <source>Макроc</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Телепорт</source>
        <translation>Teleporte</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>; ошибок в macros.txt: %1</source>
        <translation>; erros no macros.txt: %1</translation>
    </message>
    <message>
        <source>Показать изменения</source>
        <translation>Mostrar alterações</translation>
    </message>
    <message>
        <source>Показывать изменения перед сохранением</source>
        <translation>Mostrar alterações antes de salvar</translation>
    </message>
    <message>
        <source>Резервные копии..</source>
        <translation>Cópias de segurança..</translation>
    </message>
</context>
<context>
    <name>TableFolders</name>
    <message>
        <source>укажите master в config.txt или выберите сервер в менеджере</source>
        <translation>defina master no config.txt ou escolha um servidor no gerenciador</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>такого файла нет</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>sem permissão de leitura</translation>
    </message>
    <message>
        <source>ошибка чтения (%1)</source>
        <translation>erro de leitura (%1)</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл «%1»: %2.</source>
        <translation>Não é possível ler o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удаётся создать файл &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удаётся записать файл &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o arquivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Win32Layer</name>
    <message>
        <source>ошибка %1</source>
        <translation>erro %1</translation>
    </message>
</context>
<context>
    <name>nbl::DiffModel</name>
    <message>
        <source>Было</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Станет</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>nbl::Launcher</name>
    <message>
        <source>Перенести изменения из control/ в профиль «%1»?</source>
        <translation>Levar as mudanças de control/ para o perfil “%1”?</translation>
    </message>
    <message>
        <source>Перенести</source>
        <translation>Levar</translation>
    </message>
    <message>
        <source>Не переносить</source>
        <translation>Não levar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Бот учетной записи «%1» уже работает рядом с другими: второй раз он не запускается.</source>
        <translation>O bot da conta “%1” já está rodando ao lado dos outros: ele não é iniciado uma segunda vez.</translation>
    </message>
</context>
<context>
    <name>nbl::MacroCheck</name>
    <message>
        <source>Строка</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Бот пишет</source>
        <translation>O bot diz</translation>
    </message>
    <message>
        <source>Ошибок не найдено</source>
        <translation>Nenhum erro encontrado</translation>
    </message>
    <message>
        <source>Ошибок: %1, предупреждений: %2, подсказок: %3 (плагин eventMacro)</source>
        <translation>Erros: %1, avisos: %2, dicas: %3 (plugin eventMacro)</translation>
    </message>
    <message>
        <source>Ошибок: %1, предупреждений: %2, подсказок: %3 (плагин macro)</source>
        <translation>Erros: %1, avisos: %2, dicas: %3 (plugin macro)</translation>
    </message>
    <message>
        <source>%1
Бот пишет: %2</source>
        <translation>%1
O bot diz: %2</translation>
    </message>
</context>
<context>
    <name>nbl::NameMarks</name>
    <message>
        <source>Заменить на «%1»</source>
        <translation>Substituir por “%1”</translation>
    </message>
</context>
<context>
    <name>nbl::SkillsPage</name>
    <message>
        <source>Редактор Скиллов</source>
        <translation>Editor de Habilidades</translation>
    </message>
    <message>
        <source>Добавить из базы...</source>
        <translation>Adicionar do banco...</translation>
    </message>
    <message>
        <source>Конструктор Скиллов</source>
        <translation>Construtor de Habilidades</translation>
    </message>
</context>
<context>
    <name>nbl::TFBackups</name>
    <message>
        <source>NBL: Резервные копии</source>
        <translation>NBL: Cópias de segurança</translation>
    </message>
    <message>
        <source>Профиль:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Хранение</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Сохранять резервные копии</source>
        <translation>Guardar cópias de segurança</translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Хранить версий:</source>
        <translation>Versões a guardar:</translation>
    </message>
    <message>
        <source>Не дольше, дней:</source>
        <translation>No máximo, dias:</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>файл удалён</source>
        <translation>arquivo excluído</translation>
    </message>
    <message>
        <source>файл повреждён</source>
        <translation>arquivo danificado</translation>
    </message>
    <message>
        <source>Дата позже, чем у более новой версии: часы компьютера были переведены. Порядок версий — по номеру.</source>
        <translation>A data é posterior à de uma versão mais nova: o relógio do computador foi alterado. As versões são ordenadas pelo número.</translation>
    </message>
    <message>
        <source>Резервных копий пока нет.</source>
        <translation>Ainda não há cópias de segurança.</translation>
    </message>
    <message>
        <source>Файл этой версии удалён: её нельзя восстановить.</source>
        <translation>O arquivo desta versão foi excluído: ela não pode ser restaurada.</translation>
    </message>
    <message>
        <source>Файл этой версии повреждён: её нельзя восстановить.</source>
        <translation>O arquivo desta versão está danificado: ela não pode ser restaurada.</translation>
    </message>
    <message>
        <source>%1 сейчас нет: восстановление создаст его.</source>
        <translation>%1 não existe agora: a restauração o criará.</translation>
    </message>
    <message>
        <source>Версия совпадает с файлом %1.</source>
        <translation>A versão é igual ao arquivo %1.</translation>
    </message>
    <message>
        <source>Слева %1 сейчас, справа эта версия (+%2 −%3).</source>
        <translation>À esquerda, %1 agora; à direita, esta versão (+%2 −%3).</translation>
    </message>
    <message>
        <source>%1 (профиль «%2»)</source>
        <translation>%1 (perfil “%2”)</translation>
    </message>
    <message>
        <source>Заменить %1 версией от %2? Текущий файл сохранится как новая версия.</source>
        <translation>Substituir %1 pela versão de %2? O arquivo atual será guardado como uma nova versão.</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Папка %1 не создаётся.</source>
        <translation>A pasta %1 não pode ser criada.</translation>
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
        <translation>Conta</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Было</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Станет</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Resultado</translation>
    </message>
    <message numerus="yes">
        <source>Изменено файлов: %n</source>
        <translation>
            <numerusform>%n arquivo alterado</numerusform>
            <numerusform>%n arquivos alterados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nbl::TFBatchUndo</name>
    <message>
        <source>Время</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Учетные записи</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>отменено %1</source>
        <translation>desfeita em %1</translation>
    </message>
    <message>
        <source>Выберите изменение для отмены.</source>
        <translation>Escolha a alteração a desfazer.</translation>
    </message>
    <message>
        <source>Изменены после этого изменения: %1. Пропустить их или перезаписать?</source>
        <translation>Alterados depois desta alteração: %1. Ignorá-los ou sobrescrevê-los?</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Перезаписать</source>
        <translation>Sobrescrever</translation>
    </message>
    <message numerus="yes">
        <source>Восстановлено файлов: %n</source>
        <translation>
            <numerusform>%n arquivo restaurado</numerusform>
            <numerusform>%n arquivos restaurados</numerusform>
        </translation>
    </message>
    <message>
        <source>не восстановить: резервных копий больше нет</source>
        <translation>não pode ser restaurado: os backups não existem mais</translation>
    </message>
    <message>
        <source>не восстановить для %1: резервных копий больше нет</source>
        <translation>não pode ser restaurado para %1: os backups não existem mais</translation>
    </message>
    <message>
        <source>Резервных копий этого изменения больше нет (их убрали по числу или сроку хранения): его не восстановить.</source>
        <translation>Os backups desta alteração não existem mais (foram removidos pelo número ou prazo de guarda): ela não pode ser restaurada.</translation>
    </message>
    <message>
        <source>запись %1: %2</source>
        <translation>registro %1: %2</translation>
    </message>
    <message>
        <source>Запись %1 повреждена или не читается: это изменение не отменить.</source>
        <translation>O registro %1 está danificado ou não pode ser lido: esta alteração não pode ser desfeita.</translation>
    </message>
</context>
<context>
    <name>nbl::TFBots</name>
    <message>
        <source>Учетная запись</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Логин</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Мастер-сервер</source>
        <translation>Servidor mestre</translation>
    </message>
    <message>
        <source>Персонаж</source>
        <translation>Personagem</translation>
    </message>
    <message>
        <source>Папка логов</source>
        <translation>Pasta de logs</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Окно</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Перезагрузка</source>
        <translation>Recarga</translation>
    </message>
    <message>
        <source>не запущен</source>
        <translation>não iniciado</translation>
    </message>
    <message>
        <source>ошибка: %1</source>
        <translation>erro: %1</translation>
    </message>
    <message>
        <source>работает</source>
        <translation>rodando</translation>
    </message>
    <message>
        <source>остановлен</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>Отметьте учетные записи для запуска.</source>
        <translation>Marque as contas a iniciar.</translation>
    </message>
    <message>
        <source>Запустить, несмотря на конфликты?</source>
        <translation>Iniciar apesar dos conflitos?</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>запускается</source>
        <translation>iniciando</translation>
    </message>
    <message>
        <source>Выберите одну учетную запись для экспорта.</source>
        <translation>Escolha uma conta para exportar.</translation>
    </message>
    <message>
        <source>Отметьте учетные записи для изменения.</source>
        <translation>Marque as contas a alterar.</translation>
    </message>
    <message>
        <source>Перезагрузить работающих ботов (reload all): %1?</source>
        <translation>Recarregar os bots em execução (reload all): %1?</translation>
    </message>
    <message>
        <source>Перезагрузить</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Не перезагружать</source>
        <translation>Não recarregar</translation>
    </message>
</context>
<context>
    <name>nbl::TFChanges</name>
    <message>
        <source>NBL: Изменения при сохранении</source>
        <translation>NBL: Alterações ao salvar</translation>
    </message>
    <message>
        <source>Рядом</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Одним списком</source>
        <translation>Lista única</translation>
    </message>
    <message>
        <source>Только изменения</source>
        <translation>Só alterações</translation>
    </message>
    <message>
        <source>Предыдущее</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Следующее</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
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
        <translation>NBL: Verificação dos arquivos</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Бот пишет</source>
        <translation>O bot diz</translation>
    </message>
    <message>
        <source>Варианты</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Предупреждения</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Подсказки</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Проверить снова</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>nbl::TFDB</name>
    <message>
        <source>NBL: База по NPC торговцам</source>
        <translation>NBL: Banco de vendedores NPC</translation>
    </message>
    <message>
        <source>Все поля</source>
        <translation>Todos os campos</translation>
    </message>
    <message>
        <source>Что ищем?</source>
        <translation>Procurar o quê?</translation>
    </message>
    <message>
        <source>На какой лоации?</source>
        <translation>Em qual local?</translation>
    </message>
</context>
<context>
    <name>nbl::TFHlpSk</name>
    <message>
        <source>NBL: ключи блоков скиллов</source>
        <translation>NBL: chaves dos blocos de habilidade</translation>
    </message>
</context>
<context>
    <name>nbl::TFItemBase</name>
    <message>
        <source>NBL: Список Вещей</source>
        <translation>NBL: Lista de Itens</translation>
    </message>
    <message>
        <source>Рус</source>
        <translation>Rus</translation>
    </message>
    <message>
        <source>Поиск вещи</source>
        <translation>Buscar item</translation>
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
        <translation>Não foi possível ler o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Добавить/Изменить запись</source>
        <translation>Adicionar/Alterar registro</translation>
    </message>
    <message>
        <source>Удалить запись</source>
        <translation>Excluir registro</translation>
    </message>
    <message>
        <source>Найти/Добавить Вещь</source>
        <translation>Buscar/Adicionar Item</translation>
    </message>
    <message>
        <source>Оставить (кол-во)</source>
        <translation>Manter (qtd.)</translation>
    </message>
    <message>
        <source>Остальное</source>
        <translation>O resto</translation>
    </message>
    <message>
        <source>Не вошедшее  в</source>
        <translation>Fora  desta</translation>
    </message>
    <message>
        <source>этот список</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>Оставить себе (кол-во)</source>
        <translation>Manter comigo (qtd.)</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Вещь &quot;%1&quot; не добавлена.
%2</source>
        <translation>O item &quot;%1&quot; não foi adicionado.
%2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не удалось прочитать, поэтому он не перезаписан. Проверьте файл и нажмите &quot;Отмена&quot;, чтобы загрузить его снова.</source>
        <translation>O arquivo &quot;%1&quot; não pôde ser lido, por isso não foi sobrescrito. Verifique o arquivo e clique em &quot;Cancelar&quot; para carregá-lo de novo.</translation>
    </message>
    <message>
        <source>Изменения в списке вещей (items_control.txt) не сохранены. Сохранить их?</source>
        <translation>As alterações na lista de itens (items_control.txt) não foram salvas. Salvá-las?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Não salvar</translation>
    </message>
</context>
<context>
    <name>nbl::TFManager</name>
    <message>
        <source>%1 (нет в servers.txt)</source>
        <translation>%1 (fora do servers.txt)</translation>
    </message>
    <message>
        <source>Не была найдена папка control<byte value="xd"/>
, программа будет завершена.</source>
        <translation>A pasta control não foi encontrada<byte value="xd"/>
, o programa será encerrado.</translation>
    </message>
    <message>
        <source>  Файл servers.txt не был найден.<byte value="xd"/>
поэтому серверов не может быть загружен.<byte value="xd"/>
  Убедитесь, что NBL<byte value="xd"/>
находится в корневой папке OpenKore.</source>
        <translation>  O arquivo servers.txt não foi encontrado.<byte value="xd"/>
portanto nenhum servidor pode ser carregado.<byte value="xd"/>
  Verifique se o NBL<byte value="xd"/>
está na pasta raiz do OpenKore.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не является целым числом (%2 в config.txt).</source>
        <translation>&quot;%1&quot; não é um número inteiro (%2 no config.txt).</translation>
    </message>
    <message>
        <source>Учетная запись «%1» уже есть. Заменить её config.txt настройками «%2»?</source>
        <translation>A conta “%1” já existe. Substituir o config.txt dela pelas configurações de “%2”?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Выберите в списке учетную запись, с которой будет скопирована новая.</source>
        <translation>Escolha na lista a conta da qual a nova será copiada.</translation>
    </message>
    <message>
        <source>Не удалось создать учетную запись &quot;%1&quot;.</source>
        <translation>Não foi possível criar a conta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Нельзя удалить Default</source>
        <translation>Default não pode ser excluída</translation>
    </message>
    <message>
        <source>Учетной записи &quot;%1&quot; нет.</source>
        <translation>Não existe a conta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Удалить профиль «%1»?</source>
        <translation>Excluir o perfil “%1”?</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Не удалось удалить учетную запись &quot;%1&quot;: %2</source>
        <translation>Não foi possível excluir a conta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Выберите учетную запись для запуска.</source>
        <translation>Escolha uma conta para iniciar.</translation>
    </message>
    <message>
        <source>Бот учетной записи «%1» работает: её нельзя удалить.</source>
        <translation>O bot da conta “%1” está rodando: ela não pode ser excluída.</translation>
    </message>
    <message>
        <source>Выберите учетную запись для экспорта.</source>
        <translation>Escolha uma conta para exportar.</translation>
    </message>
</context>
<context>
    <name>nbl::TFMap</name>
    <message>
        <source>Наведите указатель на «K»: здесь появится место Кафры. Щелчок по «K» выбирает его.</source>
        <translation>Aponte para um &quot;K&quot;: o local da Kafra aparece aqui. Um clique no &quot;K&quot; o escolhe.</translation>
    </message>
    <message>
        <source>Кафра: %1</source>
        <translation>Kafra: %1</translation>
    </message>
    <message>
        <source>NBL: Карта локаций королевства Рун Мидгард</source>
        <translation>NBL: Mapa do reino de Rune-Midgarts</translation>
    </message>
</context>
<context>
    <name>nbl::TFMerge</name>
    <message>
        <source>NBL: Объединение изменений</source>
        <translation>NBL: Mesclagem de alterações</translation>
    </message>
    <message>
        <source>Синим — правки из окна, зелёным — изменения на диске, красным — конфликты.</source>
        <translation>Azul: edições da janela; verde: alterações no disco; vermelho: conflitos.</translation>
    </message>
    <message>
        <source>Было</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>Na janela</translation>
    </message>
    <message>
        <source>На диске</source>
        <translation>No disco</translation>
    </message>
    <message>
        <source>Из окна</source>
        <translation>Da janela</translation>
    </message>
    <message>
        <source>С диска</source>
        <translation>Do disco</translation>
    </message>
    <message>
        <source>Оба изменения</source>
        <translation>Ambas as alterações</translation>
    </message>
    <message>
        <source>Предыдущий</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Следующий</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>——— в окне:</source>
        <translation>——— na janela:</translation>
    </message>
    <message>
        <source>——— на диске:</source>
        <translation>——— no disco:</translation>
    </message>
    <message>
        <source>Обе стороны меняют одну и ту же строку.</source>
        <translation>Os dois lados alteram a mesma linha.</translation>
    </message>
    <message>
        <source>Конфликтов: %1, не решено: %2</source>
        <translation>Conflitos: %1, não resolvidos: %2</translation>
    </message>
</context>
<context>
    <name>nbl::TFSkillConf</name>
    <message>
        <source>NBL: База по скиллам</source>
        <translation>NBL: Banco de habilidades</translation>
    </message>
    <message>
        <source>Построить базу...</source>
        <translation>Criar banco...</translation>
    </message>
    <message>
        <source>Профессия</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habilidade</translation>
    </message>
</context>
<context>
    <name>nbl::TFabout</name>
    <message>
        <source>ээээ... это зачем? =)</source>
        <translation>hããã... pra que isso? =)</translation>
    </message>
    <message>
        <source>Не удалось открыть ссылку: %1</source>
        <translation>Não foi possível abrir o link: %1</translation>
    </message>
</context>
<context>
    <name>nbl::TForm1</name>
    <message>
        <source>NBL: конфигурация</source>
        <translation>NBL: configuração</translation>
    </message>
    <message>
        <source>Файл основной конфигурации не найден!

%1</source>
        <translation>O arquivo de configuração principal não foi encontrado!

%1</translation>
    </message>
    <message>
        <source>Эти значения в config.txt не являются целыми числами:

%1

Их поля отключены, а строки при сохранении останутся как есть.</source>
        <translation>Estes valores no config.txt não são números inteiros:

%1

Seus campos estão desativados, e ao salvar as linhas ficam como estão.</translation>
    </message>
    <message>
        <source>бот не примет config.txt: %1</source>
        <translation>o bot não aceitará o config.txt: %1</translation>
    </message>
    <message>
        <source>из других файлов (!include), не сохраняются: %1</source>
        <translation>de outros arquivos (!include), não salvos: %1</translation>
    </message>
    <message>
        <source>config.txt в кодировке Windows-1251: сохранение запишет его в UTF-8</source>
        <translation>config.txt em Windows-1251: salvar o gravará em UTF-8</translation>
    </message>
    <message>
        <source>Конфигурация не была загружена полностью, поэтому сохранение отменено: файлы бота не изменены.</source>
        <translation>A configuração não foi carregada por completo, por isso o salvamento foi cancelado: os arquivos do bot não mudaram.</translation>
    </message>
    <message>
        <source>config.txt изменён другой программой после загрузки.</source>
        <translation>O config.txt foi alterado por outro programa depois de carregado.</translation>
    </message>
    <message>
        <source>Загрузить заново (ваши правки в окне пропадут)</source>
        <translation>Carregar de novo (suas edições na janela se perdem)</translation>
    </message>
    <message>
        <source>Перезаписать (изменения на диске пропадут)</source>
        <translation>Sobrescrever (as mudanças no disco se perdem)</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>

Файлы не сохранены. Исправьте config.txt и загрузите его снова.</source>
        <translation>

Os arquivos não foram salvos. Corrija o config.txt e carregue-o de novo.</translation>
    </message>
    <message>
        <source>Положение окна не сохранено.
%1</source>
        <translation>A posição da janela não foi salva.
%1</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Salvar as alterações?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>NBL: config.txt [%1]</source>
        <translation>NBL: config.txt [%1]</translation>
    </message>
    <message>
        <source>config.txt, строка %1 (не показана в окне)</source>
        <translation>config.txt, linha %1 (não mostrada na janela)</translation>
    </message>
    <message>
        <source>%1 удалён на диске после загрузки.</source>
        <translation>%1 foi excluído no disco após o carregamento.</translation>
    </message>
    <message>
        <source>Создать заново</source>
        <translation>Criar de novo</translation>
    </message>
    <message>
        <source>Объединить..</source>
        <translation>Mesclar..</translation>
    </message>
    <message>
        <source>config.txt снова изменён на диске: объединение начнётся заново.</source>
        <translation>config.txt foi alterado no disco de novo: a mesclagem recomeça.</translation>
    </message>
    <message>
        <source>Объединено и сохранено в %1</source>
        <translation>Mesclado e salvo às %1</translation>
    </message>
    <message>
        <source>config.txt изменён на диске в %1</source>
        <translation>config.txt alterado no disco às %1</translation>
    </message>
    <message>
        <source>Восстановлено в %1</source>
        <translation>Restaurado às %1</translation>
    </message>
    <message>
        <source>Резервные копии..</source>
        <translation>Cópias de segurança..</translation>
    </message>
    <message>
        <source>%1, строка %2 (не показана в окне)</source>
        <translation>%1, linha %2 (não mostrada na janela)</translation>
    </message>
</context>
<context>
    <name>refdb</name>
    <message>
        <source>(неизвестно)</source>
        <extracomment>a trader whose name the facts do not know</extracomment>
        <translation>(desconhecido)</translation>
    </message>
    <message>
        <source>Атакующий</source>
        <extracomment>attackSkillSlot</extracomment>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Комбо</source>
        <extracomment>attackComboSlot</extracomment>
        <translation>Combo</translation>
    </message>
    <message>
        <source>На себя</source>
        <extracomment>useSelf_skill</extracomment>
        <translation>Em si</translation>
    </message>
    <message>
        <source>На партию</source>
        <extracomment>partySkill</extracomment>
        <translation>Grupo</translation>
    </message>
</context>
</TS>
