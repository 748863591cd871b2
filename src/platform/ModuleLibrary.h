#pragma once

#include <QString>
#include <QtGlobal>

namespace ModuleLibrary {

// The function of that name in the program's module of that file name, looked for beside the
// program, in lib/korvane of an installation and where the build writes the modules; null when
// no module has it. A module found stays loaded for the life of the process.
QFunctionPointer Resolve(const QString& fileName, const char* function);

// The calls that the module's function of that name returns, or the missing ones when no module
// has it.
template <typename Calls>
const Calls* CallsOf(const QString& fileName, const char* function, const Calls* missing) {
    const auto get = reinterpret_cast<const Calls* (*)()>(Resolve(fileName, function));
    return get != nullptr ? get() : missing;
}

} // namespace ModuleLibrary
