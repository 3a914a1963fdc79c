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
    <name>Entry</name>
    <message>
        <source>Серверы tables/servers.txt (nbl -import --server ИМЯ):</source>
        <translation>Servidores de tables/servers.txt (nbl -import --server NOME):</translation>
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
        <source>
Эти блоки показаны только для чтения и не сохраняются.</source>
        <translation>
Estes blocos são mostrados só para leitura e não são salvos.</translation>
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
</context>
</TS>
