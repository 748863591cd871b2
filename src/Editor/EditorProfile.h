#pragma once

#include <QString>

// The application profile the editor keeps its options in: the per-user store's key
// "Software\Local AppWizard-Generated Applications\KorvaneSQL", one subkey per section.
namespace EditorProfile {

int GetInt(const QString& section, const QString& entry, int defaultValue);
QString GetString(const QString& section, const QString& entry, const QString& defaultValue = {});
bool WriteInt(const QString& section, const QString& entry, int value);
bool WriteString(const QString& section, const QString& entry, const QString& value);

} // namespace EditorProfile
