#include "Editor/ColouringParser.h"

namespace {

// clang-format off
constexpr std::string_view s_keywords[] = {
    "abstract", "boolean", "break", "byte", "case", "catch", "char", "class", "const", "continue",
    "default", "do", "double", "else", "extends", "final", "finally", "float", "for", "goto", "if",
    "implements", "import", "instanceof", "int", "interface", "long", "native", "new", "package", "private",
    "protected", "public", "return", "short", "static", "super", "switch", "synchronized", "this", "throw",
    "throws", "transient", "try", "void", "volatile", "while",
};
// clang-format on

} // namespace

// Java: keywords match with case.
const ColouringDialect& JavaDialect() {
    static const KeywordTable keywords(s_keywords, false);
    static const ColouringDialect dialect{ColouringDialect::LineComment::DoubleSlash, true, keywords};
    return dialect;
}
