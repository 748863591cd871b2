#include "Shell/FileFilters.h"

#include "Settings/OptionIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>

namespace {

struct SourceTypeRow {
    int option;
    int label;
    const char* patterns;
    bool inSupported; // the "(*.*)" types add nothing to the combined entry
};

namespace S = StringId;
constexpr int First = Option::FirstSourceType;

// In the order of the "SourceType" options; Python (option 39) has no entry.
constexpr SourceTypeRow sourceTypes[] = {
    {First + 0, S::FilterASP, "*.asp", true},
    {First + 1, S::FilterVisualBasic, "*.wbx", true},
    {First + 2, S::FilterBatch, "*.cmd;*.bat", true},
    {First + 3, S::FilterCPlusPlus, "*.cpp;*.h", true},
    {First + 4, S::FilterAutocadDCL, "*.dcl", true},
    {First + 5, S::FilterFortran, "*.*", false},
    {First + 6, S::FilterHTML, "*.html;*.htm", true},
    {First + 7, S::FilterInstallShield, "*.rul", true},
    {First + 8, S::FilterJava, "*.java", true},
    {First + 9, S::FilterJSP, "*.jsp", true},
    {First + 10, S::FilterAutocadLISP, "*.lsp", true},
    {First + 11, S::FilterPascal, "*.pas", true},
    {First + 12, S::FilterPerl, "*.*", false},
    {First + 13, S::FilterPHP, "*.php", true},
    {First + 14, S::FilterPLSQL, "*.prc;*.fnc;*.pkg;*.pkb", true},
    {First + 16, S::FilterResources, "*.rc;*.res", true},
    {First + 17, S::FilterREXX, "*.*", false},
    {First + 18, S::FilterSGML, "*.*", false},
    {First + 19, S::FilterShellScript, "*.*", false},
    {First + 20, S::FilterSIOD, "*.*", false},
    {First + 21, S::FilterSQL, "*.sql", true},
    {First + 22, S::FilterTCL, "*.tcl", true},
    {First + 23, S::FilterTEX, "*.tex", true},
};
static_assert(First + 15 == Option::PythonSourceType && First + 23 == Option::LastSourceType);

bool switchedOn(const QString* options, int option) {
    return options != nullptr && options[option] == QStringLiteral("1");
}

} // namespace

std::vector<FileFilter> SourceFileFilters(const QString* options) {
    // The SQL editor's own file type comes first, named in the program's language.
    std::vector<FileFilter> filters{
        {QCoreApplication::translate("FileFilters", "SQL file (*.sql)"), QStringLiteral("*.sql")}};
    QStringList supported;
    for (const SourceTypeRow& row : sourceTypes) {
        if (switchedOn(options, row.option) && row.inSupported) {
            supported << QString::fromLatin1(row.patterns);
        }
    }
    filters.push_back({Strings::load(S::FilterSupported), supported.join(u';')});
    for (const SourceTypeRow& row : sourceTypes) {
        if (switchedOn(options, row.option)) {
            filters.push_back({Strings::load(row.label), QString::fromLatin1(row.patterns)});
        }
    }
    filters.push_back({Strings::load(S::FilterAllFiles), QStringLiteral("*.*")});
    return filters;
}

std::vector<FileFilter> ProjectFileFilters() {
    return {{Strings::load(S::FilterProject), QStringLiteral("*.kvn")}};
}

QStringList FilterLines(const std::vector<FileFilter>& filters) {
    QStringList lines;
    for (const FileFilter& filter : filters) {
        // The dialog takes the patterns from the last parentheses and, hiding them, shows the
        // label exactly as the string table has it.
        QString patterns = filter.patterns;
        patterns.replace(u';', u' ');
        lines << QStringLiteral("%1 (%2)").arg(filter.label,
                                               patterns.isEmpty() ? QStringLiteral("*.") : patterns);
    }
    return lines;
}
