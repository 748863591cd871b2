#include "Tree/StoredPasswordPrompt.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

std::optional<QString> AskUnreadablePassword(QWidget* parent, const QString& label) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("StoredPasswordPrompt", "Password"));
    dialog.setLabelText(
        QCoreApplication::translate(
            "StoredPasswordPrompt",
            "The stored password of %1 was protected for another user and cannot be read here.\n"
            "Password:")
            .arg(label));
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}
