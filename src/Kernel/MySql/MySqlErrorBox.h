#pragma once

#include <QString>

// The MySQL error box: the message under the caption "Korvane Error" with the error icon.
void ShowMySqlError(const QString& message);
