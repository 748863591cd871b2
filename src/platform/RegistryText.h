#pragma once

#include "platform/Registry.h"

#include <QString>

// Reading a text value of the registry below the settings helpers, for the program's own start-up
// values (data folder, language, client library paths).
namespace RegistryText {

// The text of a string value of the key, or of its sub-key when one is named, up to its
// terminating zero. False, with the text left as it was, when the key or the value is missing or
// the value holds no string.
bool read(HKEY key, const QString& subKey, const QString& valueName, QString& text);

} // namespace RegistryText
