<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
<context>
    <name>Language</name>
    <message>
        <source>Не удалось сохранить выбор языка: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFManager</name>
    <message>
        <source>NBL: Менеджер учетных записей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оконный Запуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Консольный Запуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя учетной записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мастер-сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игровой сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер персонажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить/Изменить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nbl::Launcher</name>
    <message>
        <source>Перенести изменения из control/ в профиль «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перенести</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не переносить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nbl::TFManager</name>
    <message>
        <source>%1 (нет в servers.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не была найдена папка control<byte value="xd"/>
, программа будет завершена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Файл servers.txt не был найден.<byte value="xd"/>
поэтому серверов не может быть загружен.<byte value="xd"/>
  Убедитесь, что NBL<byte value="xd"/>
находится в корневой папке OpenKore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; не является целым числом (%2 в config.txt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учетная запись «%1» уже есть. Заменить её config.txt настройками «%2»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите в списке учетную запись, с которой будет скопирована новая.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать учетную запись &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нельзя удалить Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учетной записи &quot;%1&quot; нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить профиль «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось удалить учетную запись &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите учетную запись для запуска.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
