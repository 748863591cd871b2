#include "Shell/DockRowWidths.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    int available;
    QList<int> wanted;
    QList<int> widths;
};

// A test's listing names its case.
void PrintTo(const SplitCase& row, std::ostream* out) {
    *out << row.name;
}

const SplitCase splitCases[] = {
    {"ContentFitsBesideTheOutput", 1200, {0, 400}, {800, 400}},
    {"OutputKeepsAQuarter", 1000, {0, 800}, {250, 750}},
    {"TooWideKeepsTheNarrowWhole", 1000, {0, 600, 150, 600}, {250, 300, 150, 300}},
    {"TooWideForAllSharesEvenly", 1000, {0, 600, 300, 600}, {250, 250, 250, 250}},
    {"WithoutOutputTooNarrow", 790, {672, 400, 215}, {288, 287, 215}},
    {"WithoutOutputTheRowIsShared", 900, {600, 300}, {600, 300}},
    {"WithoutOutputTheSpareIsShared", 1200, {600, 300}, {800, 400}},
    {"OutputAlone", 700, {0}, {700}},
};

class DockRowWidthsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DockRowWidthsTest, GivesEachDockItsContentWhileTheRowHoldsIt) {
    EXPECT_EQ(DockRowWidths::Split(GetParam().available, GetParam().wanted), GetParam().widths);
}

INSTANTIATE_TEST_SUITE_P(Rows, DockRowWidthsTest, ::testing::ValuesIn(splitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
