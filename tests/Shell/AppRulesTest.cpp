/*
 * Checks three pure functions through tables of input and expected output: the database type taken
 * from an element type, the release label, and the parsed command line. No application object or
 * window is needed, since each call works on its arguments alone.
 */
#include "Shell/AppRules.h"

#include "Shell/CommandLine.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(AppRules, ElementTypeToDBTypeByHundreds) {
    // The values sit on both sides of each border. The one and two hundreds share type 1; from 300
    // on the type is the hundreds digit less one, so 650 gives 5. Below 100 and from 800 the
    // result is -1.
    const std::pair<int, int> cases[] = {{-5, -1}, {0, -1},  {99, -1}, {100, 1}, {299, 1}, {300, 2}, {399, 2},
                                         {400, 3}, {500, 4}, {650, 5}, {700, 6}, {799, 6}, {800, -1}};
    for (const auto& [type, dbType] : cases) {
        EXPECT_EQ(AppRules::ElementTypeToDBType(type), dbType) << type;
    }
}

TEST(AppRules, ReleaseLabelMarksVersionsThatDoNotEndInADigit) {
    const QString internal = QStringLiteral("Internal");
    // A last digit drops the caption but keeps the space before "Release". An empty version counts
    // as not ending in a digit.
    EXPECT_EQ(AppRules::ReleaseLabel(QStringLiteral("2.1.0.5"), internal),
              QStringLiteral(" Release 2.1.0.5"));
    EXPECT_EQ(AppRules::ReleaseLabel(QStringLiteral("2.1b"), internal),
              QStringLiteral("Internal Release 2.1b"));
    EXPECT_EQ(AppRules::ReleaseLabel(QString(), internal), QStringLiteral("Internal Release "));
}

struct CommandLineCase {
    QStringList arguments;
    bool trace;
    const char* project;
    const char* document;
};

TEST(CommandLine, OptionsInAnyOrderAndPathsWhole) {
    // Option words match in any case, while paths keep theirs. The .kvn ending makes a path the
    // project, even without -OPEN; of two documents the first wins.
    const CommandLineCase cases[] = {
        {{"-trace"}, true, "", ""},
        {{"-TrAcE"}, true, "", ""},
        {{"/TRACE"}, false, "", ""},
        {{"TRACE"}, false, "", "TRACE"},
        {{"-OPEN", "/home/u/my  projects/p.kvn"}, false, "/home/u/my  projects/p.kvn", ""},
        {{"-OPEN", "p.kvn", "-TRACE"}, true, "p.kvn", ""},
        {{"-TRACE", "-open", "P.KVN"}, true, "P.KVN", ""},
        {{"-OPEN", "script.sql"}, false, "", "script.sql"},
        {{"-OPEN"}, false, "", ""},
        {{"/dde", "a.sql", "b.sql"}, false, "", "a.sql"},
        {{"/home/u/p.kvn"}, false, "/home/u/p.kvn", ""},
        {{"/dde", "/home/u/a.sql"}, false, "", "/home/u/a.sql"},
    };
    for (const CommandLineCase& c : cases) {
        const CommandLine line = CommandLine::Parse(c.arguments);
        EXPECT_EQ(line.trace, c.trace) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(line.project, QString::fromUtf8(c.project)) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(line.document, QString::fromUtf8(c.document)) << c.arguments.join(u' ').toStdString();
    }
}

} // namespace
