/*
 * Builds the controls of four tabs: attack and loot, party and following, trade, and teleporting.
 * Each function takes a page widget, gives it a grid and fills that grid with named groups made by
 * the Widgets.h helpers. No signals are connected here and no options are read. The object names
 * tie the controls to the rest of the program: TForm1 finds the "Выбрать.." map buttons and the
 * draggable backgrounds by them, so a name changed here must change there too.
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

constexpr int kNumber = 44; // width of a field for a small number

} // namespace

// The attack group fills the left cell; the right cell holds a column with the map group, the two
// loot groups and a picture. Qt's default Tab order follows the order in which controls are
// created, so moving a block of this code also moves its controls in the keyboard's path.
void buildMainPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);

    QGroupBox* attack = fittedGroup("GB_atack", NBL_TR("OptionPages", "Атака"), page);
    QVBoxLayout* attackLayout = column(attack);
    // The prefix and the first index make the names: "RB1_" from 0 gives RB1_0, RB1_1 and RB1_2,
    // in the order of the captions. Reordering the captions would therefore give a choice another
    // name.
    attackLayout->addWidget(
        radioGroup("GroupBox13", NBL_TR("OptionPages", "Атаковать:"), "RB1_", 0,
                   {NBL_TR("OptionPages", "Не атаковать"), NBL_TR("OptionPages", "Только агрессоров"),
                    NBL_TR("OptionPages", "Всех монстров")},
                   attack));
    // An empty QString picks the overload whose caption does not follow the language, which suits
    // a group without a title.
    QGroupBox* options = fittedGroup("GroupBox1", QString(), attack);
    QVBoxLayout* o = column(options);
    o->addWidget(check("CheckBox11", NBL_TR("OptionPages", "Атаковать только на Стат карте"), options));
    o->addWidget(
        check("CheckBox12", NBL_TR("OptionPages", "Атаковать монстров, подбирающих ваш лут"), options));
    // The check box, its number field and the unit share one row, so they read as one sentence;
    // the row's free space goes to its end.
    o->addLayout(
        row({check("CheckBox1", NBL_TR("OptionPages", "Атковать, если никого в радиусе"), options),
             edit("Eplayers", options, kNumber), label(NBL_TR("OptionPages", "клеток"), options, "Label3")}));
    o->addWidget(check("CheckBox9", NBL_TR("OptionPages", "Атаковать из укрытия/с утесов"), options));
    o->addWidget(check("CheckBox13", NBL_TR("OptionPages", "Проверять линию атаки на преграды"), options));
    o->addWidget(check("CheckBox14", NBL_TR("OptionPages", "Атаковать без оружия (важно магу)"), options));
    attackLayout->addWidget(options);
    QGroupBox* distance = fittedGroup("GB_distance", NBL_TR("OptionPages", "Дистанция"), attack);
    QVBoxLayout* d = column(distance);
    // Captions stand in column 0 and fields in column 1, so the two fields line up whatever the
    // length of the translated captions.
    auto* distGrid = new QGridLayout;
    distGrid->addWidget(label(NBL_TR("OptionPages", "Дистанция атаки"), distance, "Label4"), 0, 0);
    distGrid->addWidget(edit("Edist", distance, kNumber), 0, 1);
    distGrid->addWidget(label(NBL_TR("OptionPages", "Максимальная дистанция"), distance, "Label5"), 1, 0);
    distGrid->addWidget(edit("EdistMax", distance, kNumber), 1, 1);
    // Column 2 is empty and takes the extra width; without it the grid would spread the width over
    // the captions and fields and pull them apart.
    distGrid->setColumnStretch(2, 1);
    d->addLayout(distGrid);
    d->addWidget(check("CheckBox10", NBL_TR("OptionPages", "Автоподбор дистанции атаки"), distance));
    d->addLayout(
        row({check("CheckBox2", NBL_TR("OptionPages", "Убегать от цели. Держаться на дистанции"), distance),
             edit("Edit10", distance, kNumber)}));
    attackLayout->addWidget(distance);

    QGroupBox* lock = fittedGroup("GB_lockmap", NBL_TR("OptionPages", "Привязка к карте/Стат карта"), page);
    QVBoxLayout* l = column(lock);
    // EMap is wider than the number fields because it holds text. Button1 gets its click handler
    // in TForm1's constructor, which finds it by this name.
    l->addLayout(row({edit("EMap", lock, 150), button("Button1", NBL_TR("OptionPages", "Выбрать.."), lock)}));
    // Two caption and field pairs per line: X in row 0 and Y in row 1, each with its tolerance in
    // columns 2 and 3. Column 4 stays empty and takes the spare width.
    auto* lockGrid = new QGridLayout;
    lockGrid->addWidget(label(NBL_TR("OptionPages", "Стат позиция по X"), lock, "Label6"), 0, 0);
    lockGrid->addWidget(edit("Edit6", lock, kNumber), 0, 1);
    lockGrid->addWidget(label(NBL_TR("OptionPages", "Допуск по X +-"), lock, "Label7"), 0, 2);
    lockGrid->addWidget(edit("Edit8", lock, kNumber), 0, 3);
    lockGrid->addWidget(label(NBL_TR("OptionPages", "Стат позиция по Y"), lock, "Label8"), 1, 0);
    lockGrid->addWidget(edit("Edit7", lock, kNumber), 1, 1);
    lockGrid->addWidget(label(NBL_TR("OptionPages", "Допуск по Y +-"), lock, "Label9"), 1, 2);
    lockGrid->addWidget(edit("Edit9", lock, kNumber), 1, 3);
    lockGrid->setColumnStretch(4, 1);
    l->addLayout(lockGrid);
    l->addWidget(
        check("CheckBox26", NBL_TR("OptionPages", "Разрешить боту самостоятельно гулять по локации"), lock));
    l->addWidget(
        check("CheckBox27", NBL_TR("OptionPages", "Разрешить боту гулять по городской локации"), lock));
    // The right side is a box layout of its own rather than more grid rows, so its groups can
    // stack without matching the height of the attack group on the left.
    auto* right = new QVBoxLayout;
    right->addWidget(lock);
    right->addWidget(radioGroup("GB_loot", NBL_TR("OptionPages", "Лут с монстра"), "RB2_", 0,
                                {NBL_TR("OptionPages", "Не поднимать"),
                                 NBL_TR("OptionPages", "Поднять после смерти атакующих"),
                                 NBL_TR("OptionPages", "Поднять, даже под атакой")},
                                page));
    right->addWidget(radioGroup("GB_otherloot", NBL_TR("OptionPages", "Чужой Лут"), "RB3_", 0,
                                {NBL_TR("OptionPages", "Не подбирать"),
                                 NBL_TR("OptionPages", "Отбиться от монстров потом подобрать"),
                                 NBL_TR("OptionPages", "Подобрать, а потом отбиваться")},
                                page));
    // The stretch stands between the groups and the picture: the groups stay at the top and the
    // picture goes to the bottom corner.
    right->addStretch();
    right->addWidget(pictureLabel(1, 64, page), 0, Qt::AlignRight);
    grid->addLayout(right, 0, 1);
    // Top alignment lets the group keep its own height when the right column is taller; without it
    // the group would be stretched over the whole cell.
    grid->addWidget(attack, 0, 0, Qt::AlignTop);
}

// Two groups side by side in row 0 and a row of pictures below them.
void buildPartyPage(QWidget* page) {
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    QGroupBox* party = fittedGroup("GroupBox9", NBL_TR("OptionPages", "Партия"), page);
    QVBoxLayout* p = column(party);
    p->addWidget(check("CheckBox4", NBL_TR("OptionPages", "Принимать приглашения в партию"), party));
    p->addWidget(check("CheckBox3", NBL_TR("OptionPages", "Собирать лут членов партии"), party));
    // This prefix has no underscore, so the names are RadioButton0, RadioButton1 and RadioButton2.
    p->addWidget(radioGroup("GroupBox10", NBL_TR("OptionPages", "Атаковать"), "RadioButton", 0,
                            {NBL_TR("OptionPages", "Не атаковать"),
                             NBL_TR("OptionPages", "Монстров, атакованых сопартийцами"),
                             NBL_TR("OptionPages", "Монстров, атаковавших сопартийцев")},
                            party));
    p->addWidget(check("CBguilddenie", NBL_TR("OptionPages", "НЕ принимать приглашения в гильдию"), party));
    QLineEdit* admin = edit("EAdmin", party, 130);
    // Password mode masks the display only: text() still returns what was typed, so code that
    // reads the field needs no special case.
    admin->setEchoMode(QLineEdit::Password);
    p->addLayout(row({label(NBL_TR("OptionPages", "Пароль на управление ботом"), party, "Label10"), admin}));
    layout->addWidget(party, 0, 0, Qt::AlignTop);

    QGroupBox* follow = fittedGroup("GroupBox11", NBL_TR("OptionPages", "Следование"), page);
    QVBoxLayout* f = column(follow);
    f->addWidget(check("CheckBox5", NBL_TR("OptionPages", "Разрешить следование"), follow));
    // The field is made ahead of its row because it also needs a hint; row() takes finished
    // widgets.
    QLineEdit* target = edit("Edit1", follow, 150);
    hint(target, NBL_TR("OptionPages", "Ник игрока"));
    f->addLayout(row({label(NBL_TR("OptionPages", "Следовать за"), follow, "Label11"), target}));
    // Five widgets in one row read as a sentence with two numbers in it, a lower and an upper
    // distance. The words between the fields are separate labels, so each is translated on its
    // own.
    f->addLayout(
        row({label(NBL_TR("OptionPages", "Держаться на растоянии от"), follow, "Label15"),
             edit("Edit58", follow, kNumber), label(NBL_TR("OptionPages", "до"), follow, "Label19"),
             edit("Edit59", follow, kNumber), label(NBL_TR("OptionPages", "клеток"), follow, "Label21")}));
    f->addLayout(
        row({check("CheckBox6", NBL_TR("OptionPages", "Повторять эмоции игрока. С растояния <="), follow),
             edit("Edit60", follow, kNumber)}));
    f->addWidget(check("CheckBox7", NBL_TR("OptionPages", "Смотреть в сторону игрока"), follow));
    f->addWidget(
        check("CheckBox8", NBL_TR("OptionPages", "Принимать положение игрока (сидеть/стоять)"), follow));
    f->addWidget(check("CBfollowbot", NBL_TR("OptionPages", "Игрок следует за ботом"), follow));
    f->addWidget(
        check("CheckBox22", NBL_TR("OptionPages", "Атаковать монстров, атакованных игроком"), follow));
    layout->addWidget(follow, 0, 1, Qt::AlignTop);
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(pictureLabel(3, 64, page));
    pictures->addWidget(pictureLabel(4, 64, page));
    // The picture row starts at row 1, column 0 and spans one row and two columns, so its leading
    // stretch pushes the pictures to the right edge of the page and not just of one group.
    layout->addLayout(pictures, 1, 0, 1, 2);
    // Row 1 takes the spare height, which keeps both groups at the top.
    layout->setRowStretch(1, 1);
}

// Storage is on the left, selling and extras are on the right, and the caller's block tabs lie
// across the bottom. The caller creates `blocks` and fills it; this function adopts and places it.
void buildTradePage(QWidget* page, QWidget* blocks) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    QGroupBox* storage = fittedGroup("GroupBox16", NBL_TR("OptionPages", "Сдать вещи в Кафру"), page);
    QVBoxLayout* s = column(storage);
    s->addWidget(check("CBStoreCapra", NBL_TR("OptionPages", "Разрешить выкладывать лут в Кафру"), storage));
    s->addWidget(label(NBL_TR("OptionPages", "Кафра, для приема/сдачи лута"), storage, "Label22"));
    s->addLayout(row(
        {edit("EStoreCapra", storage, 150), button("Button5", NBL_TR("OptionPages", "Выбрать.."), storage)}));
    // Counting starts at 1 here, unlike the other radio groups: the names are RB41_1, RB41_2 and
    // RB41_3. Code that turns a name into a value has to allow for that.
    s->addWidget(radioGroup("GroupBox8", NBL_TR("OptionPages", "Тип кафры"), "RB41_", 1,
                            {NBL_TR("OptionPages", "Обычная Кафра"), NBL_TR("OptionPages", "Кафра с Comodo"),
                             NBL_TR("OptionPages", "Другая Кафра (орк данж и т.д.)")},
                            storage));
    // A grid keeps the two fields of equal width under each other although their captions differ
    // in length.
    auto* storageGrid = new QGridLayout;
    storageGrid->addWidget(label(NBL_TR("OptionPages", "Шаги доступа к складу Кафры"), storage, "Label23"), 0,
                           0);
    storageGrid->addWidget(edit("Edit2", storage, 90), 0, 1);
    storageGrid->addWidget(label(NBL_TR("OptionPages", "Пароль доступа к Кафре"), storage, "Label24"), 1, 0);
    QLineEdit* password = edit("Edit5", storage, 90);
    password->setEchoMode(QLineEdit::Password);
    storageGrid->addWidget(password, 1, 1);
    s->addLayout(storageGrid);
    s->addWidget(check("CBrelogin", NBL_TR("OptionPages", "Перелогиниться после закрытия кафры"), storage));
    grid->addWidget(storage, 0, 0, Qt::AlignTop);

    QGroupBox* sell = fittedGroup("GroupBox14", NBL_TR("OptionPages", "Продать лут NPC"), page);
    QVBoxLayout* sl = column(sell);
    QCheckBox* sellLoot = check("CBSellLoot", NBL_TR("OptionPages", "Разрешить продавать лут NPC"), sell);
    hint(sellLoot, NBL_TR("OptionPages", "Если нагрузка составляет 48%"));
    sl->addWidget(sellLoot);
    sl->addWidget(label(NBL_TR("OptionPages", "NPC, которому продавать лут"), sell, "Label25"));
    // The hint on this field shows the form of its content: a location, then X, then Y, separated
    // by blanks.
    QLineEdit* npc = edit("ESellNPC", sell, 150);
    hint(npc, NBL_TR("OptionPages", "<Локация> <X> <Y>"));
    sl->addLayout(row({npc, button("Button3", NBL_TR("OptionPages", "Выбрать.."), sell)}));
    auto* right = new QVBoxLayout;
    right->addWidget(sell);

    QGroupBox* extras = fittedGroup("GroupBox12", NBL_TR("OptionPages", "Дополнительно"), page);
    QVBoxLayout* e = column(extras);
    e->addWidget(check("CheckBox15", NBL_TR("OptionPages", "Открывать магазин автоматически"), extras));
    e->addWidget(check("CheckBox25", NBL_TR("OptionPages", "Принимать запросы на сделку"), extras));
    QPushButton* shop = button("Button7", NBL_TR("OptionPages", "Настройка магазина.."), extras);
    shop->setEnabled(false);
    e->addLayout(row({shop, button("Button2", NBL_TR("OptionPages", "Контроль вещей.."), extras)}));
    // These pictures belong to the group and not to the page, so they stay inside its frame under
    // the buttons.
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(pictureLabel(5, 32, extras));
    pictures->addWidget(pictureLabel(6, 32, extras));
    e->addLayout(pictures);
    right->addWidget(extras);
    right->addStretch();
    grid->addLayout(right, 0, 1);

    // The page becomes the parent and so the owner: it deletes the tabs with itself, and the
    // caller must not delete them.
    blocks->setParent(page);
    grid->addWidget(blocks, 1, 0, 1, 2);
    // The spare height goes to the row of the block tabs, whose memos can use it, and not to the
    // groups above.
    grid->setRowStretch(1, 1);
}

// Conditions for teleporting are on the left, the means and the reaction to players on the right,
// and the options for crossing maps below, over the full width.
void buildTeleportPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);

    QGroupBox* when = fittedGroup("GroupBox6", NBL_TR("OptionPages", "Когда телепортироваться"), page);
    QVBoxLayout* w = column(when);
    auto* wg = new QGridLayout;
    wg->setVerticalSpacing(3);
    // The next free grid row. The `field` lambda below holds it by reference and advances it, so
    // the order of the calls is the order on the page: eight calls fill rows 0 to 7.
    int r = 0;
    // The unit after a field is a word to translate or a sign that stays.
    auto field = [&](Text caption, const char* name, auto suffix, const char* captionName = nullptr,
                     const char* suffixName = nullptr) {
        wg->addWidget(label(caption, when, captionName), r, 0);
        // Six pixels wider than the common number field: 44 + 6 = 50.
        wg->addWidget(edit(name, when, kNumber + 6), r, 1);
        // `suffix` is either a Text or a QString, and its type picks the overload of label(). "%"
        // comes as a QString and stays as it is, while the words for "hits" and "times" follow the
        // language. Text{} marks a field without a unit, and column 2 then stays empty in that
        // row.
        if (!suffix.isNull()) wg->addWidget(label(suffix, when, suffixName), r, 2);
        ++r;
    };
    // This call names its two labels, Label26 and Label27, because they are among the controls the
    // window can be dragged by; the other calls leave the names at nullptr.
    field(NBL_TR("OptionPages", "Если бот под атакой и HP <="), "ETPhp", QStringLiteral("%"), "Label26",
          "Label27");
    field(NBL_TR("OptionPages", "Если бот под атакой и SP <="), "ETPsp", QStringLiteral("%"));
    field(NBL_TR("OptionPages", "Если Боту нанесено повреждение >="), "ETPdmg", Text{});
    field(NBL_TR("OptionPages", "Если Боту нанесено повреждение на стат карте>="), "Edit4", Text{});
    field(NBL_TR("OptionPages", "Если агрессивных монстров >="), "ETPagr", Text{});
    field(NBL_TR("OptionPages", "Если агрессивных монстров на стат карте >="), "Edit3", Text{});
    field(NBL_TR("OptionPages", "Если монстр не умер после"), "ETPmnstrlive",
          NBL_TR("OptionPages", "ударов"));
    field(NBL_TR("OptionPages", "Если бот промахнулся >="), "ETPmiss", NBL_TR("OptionPages", "раз"));
    wg->setColumnStretch(3, 1);
    w->addLayout(wg);
    w->addWidget(check("CheckBox16", NBL_TR("OptionPages", "Если бот был атакован пока сидел"), when));
    w->addWidget(check("CheckBox17", NBL_TR("OptionPages", "Если следующий удар убьет бота"), when));
    w->addWidget(check("CheckBox18", NBL_TR("OptionPages", "Если атакован монстром без имени"), when));
    w->addWidget(check("CheckBox19", NBL_TR("OptionPages", "Если бот застрял по пути"), when));
    w->addWidget(
        check("CheckBox20", NBL_TR("OptionPages", "Если вблизи портал (только на стат карте)"), when));
    grid->addWidget(when, 0, 0, Qt::AlignTop);

    QGroupBox* use = fittedGroup("GroupBox4", NBL_TR("OptionPages", "Использовать для телепортации"), page);
    QVBoxLayout* u = column(use);
    // The radio buttons go straight into this group's column instead of a radioGroup() of their
    // own, because the accessory group has to follow them inside the same frame. They are named
    // RB4_0 to RB4_3.
    radios("RB4_", 0,
           {NBL_TR("OptionPages", "Крылья мухи/бабочки"), NBL_TR("OptionPages", "Скилл телепортации"),
            NBL_TR("OptionPages", "Скилл, не расходующий ману (никто не видит)"),
            NBL_TR("OptionPages", "Скилл, не расходующий ману")},
           use, u);
    // Its parent is `use`, not the page, so the box is nested under the radio buttons.
    QGroupBox* accessory = fittedGroup("GroupBox5", NBL_TR("OptionPages", "Аксессуар для телепорта"), use);
    column(accessory)->addWidget(
        check("CBcreamy", NBL_TR("OptionPages", "Одевать Клипу с Крими"), accessory));
    u->addWidget(accessory);
    auto* right = new QVBoxLayout;
    right->addWidget(use);
    right->addWidget(
        radioGroup("GroupBox3", NBL_TR("OptionPages", "Телепортироваться от игроков"), "RB5_", 0,
                   {NBL_TR("OptionPages", "Не телепортироваться"), NBL_TR("OptionPages", "От всех игроков"),
                    NBL_TR("OptionPages", "От всех, кроме сопартийцев")},
                   page));
    right->addStretch();
    grid->addLayout(right, 0, 1);

    QGroupBox* route =
        fittedGroup("GroupBox7", NBL_TR("OptionPages", "Преодоление локаций телепортом"), page);
    QVBoxLayout* rl = column(route);
    rl->addWidget(
        check("CheckBox21", NBL_TR("OptionPages", "Использовать телепорт, проходя через локацию"), route));
    // These labels get no name, so they are not among the controls that drag the window.
    rl->addLayout(row({label(NBL_TR("OptionPages", "Желаемая дистанция до портала"), route),
                       edit("ETPdist", route, kNumber)}));
    rl->addLayout(row({label(NBL_TR("OptionPages", "Использовать"), route), edit("ETPtry", route, kNumber),
                       label(NBL_TR("OptionPages", "попыток на локацию"), route)}));
    rl->addWidget(label(NBL_TR("OptionPages", "НЕ Использовать телепорт на следующих локациях:"), route));
    // A wide field, since it holds a list of maps. BTPnotmap is found by name in TForm1, which
    // opens the map for it.
    rl->addLayout(
        row({edit("ETPnotp", route, 400), button("BTPnotmap", NBL_TR("OptionPages", "Выбрать.."), route)}));
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(pictureLabel(2, 40, route));
    pictures->addWidget(pictureLabel(7, 40, route));
    rl->addLayout(pictures);
    grid->addWidget(route, 1, 0, 1, 2);
    // Row 2 is empty and takes the spare height, so the groups in rows 0 and 1 stay together at
    // the top.
    grid->setRowStretch(2, 1);
}

} // namespace nbl
