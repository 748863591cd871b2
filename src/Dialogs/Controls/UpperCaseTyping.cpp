/*
 * Replaces edited text by its capitals; setText does not emit textEdited, so the handler cannot
 * call itself, and the cursor it moves is put back.
 */
#include "Dialogs/Controls/UpperCaseTyping.h"

#include <QLineEdit>

namespace UpperCaseTyping {

void Attach(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString capitals = text.toUpper();
        if (capitals == text) {
            return;
        }
        const int cursor = edit->cursorPosition();
        edit->setText(capitals);
        edit->setCursorPosition(cursor);
    });
}

} // namespace UpperCaseTyping
