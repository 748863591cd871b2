#pragma once

#include <QString>

// The administrator login the InterBase dialog offers with "Use default Administrator": the
// per-user values "DefaultAdminUser" and "DefaultAdminPassword" of "Software\Korvane\Interbase",
// the password in the protected form once written.
namespace DefaultAdministrator {

QString keyName();
// "sysdba" when not set.
QString User();
// "quillwort" when not set; a protected value that cannot be read gives an empty password.
QString Password();

} // namespace DefaultAdministrator
