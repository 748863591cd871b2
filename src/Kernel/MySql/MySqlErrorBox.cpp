/*
 * Shows a message in an error box that offers only an OK button.
 */
#include "Kernel/MySql/MySqlErrorBox.h"

#include "platform/MessageBox.h"

void ShowMySqlError(const QString& message) {
    MessageBox::show(message, QStringLiteral("Korvane Error"), MessageBox::Icon::Error,
                     MessageBox::Buttons::Ok);
}
