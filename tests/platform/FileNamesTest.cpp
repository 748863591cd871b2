#include "platform/FileNames.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(FileNames, MakeShortNameTakesTheLastPartOfAPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\work\\sql\\emp.sql", "emp.sql"},
        {"C:emp.sql", "emp.sql"},
        {"\\emp.sql", "\\emp.sql"},
        {"emp.sql", "emp.sql"},
        {"/home/scott/sql/emp.sql", "emp.sql"},
        {"/emp.sql", "emp.sql"},
        {"C:\\work/sql\\emp.sql", "emp.sql"},
        {"/mnt/c:\\sql/emp.sql", "emp.sql"},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(FileNames::MakeShortName(QString::fromLatin1(path)), QString::fromLatin1(name)) << path;
    }
}

} // namespace
