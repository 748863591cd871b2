#include "Editor/ColouringParser.h"

namespace {

// clang-format off
constexpr std::string_view s_keywords[] = {
    "__asm", "enum", "__multiple_inheritance", "template", "auto", "__except", "__single_inheritance",
    "this", "__based", "explicit", "__virtual_inheritance", "thread", "bool", "extern", "mutable", "throw",
    "break", "false", "naked", "true", "case", "__fastcall", "namespace", "try", "catch", "__finally",
    "new", "__try", "__cdecl", "float", "operator", "typedef", "char", "for", "private", "typeid", "class",
    "friend", "protected", "typename", "const", "goto", "public", "union", "const_cast", "if", "register",
    "unsigned", "continue", "inline", "reinterpret_cast", "using", "__declspec", "__inline", "return",
    "uuid", "default", "int", "short", "__uuidof", "delete", "__int8", "signed", "virtual", "dllexport",
    "__int16", "sizeof", "void", "dllimport", "__int32", "static", "volatile", "do", "__int64",
    "static_cast", "wmain", "double", "__leave", "__stdcall", "while", "dynamic_cast", "long", "struct",
    "xalloc", "else", "main", "switch", "interface", "persistent", "_persistent", "transient", "depend",
    "ondemand", "cset", "useindex", "indexdef",
};
// clang-format on

} // namespace

// C++ and the C++ extensions of the old compilers: keywords match with case.
const ColouringDialect& CppDialect() {
    static const KeywordTable keywords(s_keywords, false);
    static const ColouringDialect dialect{ColouringDialect::LineComment::DoubleSlash, true, keywords};
    return dialect;
}
