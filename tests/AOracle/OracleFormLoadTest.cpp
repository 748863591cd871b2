// The Oracle object forms opened with New on their folder in the started program while the server
// holds the form's first dictionary read: the window answers and the form shows that it waits,
// Escape in the form breaks the read at the server and the form says why it stayed empty, and a
// form closed meanwhile breaks its read and drops the answer. Either way the form sends none of
// the reads that would have followed.
#include "Frames/AFormView.h"
#include "OracleProgramFixture.h"
#include "Shell/AStatusBar.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Tree/AWorkTree.h"
#include "platform/CommandIds.h"
#include "platform/WaitCursor.h"
#include "support/Heartbeat.h"
#include "support/StandInBreaks.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString ServerCancel = QStringLiteral("ORA-01013: user requested cancel of current operation");

// What the stand-in executed after the last statement the pattern finds, in that statement's
// session: the reads a form sent after its held one (the folder's counts may match before it).
QStringList ExecutedAfter(const char* pattern) {
    const QRegularExpression expression(QString::fromLatin1(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList after;
    for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
        std::optional<QStringList> sinceMatch;
        for (const FakeOracle::Event& event : FakeOracle::log(session)) {
            if (event.kind != FakeOracle::EventKind::Execute) {
                continue;
            }
            const QString statement = QString::fromStdString(event.statement);
            if (expression.match(statement).hasMatch()) {
                sinceMatch.emplace();
            } else if (sinceMatch) {
                *sinceMatch << statement;
            }
        }
        after << sinceMatch.value_or(QStringList());
    }
    return after;
}

// A form, the folder of HR that New opens it on (or, with an object of the folder, the object
// Alter opens it on), and the first dictionary read of its load with the columns it describes.
struct LoadCase {
    const char* name;
    const char* folder;
    const char* statement;
    int columns;
    const char* object = nullptr;
};

const LoadCase loadCases[] = {
    {"Table", "Tables", "FROM   sys\\.all_tables t,", 18},
    // The column grid's read waits behind the table's own reads.
    {"TableAlter", "Tables", "FROM   sys\\.all_tables t,", 18, "EMPLOYEES"},
    {"View", "Views", "^SELECT view_name FROM   sys\\.all_views", 1},
    {"Trigger", "Triggers", "^SELECT trigger_name FROM   sys\\.all_triggers", 1},
    {"Sequence", "Sequences", "FROM   sys\\.all_sequences WHERE", 9},
};

class OracleFormLoadTest : public OracleProgramFixture, public ::testing::WithParamInterface<LoadCase> {
protected:
    void SetUp() override {
        OracleProgramFixture::SetUp();
        ASSERT_TRUE(ActivateMainWindow());
        WaitCursor::setHandler([this](bool on) { waiting += on ? 1 : -1; });
        node = Unit("HR", "hr", {"Schemas", "HR", GetParam().folder});
        ASSERT_NE(node, nullptr);
        if (GetParam().object != nullptr) {
            node = Below(node, {QString::fromLatin1(GetParam().object)});
            ASSERT_NE(node, nullptr);
        }
    }
    // New on the folder, Alter on an object.
    static int Command() {
        return GetParam().object != nullptr ? CommandId::AlterObject : CommandId::NewObject;
    }
    void TearDown() override {
        WaitCursor::setHandler(nullptr);
        OracleProgramFixture::TearDown();
    }

    // New on the folder (Alter on the object), as the main frame gives it, while the server holds
    // the form's read: the form once the server has its read, the window beating since.
    AFormView* OpenHeld() {
        Hold(GetParam().statement, GetParam().columns);
        bar->SelectAndMakeCurrent(node->GetEntry());
        bar->GetTreeCtrl()->setFocus();
        if (!Trigger(Command())) {
            return nullptr;
        }
        if (!WaitFor([] { return StandInReceived(GetParam().statement, false); })) {
            ADD_FAILURE() << "the server got no read of the form";
            return nullptr;
        }
        heartbeat.emplace();
        window = Opened();
        return window.isNull() ? nullptr : AFormView::InFrame(window);
    }

    // The window has beaten on while the read was held, past the grace after which it shows that
    // it waits: the wait cursor and the status bar's text.
    void ExpectAnsweringAndBusy(const AFormView* form) {
        ASSERT_TRUE(WaitFor([this] {
            return heartbeat->Beats() >= 10 && waiting > 0 &&
                   frame->GetStatusBar()->GetPaneText().startsWith(
                       QStringLiteral("Waiting for the server: "));
        })) << qPrintable(frame->GetStatusBar()->GetPaneText());
        EXPECT_LE(heartbeat->LongestCpuMs(), 50.0);
        EXPECT_FALSE(form->isEnabled()) << "the form takes no input while it loads";
        EXPECT_FALSE(StandInReceived(GetParam().statement, true)) << "the read is still held";
    }

    ATreeElement* node = nullptr;
    QPointer<QMdiSubWindow> window;
    // Made once the program (and its application object) is up.
    std::optional<Heartbeat> heartbeat;
    int waiting = 0;
};

TEST_P(OracleFormLoadTest, AHeldLoadLeavesTheWindowAnsweringAndEscapeInTheFormBreaksIt) {
    AFormView* form = OpenHeld();
    ASSERT_NE(form, nullptr);
    ExpectAnsweringAndBusy(form);

    Press(form, Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([] { return StandInReceived(GetParam().statement, true); }))
        << "the stand-in saw the break";
    EXPECT_TRUE(WaitFor([this] { return Output().contains(ServerCancel); })) << qPrintable(Output());
    EXPECT_TRUE(WaitFor([form] { return form->isEnabled(); })) << "the load ended";
    EXPECT_TRUE(WaitFor([this] { return waiting == 0 && Idle(node); }));
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
    EXPECT_EQ(ExecutedAfter(GetParam().statement), QStringList()) << "the broken load read on";
}

TEST_P(OracleFormLoadTest, ClosingTheFormDuringAHeldLoadBreaksItAndDropsTheAnswer) {
    AFormView* form = OpenHeld();
    ASSERT_NE(form, nullptr);
    ExpectAnsweringAndBusy(form);

    window->close();
    EXPECT_TRUE(WaitFor([] { return StandInReceived(GetParam().statement, true); }))
        << "the close broke the read";
    EXPECT_TRUE(WaitFor([this] { return window.isNull(); })) << "the window went";
    EXPECT_TRUE(WaitFor([this] { return waiting == 0 && Idle(node); }));
    EXPECT_FALSE(Output().contains(ServerCancel))
        << "the closed form's answer is dropped: " << qPrintable(Output());
    EXPECT_EQ(ExecutedAfter(GetParam().statement), QStringList()) << "the closed form read on";

    // The folder's connection goes on answering: the form opens again and loads.
    FakeOracle::everySession().forgetPattern(GetParam().statement);
    bar->SelectAndMakeCurrent(node->GetEntry());
    bar->GetTreeCtrl()->setFocus();
    ASSERT_TRUE(Trigger(Command()));
    EXPECT_TRUE(WaitFor([this] {
        const AFormView* again = AFormView::InFrame(Opened());
        return again != nullptr && again->isEnabled() && Idle(node);
    }));
    EXPECT_FALSE(Output().contains(ServerCancel)) << qPrintable(Output());
}

// The form closed while the server still works on its first read, which answers only after the
// close (its break waits for the server too): the answer finds the form closed, and the form
// sends nothing after it.
TEST_P(OracleFormLoadTest, AReadAnsweringAfterTheFormClosedIsItsLast) {
    FakeOracle::holdBreaks();
    FakeOracle::everySession().onPattern(GetParam().statement).holdUntilReleased();
    bar->SelectAndMakeCurrent(node->GetEntry());
    bar->GetTreeCtrl()->setFocus();
    ASSERT_TRUE(Trigger(Command()));
    ASSERT_TRUE(WaitFor([] { return StandInReceived(GetParam().statement, false); }));
    window = Opened();
    ASSERT_FALSE(window.isNull());

    window->close();
    EXPECT_TRUE(WaitFor([] { return StandInReceived(GetParam().statement, true); }))
        << "the close broke the read";
    EXPECT_FALSE(window.isNull()) << "the window waits for the read's answer";
    FakeOracle::releaseHeld();
    EXPECT_TRUE(WaitFor([this] { return window.isNull() && waiting == 0 && Idle(node); }));
    EXPECT_EQ(ExecutedAfter(GetParam().statement), QStringList());
    EXPECT_FALSE(Output().contains(ServerCancel)) << qPrintable(Output());
    FakeOracle::everySession().forgetPattern(GetParam().statement);
}

INSTANTIATE_TEST_SUITE_P(Forms, OracleFormLoadTest, ::testing::ValuesIn(loadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An object of HR that Alter opens a form on, the statement that drops it as another session
// would and the line the form writes when its details then find nothing (none for a trigger: its
// node reads the trigger before the form opens), the form's read of the details, and the reads the
// form makes of the details, in the order it sends them after them.
struct AlterCase {
    const char* name;
    const char* folder;
    const char* object;
    const char* drop;
    const char* details;
    const char* notFound;
    std::vector<const char*> readsAfter;
};

const AlterCase alterCases[] = {
    {"Table",
     "Tables",
     "JOBS",
     "DROP TABLE HR.JOBS CASCADE CONSTRAINTS",
     "FROM   sys\\.all_tables t,",
     "Table HR.JOBS was not found.",
     {"^SELECT username FROM \\(", "^SELECT table_name FROM   sys\\.all_tables WHERE  owner = 'HR'$"}},
    {"Trigger",
     "Triggers",
     "SECURE_EMPLOYEES",
     nullptr,
     "trigger_body FROM   sys\\.all_triggers",
     nullptr,
     {"^SELECT username FROM \\(", "TO_CHAR\\(created", "^SELECT trigger_name FROM   sys\\.all_triggers",
      "^SELECT column_name FROM   sys\\.all_trigger_cols",
      "^SELECT column_name FROM   sys\\.all_tab_columns"}},
};

class OracleAlterLoadTest : public OracleProgramFixture, public ::testing::WithParamInterface<AlterCase> {
protected:
    void SetUp() override {
        OracleProgramFixture::SetUp();
        ASSERT_TRUE(ActivateMainWindow());
        node = Unit("HR", "hr", {"Schemas", "HR", GetParam().folder, GetParam().object});
        ASSERT_NE(node, nullptr);
    }
    // Alter on the node, as the main frame gives it, until the form's window has loaded.
    void OpenAlter() {
        bar->SelectAndMakeCurrent(node->GetEntry());
        bar->GetTreeCtrl()->setFocus();
        ASSERT_TRUE(Trigger(CommandId::AlterObject));
        ASSERT_TRUE(WaitFor([this] {
            const AFormView* form = AFormView::InFrame(Opened());
            return form != nullptr && form->isEnabled() && Idle(node);
        }));
    }
    // Where each of the reads after the details was sent among the statements after them; -1 for
    // one not sent.
    static std::vector<qsizetype> PlacesOfTheReadsAfter() {
        const QStringList after = ExecutedAfter(GetParam().details);
        std::vector<qsizetype> places;
        for (const char* read : GetParam().readsAfter) {
            const QRegularExpression pattern(QString::fromLatin1(read));
            const auto sent = std::find_if(after.begin(), after.end(), [&pattern](const QString& statement) {
                return pattern.match(statement).hasMatch();
            });
            places.push_back(sent != after.end() ? sent - after.begin() : -1);
        }
        return places;
    }

    ATreeElement* node = nullptr;
};

TEST_P(OracleAlterLoadTest, TheReadsThatNeedTheDetailsFollowThemInTheirOrder) {
    OpenAlter();
    const std::vector<qsizetype> places = PlacesOfTheReadsAfter();
    ASSERT_EQ(places.size(), GetParam().readsAfter.size());
    for (std::size_t read = 0; read < places.size(); ++read) {
        EXPECT_GE(places[read], 0) << GetParam().readsAfter[read] << " was not sent";
        if (read > 0) {
            EXPECT_GT(places[read], places[read - 1]) << GetParam().readsAfter[read] << " came too early";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, OracleAlterLoadTest, ::testing::ValuesIn(alterCases),
                         [](const auto& info) { return std::string(info.param.name); });

class OracleGoneObjectLoadTest : public OracleAlterLoadTest {};

// Dropped by another session after the tree listed it: the form says so and sends none of the
// reads that need the details.
TEST_P(OracleGoneObjectLoadTest, AnObjectGoneBeforeItsFormReadItIsNotFoundAndNothingThatNeedsItIsRead) {
    ASSERT_EQ(FakeOracle::statementOf("HR", GetParam().drop), "");
    OpenAlter();
    EXPECT_TRUE(WaitFor([this] { return Output().contains(QString::fromLatin1(GetParam().notFound)); }))
        << qPrintable(Output());
    EXPECT_EQ(PlacesOfTheReadsAfter(), std::vector<qsizetype>(GetParam().readsAfter.size(), -1));
}

INSTANTIATE_TEST_SUITE_P(Forms, OracleGoneObjectLoadTest, ::testing::Values(alterCases[0]),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
