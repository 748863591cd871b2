#pragma once

// Ids of the string table's texts of the shell's media, language, macro and tutorial commands.
namespace StringId {
inline constexpr int LanguageAfterRestart = 870;
} // namespace StringId
