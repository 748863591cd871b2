#pragma once

#include "support/QtPrinting.h"

#include <QString>

// Every test program runs with a home of its own: XDG_CONFIG_HOME, XDG_DATA_HOME and HOME point
// into a temporary folder that is removed at the end, so no test touches the user's settings.
namespace TestEnvironment {

// Sets the variables; call before the Qt application object is made.
void setUp();
void tearDown();

// The temporary home.
QString home();

// A fresh empty folder below the temporary home.
QString freshFolder(const QString& name);

// The source tree's root.
QString sourceDir();

} // namespace TestEnvironment
