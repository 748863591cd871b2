#pragma once

class QByteArray;
class QString;

// Overwrites a secret's characters before its memory goes back, so that a password no longer
// needed cannot be read from the process (a core file, freed memory handed out again). A text
// whose characters other copies still share is only let go: those copies are their holders'.
namespace SecretText {

void wipe(QString& secret);
void wipe(QByteArray& secret);

} // namespace SecretText
