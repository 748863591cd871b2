#include "Shell/FileFilters.h"

#include "Settings/OptionIds.h"
#include "platform/Language.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilters, AllTypesOnJoinTheirPatternsAndListEveryRow) {
    QString options[Option::Count];
    for (int i = Option::FirstSourceType; i <= Option::LastSourceType; ++i) {
        options[i] = QStringLiteral("1");
    }
    const std::vector<FileFilter> filters = SourceFileFilters(options);
    ASSERT_EQ(filters.size(), 1u + 1u + 23u + 1u);
    EXPECT_EQ(filters.front().label, QStringLiteral("SQL file (*.sql)"));
    EXPECT_EQ(filters[1].label, QStringLiteral("Supported Documents (...)"));
    EXPECT_EQ(filters[1].patterns,
              QStringLiteral("*.asp;*.wbx;*.cmd;*.bat;*.cpp;*.h;*.dcl;*.html;*.htm;*.rul;*.java;*.jsp;*.lsp;"
                             "*.pas;*.php;*.prc;*.fnc;*.pkg;*.pkb;*.rc;*.res;*.sql;*.tcl;*.tex"));
    EXPECT_EQ(filters[2].label, QStringLiteral("ASP (*.asp)"));
    EXPECT_EQ(filters[24].label, QStringLiteral("TeX (*.tex)"));
    EXPECT_EQ(filters.back().label, QStringLiteral("All files (*.*)"));
}

TEST(FileFilters, AllTypesOffLeaveTheFixedEntries) {
    QString options[Option::Count];
    options[Option::FirstSourceType + 1] = QStringLiteral("0");
    const std::vector<FileFilter> filters = SourceFileFilters(options);
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_TRUE(filters[1].patterns.isEmpty());
    EXPECT_EQ(FilterLines(ProjectFileFilters()),
              QStringList{QStringLiteral("KorvaneSQL Project (*.kvn) (*.kvn)")});
}

TEST(FileFilters, TheSqlEntryIsNamedInTheProgramsLanguage) {
    struct EnglishAgain {
        ~EnglishAgain() { Language::uninstall(); }
    } english;
    QString options[Option::Count];
    EXPECT_EQ(SourceFileFilters(options).front().label, QStringLiteral("SQL file (*.sql)"));
    ASSERT_TRUE(Language::install(QStringLiteral("GERMAN")));
    EXPECT_EQ(SourceFileFilters(options).front().label, QStringLiteral("Dateityp SQL (*.sql)"));
}

} // namespace
