#include "gui/common/ConfigFields.h"

#include "gui/common/Messages.h"
#include "gui/common/Widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextCursor>

#include <memory>

namespace nbl {

namespace {

// One control and its field: `busy` while either side writes the other, so neither echoes back.
void bindMemo(ConfigFields& fields, QPlainTextEdit* memo, BlockArea area) {
    auto busy = std::make_shared<bool>(false);
    auto takeControl = [&fields, memo, area, busy] {
        QScopedValueRollback guard(*busy, true);
        fields.setMemo(area, editorText(memo));
    };
    QObject::connect(memo, &QPlainTextEdit::textChanged, &fields, [busy, takeControl] {
        if (!*busy) takeControl();
    });
    QObject::connect(&fields, &ConfigFields::memoChanged, memo,
                     [&fields, memo, area, busy, takeControl](BlockArea changed, const QString& appended) {
                         if (changed != area || *busy) return;
                         {
                             QScopedValueRollback guard(*busy, true);
                             if (appended.isNull()) {
                                 memo->setPlainText(fields.memo(area));
                             } else {
                                 // Undoable as one step, like typing the block.
                                 QTextCursor cursor(memo->document());
                                 cursor.movePosition(QTextCursor::End);
                                 cursor.insertText(appended);
                                 memo->setTextCursor(cursor);
                                 memo->ensureCursorVisible();
                             }
                         }
                         // What a save writes is what the control shows.
                         takeControl();
                     });
    QObject::connect(&fields, &ConfigFields::memoStateChanged, memo,
                     [&fields, memo, area](BlockArea changed) {
                         if (changed != area) return;
                         memo->setReadOnly(!fields.memoWritable(area));
                         memo->setToolTip(fields.memoHint(area));
                     });
}

void bindPlace(ConfigFields& fields, QLineEdit* edit, PlaceField field) {
    auto busy = std::make_shared<bool>(false);
    auto takeControl = [&fields, edit, field, busy] {
        QScopedValueRollback guard(*busy, true);
        fields.setPlaceText(field, edit->text());
    };
    QObject::connect(edit, &QLineEdit::textChanged, &fields, [busy, takeControl] {
        if (!*busy) takeControl();
    });
    QObject::connect(&fields, &ConfigFields::placeChanged, edit,
                     [&fields, edit, field, busy, takeControl](PlaceField changed) {
                         if (changed != field || *busy) return;
                         {
                             QScopedValueRollback guard(*busy, true);
                             edit->setText(fields.place(field));
                         }
                         takeControl();
                     });
}

void bindMacros(ConfigFields& fields, QPlainTextEdit* editor) {
    auto busy = std::make_shared<bool>(false);
    const QPointer<QPlainTextEdit> source(editor);
    fields.setMacroSource([source] { return source ? editorText(source) : QString(); });
    QObject::connect(editor, &QPlainTextEdit::textChanged, &fields, [&fields, busy] {
        if (!*busy) fields.macroTextEdited();
    });
    QObject::connect(&fields, &ConfigFields::macroTextChanged, editor, [&fields, editor, busy] {
        if (*busy) return;
        QScopedValueRollback guard(*busy, true);
        editor->setPlainText(fields.macroText());
        // What a save writes is what the editor shows.
        fields.macroTextEdited();
    });
}

} // namespace

void bindConfigFields(ConfigFields& fields, QWidget* window) {
    for (const BlockArea area : {BlockArea::Skills, BlockArea::Purchase, BlockArea::Withdrawal})
        if (auto* memo = window->findChild<QPlainTextEdit*>(memoControl(area))) bindMemo(fields, memo, area);
    for (const PlaceField field :
         {PlaceField::LockMap, PlaceField::KafraPlace, PlaceField::NoTeleportMaps, PlaceField::SellPoint})
        if (auto* edit = window->findChild<QLineEdit*>(placeControl(field))) bindPlace(fields, edit, field);
    if (auto* editor = window->findChild<QPlainTextEdit*>(QStringLiteral("SynEdit1")))
        bindMacros(fields, editor);
    QObject::connect(&fields, &ConfigFields::refused, window, [window](const QString& why) {
        showMessage(QApplication::activeWindow() ? QApplication::activeWindow() : window,
                    MessageKind::Warning, why);
    });
}

} // namespace nbl
