#pragma once

class QLineEdit;

// What the user types into the edit becomes capitals as it is typed (or pasted); a text the
// program puts there stays as it is, so that a name read from the server shows as it is held.
namespace UpperCaseTyping {
void Attach(QLineEdit* edit);
} // namespace UpperCaseTyping
