/*
 * Fills four option pages with group boxes, check boxes, radio buttons and edits, laid out in
 * code. Object names are the contract with the main window: TForm1 finds the picker buttons by
 * name and marks the draggable backgrounds by name, so renaming a control here means changing it
 * there too. The functions here connect no signals and load no values; the main window does both
 * after the pages are built. The trade page also takes in a ready-made tab widget from its caller.
 */
#include "gui/configurator/OptionPages.h"

#include "gui/common/TabImages.h"
#include "gui/common/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nbl {

namespace {

// The teleport page adds 6 to this for its limits, which gives 50; the other number fields use it
// as it is.
constexpr int kNumber = 44; // width of a field for a small number

} // namespace

// Lays the page out in two columns: the attack group with its nested groups on the left, and a
// stack of map lock, loot groups and picture on the right. The page must not have a layout yet,
// because the grid installs itself on it.
void buildMainPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);

    // The spelling "GB_atack" is also the one in TForm1's list of draggable controls. Correcting
    // it in one place alone would stop this group's background from dragging the window.
    QGroupBox* attack = fittedGroup("GB_atack", QStringLiteral("Атака"), page);
    QVBoxLayout* attackLayout = column(attack);
    attackLayout->addWidget(radioGroup("GroupBox13", QStringLiteral("Атаковать:"), "RB1_", 0,
                                       {QStringLiteral("Не атаковать"), QStringLiteral("Только агрессоров"),
                                        QStringLiteral("Всех монстров")},
                                       attack));
    // A group without a title, used as a frame for the check boxes. It is a child of the attack
    // group, so it moves and hides with it.
    QGroupBox* options = fittedGroup("GroupBox1", QString(), attack);
    QVBoxLayout* o = column(options);
    o->addWidget(check("CheckBox11", QStringLiteral("Атаковать только на Стат карте"), options));
    o->addWidget(check("CheckBox12", QStringLiteral("Атаковать монстров, подбирающих ваш лут"), options));
    // Check box, number and unit form one sentence across the row: with 7 in Eplayers it reads "if
    // nobody within 7 cells". Keep the three together and in this order.
    o->addLayout(
        row({check("CheckBox1", QStringLiteral("Атковать, если никого в радиусе"), options),
             edit("Eplayers", options, kNumber), label(QStringLiteral("клеток"), options, "Label3")}));
    o->addWidget(check("CheckBox9", QStringLiteral("Атаковать из укрытия/с утесов"), options));
    o->addWidget(check("CheckBox13", QStringLiteral("Проверять линию атаки на преграды"), options));
    o->addWidget(check("CheckBox14", QStringLiteral("Атаковать без оружия (важно магу)"), options));
    attackLayout->addWidget(options);
    QGroupBox* distance = fittedGroup("GB_distance", QStringLiteral("Дистанция"), attack);
    QVBoxLayout* d = column(distance);
    // A grid rather than two rows, so that both number fields start at the same x although their
    // captions differ in length.
    auto* distGrid = new QGridLayout;
    distGrid->addWidget(label(QStringLiteral("Дистанция атаки"), distance, "Label4"), 0, 0);
    distGrid->addWidget(edit("Edist", distance, kNumber), 0, 1);
    distGrid->addWidget(label(QStringLiteral("Максимальная дистанция"), distance, "Label5"), 1, 0);
    distGrid->addWidget(edit("EdistMax", distance, kNumber), 1, 1);
    // Column 2 holds nothing and takes the spare width. Without it the grid would spread the space
    // over the captions and fields and pull them apart.
    distGrid->setColumnStretch(2, 1);
    d->addLayout(distGrid);
    d->addWidget(check("CheckBox10", QStringLiteral("Автоподбор дистанции атаки"), distance));
    d->addLayout(row({check("CheckBox2", QStringLiteral("Убегать от цели. Держаться на дистанции"), distance),
                      edit("Edit10", distance, kNumber)}));
    attackLayout->addWidget(distance);

    QGroupBox* lock = fittedGroup("GB_lockmap", QStringLiteral("Привязка к карте/Стат карта"), page);
    QVBoxLayout* l = column(lock);
    // TForm1's constructor looks up Button1 by name and connects it to the map window in lock-map
    // mode. Under another name the lookup would find nothing and the click would do nothing.
    l->addLayout(row({edit("EMap", lock, 150), button("Button1", QStringLiteral("Выбрать.."), lock)}));
    // Row 0 is for X and row 1 for Y, each with the position in columns 0 and 1 and its tolerance
    // in columns 2 and 3. The field numbers run down the columns instead: Edit6 and Edit7 are the
    // positions, Edit8 and Edit9 the tolerances.
    auto* lockGrid = new QGridLayout;
    lockGrid->addWidget(label(QStringLiteral("Стат позиция по X"), lock, "Label6"), 0, 0);
    lockGrid->addWidget(edit("Edit6", lock, kNumber), 0, 1);
    lockGrid->addWidget(label(QStringLiteral("Допуск по X +-"), lock, "Label7"), 0, 2);
    lockGrid->addWidget(edit("Edit8", lock, kNumber), 0, 3);
    lockGrid->addWidget(label(QStringLiteral("Стат позиция по Y"), lock, "Label8"), 1, 0);
    lockGrid->addWidget(edit("Edit7", lock, kNumber), 1, 1);
    lockGrid->addWidget(label(QStringLiteral("Допуск по Y +-"), lock, "Label9"), 1, 2);
    lockGrid->addWidget(edit("Edit9", lock, kNumber), 1, 3);
    lockGrid->setColumnStretch(4, 1);
    l->addLayout(lockGrid);
    l->addWidget(
        check("CheckBox26", QStringLiteral("Разрешить боту самостоятельно гулять по локации"), lock));
    l->addWidget(check("CheckBox27", QStringLiteral("Разрешить боту гулять по городской локации"), lock));
    // The right side is a nested column, so its groups keep their own heights. Placed directly in
    // grid rows, they would share row heights with the tall attack group.
    auto* right = new QVBoxLayout;
    right->addWidget(lock);
    right->addWidget(
        radioGroup("GB_loot", QStringLiteral("Лут с монстра"), "RB2_", 0,
                   {QStringLiteral("Не поднимать"), QStringLiteral("Поднять после смерти атакующих"),
                    QStringLiteral("Поднять, даже под атакой")},
                   page));
    right->addWidget(
        radioGroup("GB_otherloot", QStringLiteral("Чужой Лут"), "RB3_", 0,
                   {QStringLiteral("Не подбирать"), QStringLiteral("Отбиться от монстров потом подобрать"),
                    QStringLiteral("Подобрать, а потом отбиваться")},
                   page));
    // Takes the spare height above the picture, which holds the groups at the top and the picture
    // in the lower right corner.
    right->addStretch();
    right->addWidget(pictureLabel(1, 64, page), 0, Qt::AlignRight);
    grid->addLayout(right, 0, 1);
    // Top alignment keeps the group at its natural height when the right column is taller; without
    // it the frame would stretch to fill the cell.
    grid->addWidget(attack, 0, 0, Qt::AlignTop);
}

// Puts the party and follow groups side by side in row 0 and the pictures below them in row 1.
// Both groups are aligned to the top, so the shorter one is not stretched to the height of the
// other.
void buildPartyPage(QWidget* page) {
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    QGroupBox* party = fittedGroup("GroupBox9", QStringLiteral("Партия"), page);
    QVBoxLayout* p = column(party);
    p->addWidget(check("CheckBox4", QStringLiteral("Принимать приглашения в партию"), party));
    p->addWidget(check("CheckBox3", QStringLiteral("Собирать лут членов партии"), party));
    p->addWidget(
        radioGroup("GroupBox10", QStringLiteral("Атаковать"), "RadioButton", 0,
                   {QStringLiteral("Не атаковать"), QStringLiteral("Монстров, атакованых сопартийцами"),
                    QStringLiteral("Монстров, атаковавших сопартийцев")},
                   party));
    p->addWidget(check("CBguilddenie", QStringLiteral("НЕ принимать приглашения в гильдию"), party));
    // Password echo masks the characters on screen only; text() still returns what was typed, so
    // code that reads this field gets the real value.
    QLineEdit* admin = edit("EAdmin", party, 130);
    admin->setEchoMode(QLineEdit::Password);
    p->addLayout(row({label(QStringLiteral("Пароль на управление ботом"), party, "Label10"), admin}));
    layout->addWidget(party, 0, 0, Qt::AlignTop);

    QGroupBox* follow = fittedGroup("GroupBox11", QStringLiteral("Следование"), page);
    QVBoxLayout* f = column(follow);
    f->addWidget(check("CheckBox5", QStringLiteral("Разрешить следование"), follow));
    QLineEdit* target = edit("Edit1", follow, 150);
    hint(target, QStringLiteral("Ник игрока"));
    f->addLayout(row({label(QStringLiteral("Следовать за"), follow, "Label11"), target}));
    // The two fields are the ends of a range, Edit58 the lower and Edit59 the upper: 3 and 6 read
    // as "keep at a distance from 3 to 6 cells". Nothing in this function checks that the first is
    // the smaller.
    f->addLayout(row({label(QStringLiteral("Держаться на растоянии от"), follow, "Label15"),
                      edit("Edit58", follow, kNumber), label(QStringLiteral("до"), follow, "Label19"),
                      edit("Edit59", follow, kNumber), label(QStringLiteral("клеток"), follow, "Label21")}));
    // The caption ends in "<=", so the number must follow it directly in the row.
    f->addLayout(row({check("CheckBox6", QStringLiteral("Повторять эмоции игрока. С растояния <="), follow),
                      edit("Edit60", follow, kNumber)}));
    f->addWidget(check("CheckBox7", QStringLiteral("Смотреть в сторону игрока"), follow));
    f->addWidget(check("CheckBox8", QStringLiteral("Принимать положение игрока (сидеть/стоять)"), follow));
    f->addWidget(check("CBfollowbot", QStringLiteral("Игрок следует за ботом"), follow));
    f->addWidget(check("CheckBox22", QStringLiteral("Атаковать монстров, атакованных игроком"), follow));
    layout->addWidget(follow, 0, 1, Qt::AlignTop);
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(pictureLabel(3, 64, page));
    pictures->addWidget(pictureLabel(4, 64, page));
    // The arguments are row 1, column 0, one row high and two columns wide. The span lets the
    // pictures sit at the right edge of the page instead of the edge of the first column.
    layout->addLayout(pictures, 1, 0, 1, 2);
    layout->setRowStretch(1, 1);
}

// Builds the storage, selling and extra groups and places `blocks` below them. `blocks` must not
// be null, since it is used without a check; TForm1::buildPages creates it with its memos already
// inside.
void buildTradePage(QWidget* page, QWidget* blocks) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    QGroupBox* storage = fittedGroup("GroupBox16", QStringLiteral("Сдать вещи в Кафру"), page);
    QVBoxLayout* s = column(storage);
    s->addWidget(check("CBStoreCapra", QStringLiteral("Разрешить выкладывать лут в Кафру"), storage));
    s->addWidget(label(QStringLiteral("Кафра, для приема/сдачи лута"), storage, "Label22"));
    s->addLayout(
        row({edit("EStoreCapra", storage, 150), button("Button5", QStringLiteral("Выбрать.."), storage)}));
    // The number after the name prefix is 1 here and 0 in the other radio groups of these pages.
    // Keep it when copying the call, as it goes together with the "RB41_" names.
    s->addWidget(radioGroup("GroupBox8", QStringLiteral("Тип кафры"), "RB41_", 1,
                            {QStringLiteral("Обычная Кафра"), QStringLiteral("Кафра с Comodo"),
                             QStringLiteral("Другая Кафра (орк данж и т.д.)")},
                            storage));
    auto* storageGrid = new QGridLayout;
    storageGrid->addWidget(label(QStringLiteral("Шаги доступа к складу Кафры"), storage, "Label23"), 0, 0);
    storageGrid->addWidget(edit("Edit2", storage, 90), 0, 1);
    storageGrid->addWidget(label(QStringLiteral("Пароль доступа к Кафре"), storage, "Label24"), 1, 0);
    QLineEdit* password = edit("Edit5", storage, 90);
    password->setEchoMode(QLineEdit::Password);
    storageGrid->addWidget(password, 1, 1);
    s->addLayout(storageGrid);
    s->addWidget(check("CBrelogin", QStringLiteral("Перелогиниться после закрытия кафры"), storage));
    grid->addWidget(storage, 0, 0, Qt::AlignTop);

    QGroupBox* sell = fittedGroup("GroupBox14", QStringLiteral("Продать лут NPC"), page);
    QVBoxLayout* sl = column(sell);
    QCheckBox* sellLoot = check("CBSellLoot", QStringLiteral("Разрешить продавать лут NPC"), sell);
    hint(sellLoot, QStringLiteral("Если нагрузка составляет 48%"));
    sl->addWidget(sellLoot);
    sl->addWidget(label(QStringLiteral("NPC, которому продавать лут"), sell, "Label25"));
    QLineEdit* npc = edit("ESellNPC", sell, 150);
    // The hint tells the user the form of the entry: location, X and Y, with a space between them.
    hint(npc, QStringLiteral("<Локация> <X> <Y>"));
    sl->addLayout(row({npc, button("Button3", QStringLiteral("Выбрать.."), sell)}));
    auto* right = new QVBoxLayout;
    right->addWidget(sell);

    QGroupBox* extras = fittedGroup("GroupBox12", QStringLiteral("Дополнительно"), page);
    QVBoxLayout* e = column(extras);
    e->addWidget(check("CheckBox15", QStringLiteral("Открывать магазин автоматически"), extras));
    e->addWidget(check("CheckBox25", QStringLiteral("Принимать запросы на сделку"), extras));
    QPushButton* shop = button("Button7", QStringLiteral("Настройка магазина.."), extras);
    shop->setEnabled(false);
    e->addLayout(row({shop, button("Button2", QStringLiteral("Контроль вещей.."), extras)}));
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(pictureLabel(5, 32, extras));
    pictures->addWidget(pictureLabel(6, 32, extras));
    e->addLayout(pictures);
    right->addWidget(extras);
    right->addStretch();
    grid->addLayout(right, 0, 1);

    // `blocks` arrives without a parent, so this is where it gets an owner: from here on it is
    // deleted with the page.
    blocks->setParent(page);
    grid->addWidget(blocks, 1, 0, 1, 2);
    // Row 1 gets the spare height, so the memos inside `blocks` grow while the groups above keep
    // their size.
    grid->setRowStretch(1, 1);
}

// Stacks the teleport conditions and the means of teleporting side by side in row 0, with the
// route group across both columns in row 1.
void buildTeleportPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);

    QGroupBox* when = fittedGroup("GroupBox6", QStringLiteral("Когда телепортироваться"), page);
    QVBoxLayout* w = column(when);
    auto* wg = new QGridLayout;
    wg->setVerticalSpacing(3);
    // The next free row of the grid. The lambda below captures it by reference and advances it, so
    // the order of the calls is the order on screen.
    int r = 0;
    // Adds one line: caption in column 0, number field in column 1, unit in column 2. The label
    // names are optional because few labels are looked up later; only the first call passes them,
    // for Label26 and Label27, which TForm1 lists as draggable.
    auto field = [&](const QString& caption, const char* name, const QString& suffix,
                     const char* captionName = nullptr, const char* suffixName = nullptr) {
        wg->addWidget(label(caption, when, captionName), r, 0);
        wg->addWidget(edit(name, when, kNumber + 6), r, 1);
        // A limit without a unit leaves column 2 empty but still uses up its row. ETPdmg, the
        // third call, sits in row 2 with no suffix, and Edit4 follows in row 3.
        if (!suffix.isEmpty()) wg->addWidget(label(suffix, when, suffixName), r, 2);
        ++r;
    };
    field(QStringLiteral("Если бот под атакой и HP <="), "ETPhp", QStringLiteral("%"), "Label26", "Label27");
    field(QStringLiteral("Если бот под атакой и SP <="), "ETPsp", QStringLiteral("%"));
    field(QStringLiteral("Если Боту нанесено повреждение >="), "ETPdmg", QString());
    // Two limits come as a pair, a general one and one for the stat map: ETPdmg with Edit4, and
    // ETPagr with Edit3. Their names do not show the link, so take care not to swap them.
    field(QStringLiteral("Если Боту нанесено повреждение на стат карте>="), "Edit4", QString());
    field(QStringLiteral("Если агрессивных монстров >="), "ETPagr", QString());
    field(QStringLiteral("Если агрессивных монстров на стат карте >="), "Edit3", QString());
    field(QStringLiteral("Если монстр не умер после"), "ETPmnstrlive", QStringLiteral("ударов"));
    field(QStringLiteral("Если бот промахнулся >="), "ETPmiss", QStringLiteral("раз"));
    wg->setColumnStretch(3, 1);
    w->addLayout(wg);
    w->addWidget(check("CheckBox16", QStringLiteral("Если бот был атакован пока сидел"), when));
    w->addWidget(check("CheckBox17", QStringLiteral("Если следующий удар убьет бота"), when));
    w->addWidget(check("CheckBox18", QStringLiteral("Если атакован монстром без имени"), when));
    w->addWidget(check("CheckBox19", QStringLiteral("Если бот застрял по пути"), when));
    w->addWidget(check("CheckBox20", QStringLiteral("Если вблизи портал (только на стат карте)"), when));
    grid->addWidget(when, 0, 0, Qt::AlignTop);

    QGroupBox* use = fittedGroup("GroupBox4", QStringLiteral("Использовать для телепортации"), page);
    QVBoxLayout* u = column(use);
    // Adds the buttons straight to the group's own layout instead of making a group box for them,
    // so that GroupBox4 can also hold the accessory group below them.
    radios("RB4_", 0,
           {QStringLiteral("Крылья мухи/бабочки"), QStringLiteral("Скилл телепортации"),
            QStringLiteral("Скилл, не расходующий ману (никто не видит)"),
            QStringLiteral("Скилл, не расходующий ману")},
           use, u);
    QGroupBox* accessory = fittedGroup("GroupBox5", QStringLiteral("Аксессуар для телепорта"), use);
    column(accessory)->addWidget(check("CBcreamy", QStringLiteral("Одевать Клипу с Крими"), accessory));
    u->addWidget(accessory);
    auto* right = new QVBoxLayout;
    right->addWidget(use);
    right->addWidget(radioGroup("GroupBox3", QStringLiteral("Телепортироваться от игроков"), "RB5_", 0,
                                {QStringLiteral("Не телепортироваться"), QStringLiteral("От всех игроков"),
                                 QStringLiteral("От всех, кроме сопартийцев")},
                                page));
    right->addStretch();
    grid->addLayout(right, 0, 1);

    QGroupBox* route = fittedGroup("GroupBox7", QStringLiteral("Преодоление локаций телепортом"), page);
    QVBoxLayout* rl = column(route);
    rl->addWidget(check("CheckBox21", QStringLiteral("Использовать телепорт, проходя через локацию"), route));
    rl->addLayout(row(
        {label(QStringLiteral("Желаемая дистанция до портала"), route), edit("ETPdist", route, kNumber)}));
    rl->addLayout(row({label(QStringLiteral("Использовать"), route), edit("ETPtry", route, kNumber),
                       label(QStringLiteral("попыток на локацию"), route)}));
    rl->addWidget(label(QStringLiteral("НЕ Использовать телепорт на следующих локациях:"), route));
    // The field is wide because it holds a list of maps, not one. TForm1 finds BTPnotmap by name
    // and opens the map window in the mode for no-teleport maps.
    rl->addLayout(
        row({edit("ETPnotp", route, 400), button("BTPnotmap", QStringLiteral("Выбрать.."), route)}));
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(pictureLabel(2, 40, route));
    pictures->addWidget(pictureLabel(7, 40, route));
    rl->addLayout(pictures);
    grid->addWidget(route, 1, 0, 1, 2);
    // Row 2 is empty and takes the spare height, which keeps both rows of groups together at the
    // top of the page.
    grid->setRowStretch(2, 1);
}

} // namespace nbl
