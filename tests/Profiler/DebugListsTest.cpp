#include "DBUtilities/AOracleUtil.h"
#include "OracleTest.h"
#include "Tree/HandOverState.h"
#include "platform/CompileErrorOutput.h"

#include <QStringList>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// An application state of the test's own, so records have lists to enter.
class DebugLists : public ::testing::Test {
protected:
    DebugLists() { HandOverState::SetApplication(&state); }
    ~DebugLists() override {
        AOracleUtil::DeleteAllBreakpoints();
        AOracleUtil::DeleteAllWatchList();
        HandOverState::SetApplication(nullptr);
    }

    static void add(const QString& nameSpace, const QString& line, const QString& number, int type = 118) {
        AOracleUtil::AddBreakpoint(nullptr, QStringLiteral("APP"), QStringLiteral("PKG"), nameSpace, line,
                                   number, type, 1);
    }
    QStringList linesInOrder() {
        QStringList lines;
        state.GetOracleBreakpoints().ForEach([&](const AOracleBreakpoints* r) {
            lines << r->GetNamespace() + QLatin1Char(':') + r->GetLine();
        });
        return lines;
    }

    HandOverState state;
};

TEST_F(DebugLists, NewestBreakpointIsFirstAndPositionsEndAtTheLength) {
    add(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("-1"));
    add(QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("-1"));
    EXPECT_EQ(linesInOrder(), (QStringList{"1:7", "1:3"}));
    ASSERT_TRUE(AOracleUtil::SelectBreakpoint(0));
    EXPECT_EQ(AOracleUtil::SelectBreakpoint(0)->line, QStringLiteral("7"));
    EXPECT_FALSE(AOracleUtil::SelectBreakpoint(2));

    EXPECT_EQ(AOracleUtil::DeleteBreakpoint(2), 0);
    EXPECT_EQ(state.GetOracleBreakpoints().GetCount(), 2);
    EXPECT_EQ(AOracleUtil::DeleteBreakpoint(0), 1);
    EXPECT_EQ(linesInOrder(), (QStringList{"1:3"}));
}

// A package's specification and its body share line numbers; each keeps its own breakpoint.
TEST_F(DebugLists, SpecificationAndBodyBreakpointsOnOneLineStayApart) {
    add(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("4"), 114);
    add(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("9"), 115);
    add(QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("-1"), 115);

    EXPECT_EQ(AOracleUtil::GetInternalBreakpoint("APP", "PKG", "1", 5), 4);
    EXPECT_EQ(AOracleUtil::GetInternalBreakpoint("APP", "PKG", "2", 5), 9);
    EXPECT_EQ(AOracleUtil::GetInternalBreakpoint("APP", "PKG", "2", 6), -1);
    EXPECT_EQ(AOracleUtil::GetInternalBreakpoint("APP", "PKG", "2", 7), 0);
    EXPECT_EQ(AOracleUtil::GetInternalBreakpoint("APP", "OTHER", "1", 5), 0);

    EXPECT_EQ(AOracleUtil::DeleteBreakpoint("APP", "PKG", "2", "5"), 1);
    EXPECT_EQ(linesInOrder(), (QStringList{"2:6", "1:5"}));
    EXPECT_EQ(AOracleUtil::DeleteBreakpoint("APP", "PKG", "2", "5"), 0);
}

TEST_F(DebugLists, RecordLeavesItsListWhenDeletedDirectly) {
    auto* own = new AOracleBreakpoints;
    add(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("-1"));
    delete own;
    EXPECT_EQ(linesInOrder(), (QStringList{"1:2"}));

    // A record that is no longer listed leaves the list as it is.
    AOracleBreakpoints* taken = state.GetOracleBreakpoints().TakeAt(0);
    add(QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("-1"));
    delete taken;
    EXPECT_EQ(linesInOrder(), (QStringList{"1:4"}));
}

// A breakpoint the server refused once shows as accepted when a later run's server takes it.
TEST_F(DebugLists, StatusFollowsTheServersNumber) {
    add(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("-1"));
    state.GetOracleBreakpoints().ForEach([](AOracleBreakpoints* r) { r->SetBreakpoint(0); });
    EXPECT_EQ(AOracleUtil::SelectBreakpoint(0)->status, 0);
    state.GetOracleBreakpoints().ForEach([](AOracleBreakpoints* r) { r->SetBreakpoint(3); });
    const auto fields = AOracleUtil::SelectBreakpoint(0);
    EXPECT_EQ(fields->status, 1);
    EXPECT_EQ(fields->breakpoint, QStringLiteral("3"));
}

TEST_F(DebugLists, NewWatchEntryWaitsForItsName) {
    auto* first = new AOracleWatchList;
    first->SetVariable(QStringLiteral("v_total"));
    new AOracleWatchList;
    const auto fresh = AOracleUtil::SelectWatchList(0);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->schema, QStringLiteral("(unknown)"));
    EXPECT_EQ(fresh->object, QStringLiteral("(unknown)"));
    EXPECT_EQ(fresh->variable, QStringLiteral("(unknown)"));
    EXPECT_EQ(fresh->nameSpace, QStringLiteral("0"));
    EXPECT_EQ(fresh->type, QStringLiteral("0"));
    EXPECT_EQ(AOracleUtil::SelectWatchList(1)->variable, QStringLiteral("v_total"));

    EXPECT_EQ(AOracleUtil::DeleteWatchList("(unknown)", "(unknown)", "0", "v_total"), 1);
    EXPECT_EQ(AOracleUtil::DeleteWatchList(1), 0);
    EXPECT_EQ(AOracleUtil::DeleteWatchList(0), 1);
    EXPECT_EQ(state.GetOracleWatchList().GetCount(), 0);
}

// The worker writes the server's numbers while the user deletes breakpoints: every write lands
// on a record still alive (the sanitizers watch this).
TEST_F(DebugLists, WorkerWalksWhileTheUserDeletes) {
    for (int i = 1; i <= 200; ++i) {
        add(QStringLiteral("1"), QString::number(i), QStringLiteral("-1"));
    }
    std::atomic<bool> done{false};
    std::thread worker([&] {
        int number = 1;
        while (!done) {
            state.GetOracleBreakpoints().ForEach([&](AOracleBreakpoints* r) { r->SetBreakpoint(number++); });
        }
    });
    while (AOracleUtil::DeleteBreakpoint(0) == 1) {
    }
    done = true;
    worker.join();
    EXPECT_EQ(state.GetOracleBreakpoints().GetCount(), 0);
}

TEST(DebuggerNamespace, FollowsTheUnitsKind) {
    struct Case {
        int type;
        int result;
        const char* text;
    };
    const Case cases[] = {{105, 1, "1"}, {114, 1, "1"},         {118, 1, "1"},
                          {132, 1, "1"}, {115, 1, "2"},         {166, 1, "2"},
                          {130, 1, "3"}, {128, 0, "as before"}, {135, 0, "as before"}};
    for (const Case& c : cases) {
        QString text = QStringLiteral("as before");
        EXPECT_EQ(AOracleUtil::CalculateNamespace(c.type, text), c.result) << c.type;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.type;
    }
}

TEST(DebuggerVariableErrors, NameThePackagesCodes) {
    const std::pair<int, const char*> cases[] = {{1, "(can not find frame)"},
                                                 {2, "(no debug info found)"},
                                                 {3, "(no such object found)"},
                                                 {4, "(unknown type)"},
                                                 {18, "(can not get an entire collection at once)"},
                                                 {19, "(illegal collection index)"},
                                                 {32, "(null)"},
                                                 {40, "(collection is atomically null)"},
                                                 {0, "<Variable not found>"},
                                                 {5, "<Variable not found>"},
                                                 {6, "<Variable not found>"}};
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(AOracleUtil::GetVariableErrorText(code), QString::fromLatin1(text)) << code;
    }
}

// The main frame's mode is off: the compile follows the mode it is given, as the save read it.
class DebugInformation : public OracleTest, public CompileErrorOutput {
protected:
    DebugInformation() { CompileErrorOutput::Install(this); }
    ~DebugInformation() override { CompileErrorOutput::Install(nullptr); }
    int ShowCompileErrors(AConnection*, const QString&, const QString&, int) override { return 1; }
    bool GetDebuggerMode() const override { return false; }

    std::vector<std::string> compiled(int type) {
        auto connection = logOn();
        const auto before = executed().size();
        EXPECT_EQ(AOracleUtil().PrepareDebugInformation(connection.get(), type, "APP", "P1", debuggerMode, {},
                                                        nullptr),
                  1);
        const auto all = executed();
        return {all.begin() + std::ptrdiff_t(before), all.end()};
    }

    bool debuggerMode = true;
};

TEST_F(DebugInformation, CompilesDebuggableUnitsOnlyInDebuggerMode) {
    EXPECT_THAT(compiled(118), ::testing::ElementsAre(::testing::HasSubstr("COMPILE DEBUG")));
    EXPECT_THAT(compiled(135), ::testing::IsEmpty());
    EXPECT_THAT(compiled(0), ::testing::IsEmpty());
    debuggerMode = false;
    EXPECT_THAT(compiled(118), ::testing::IsEmpty());
}

} // namespace
