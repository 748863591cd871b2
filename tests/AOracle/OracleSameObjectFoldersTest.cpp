#include "Dialogs/Controls/ColumnMover.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgView.h"
#include "Editor/TextViewArea.h"
#include "Frames/AFormView.h"
#include "OracleProgramFixture.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "support/FormInput.h"
#include "support/Screens.h"

#include <QTest>
#include <QTreeWidgetItem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using FormInput::Pick;
using FormInput::Retype;

// Each case with the other folder listed before the command, or only counted.
std::string CaseName(const char* name, bool listed) {
    return std::string(name) + (listed ? "Listed" : "Counted");
}

struct DropCase {
    const char* name;
    const char* user;
    const char* password;
    QStringList dropped;
    QStringList other;
    QString object;
    QString line;
};

void PrintTo(const DropCase& row, std::ostream* out) {
    *out << row.name;
}

struct NewCase {
    const char* name;
    const char* user;
    const char* password;
    QStringList folder;
    QStringList other;
    std::function<void(AFormView*)> fill;
    QString object;
    QString line;
};

void PrintTo(const NewCase& row, std::ostream* out) {
    *out << row.name;
}

// One object of the dictionary shown in two folders of the tree: a command given in one folder
// leaves the other showing what the dictionary holds, its listing and its count.
class OracleSameObjectFoldersTest : public OracleProgramFixture {
protected:
    // The folder at the path below the connection node, listed when asked.
    ATreeElement* Folder(const QStringList& path, bool listed) {
        ATreeElement* folder = Below(root, path);
        if (folder != nullptr && listed) {
            bar->SelectAndMakeCurrent(folder->GetEntry());
            folder->OnExpanding();
            EXPECT_TRUE(WaitFor([folder] { return Idle(folder); }));
        }
        return folder;
    }
    static bool Lists(const ATreeElement* folder, const QString& name) {
        for (int i = 0; i < folder->GetEntry()->childCount(); ++i) {
            const QString label = folder->GetEntry()->child(i)->text(0);
            if (label == name || label.startsWith(name + u' ')) {
                return true;
            }
        }
        return false;
    }
    // The number behind the folder's label; 0 without one.
    static int Count(const ATreeElement* folder) {
        const QString label = folder->GetEntry()->text(0);
        const qsizetype open = label.lastIndexOf(u'[');
        return open < 0 ? 0 : label.mid(open + 1, label.size() - open - 2).toInt();
    }
    // Once the tree is done with the command: the other folder counts, and lists when listed.
    void ExpectShown(const ATreeElement* other, bool listed, const QString& name, bool there, int count) {
        EXPECT_TRUE(WaitFor([other, count] { return Idle(other) && Count(other) == count; }))
            << qPrintable(other->GetEntry()->text(0)) << qPrintable(Output());
        if (listed) {
            EXPECT_EQ(Lists(other, name), there) << qPrintable(name);
            EXPECT_EQ(other->GetEntry()->childCount(), count);
        }
    }

    // The form the command opens on the node, once it has read what it shows; null when none
    // opened.
    AFormView* OpenForm(ATreeElement* node, int command) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        const int windows = windowCount();
        if (!Trigger(command) || !WaitFor([this, windows] { return windowCount() == windows + 1; })) {
            return nullptr;
        }
        AFormView* form = AFormView::InFrame(activeWindow());
        if (form != nullptr) {
            FormInput::UntilAnswered(form);
        }
        return form;
    }
    // Drop object on the dropped node: the other folder, listed before or only counted, shows
    // the object gone.
    void DropAndExpectGone(const DropCase& c, bool listed) {
        root = Unit(c.user, c.password, {});
        ASSERT_NE(root, nullptr);
        ATreeElement* other = Folder(c.other, listed);
        ASSERT_NE(other, nullptr);
        const int before = Count(other);
        ASSERT_GT(before, 0) << qPrintable(other->GetEntry()->text(0));
        if (listed) {
            ASSERT_TRUE(Lists(other, c.object));
        }
        ATreeElement* node = Below(root, c.dropped);
        ASSERT_NE(node, nullptr);
        ASSERT_NO_FATAL_FAILURE(Drop(node, c.line));
        ExpectShown(other, listed, c.object, false, before - 1);
        grabToPng(frame, QString::fromStdString("dropped-" + CaseName(c.name, listed)));
    }
    // New object on the folder, the form filled and saved through Save object: the other folder,
    // listed before or only counted, shows the new object.
    void SaveAndExpectShown(const NewCase& c, bool listed) {
        root = Unit(c.user, c.password, {});
        ASSERT_NE(root, nullptr);
        ATreeElement* other = Folder(c.other, listed);
        ASSERT_NE(other, nullptr);
        const int before = Count(other);
        ATreeElement* folder = Below(root, c.folder);
        ASSERT_NE(folder, nullptr);
        AFormView* form = OpenForm(folder, CommandId::NewObject);
        ASSERT_NE(form, nullptr);
        c.fill(form);
        ASSERT_TRUE(Trigger(CommandId::SaveObject));
        ASSERT_TRUE(WaitFor([this, &c] { return Output().contains(c.line); })) << qPrintable(Output());
        ExpectShown(other, listed, c.object, true, before + 1);
    }

    ATreeElement* root = nullptr;
};

const DropCase dropCases[] = {
    {"PackageTakesItsBody",
     "KORVANE_T",
     "korvane",
     {"Schemas", "KORVANE_T", "Packages", "KT_PKG"},
     {"Schemas", "KORVANE_T", "Package Bodies"},
     "KT_PKG",
     "Package KORVANE_T.KT_PKG has been droped"},
    {"UserLeavesItsProfile",
     "SYSTEM",
     "manager",
     {"Users", "SCOTT"},
     {"Profiles", "DEFAULT", "Users"},
     "SCOTT",
     "User SCOTT has been droped"},
    {"TableIndexLeavesTheSchema",
     "HR",
     "hr",
     {"Schemas", "HR", "Tables", "EMPLOYEES", "Indexes", "HR.EMP_NAME_IX"},
     {"Schemas", "HR", "Indexes"},
     "EMP_NAME_IX",
     "Index HR.EMP_NAME_IX has been droped"},
    {"SchemaIndexLeavesItsTable",
     "HR",
     "hr",
     {"Schemas", "HR", "Indexes", "EMP_NAME_IX"},
     {"Schemas", "HR", "Tables", "EMPLOYEES", "Indexes"},
     "HR.EMP_NAME_IX",
     "Index HR.EMP_NAME_IX has been droped"},
    {"TableTriggerLeavesTheSchema",
     "HR",
     "hr",
     {"Schemas", "HR", "Tables", "EMPLOYEES", "Triggers", "UPDATE_JOB_HISTORY"},
     {"Schemas", "HR", "Triggers"},
     "UPDATE_JOB_HISTORY",
     "Trigger HR.UPDATE_JOB_HISTORY has been droped"},
    {"TableTakesItsIndex",
     "KORVANE_T",
     "korvane",
     {"Schemas", "KORVANE_T", "Tables", "EMPLOYEES"},
     {"Schemas", "KORVANE_T", "Indexes"},
     "KT_EMP_NOTE_IX",
     "Table KORVANE_T.EMPLOYEES has been droped"},
    {"TableTakesItsTrigger",
     "KORVANE_T",
     "korvane",
     {"Schemas", "KORVANE_T", "Tables", "Mixed Case"},
     {"Schemas", "KORVANE_T", "Triggers"},
     "Mixed Case",
     "Table KORVANE_T.Mixed Case has been droped"},
};

class DropInOneFolderTest : public OracleSameObjectFoldersTest,
                            public ::testing::WithParamInterface<std::tuple<DropCase, bool>> {};

TEST_P(DropInOneFolderTest, TheOtherFolderShowsTheObjectGone) {
    DropAndExpectGone(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Folders, DropInOneFolderTest,
                         ::testing::Combine(::testing::ValuesIn(dropCases), ::testing::Bool()),
                         [](const auto& info) {
                             return CaseName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

const NewCase newCases[] = {
    {"IndexOfATable",
     "HR",
     "hr",
     {"Schemas", "HR", "Tables", "REGIONS", "Indexes"},
     {"Schemas", "HR", "Indexes"},
     [](AFormView* form) {
         Pick(form, AOracleIndexDlg::Table, QStringLiteral("REGIONS"));
         Retype(form, AOracleIndexDlg::Index, QStringLiteral("saved_ix"));
         static_cast<AOracleIndexDlg*>(form)->GetColumnMover()->MoveColumns(ColumnMover::Move::AllToChosen);
     },
     "SAVED_IX",
     "Index HR.SAVED_IX has been created."},
    {"TriggerOfATable",
     "HR",
     "hr",
     {"Schemas", "HR", "Tables", "REGIONS", "Triggers"},
     {"Schemas", "HR", "Triggers"},
     [](AFormView* form) {
         Pick(form, AOracleTriggerDlg::Table, QStringLiteral("REGIONS"));
         Retype(form, AOracleTriggerDlg::Trigger, QStringLiteral("saved_trg"));
     },
     "SAVED_TRG",
     "Trigger HR.SAVED_TRG has been created."},
    {"UserOfAProfile",
     "SYSTEM",
     "manager",
     {"Users"},
     {"Profiles", "DEFAULT", "Users"},
     [](AFormView* form) {
         Retype(form, AOracleUserDlg::User, QStringLiteral("saved_user"));
         Retype(form, AOracleUserDlg::Password, QStringLiteral("secret"));
         Pick(form, AOracleUserDlg::DefaultTablespace, QStringLiteral("USERS"));
         Pick(form, AOracleUserDlg::TemporaryTablespace, QStringLiteral("TEMP"));
         Pick(form, AOracleUserDlg::Profile, QStringLiteral("DEFAULT"));
     },
     "SAVED_USER",
     "User SAVED_USER has been created."},
};

class NewInOneFolderTest : public OracleSameObjectFoldersTest,
                           public ::testing::WithParamInterface<std::tuple<NewCase, bool>> {};

TEST_P(NewInOneFolderTest, TheOtherFolderShowsTheNewObject) {
    SaveAndExpectShown(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Folders, NewInOneFolderTest,
                         ::testing::Combine(::testing::ValuesIn(newCases), ::testing::Bool()),
                         [](const auto& info) {
                             return CaseName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

// HR's view of names and a procedure that reads it: each stands in the other's dependency folders,
// and in those of the table the view reads.
class RelatedFoldersTest : public OracleSameObjectFoldersTest {
protected:
    void SetUp() override {
        OracleSameObjectFoldersTest::SetUp();
        ASSERT_EQ(FakeOracle::statementOf(
                      "HR", "CREATE VIEW hr.kt_names_v AS SELECT employee_id, last_name FROM employees"),
                  "");
        ASSERT_EQ(FakeOracle::statementOf("HR",
                                          "CREATE PROCEDURE hr.kt_name_count (p_count OUT NUMBER) IS\n"
                                          "BEGIN\n  SELECT COUNT(*) INTO p_count FROM kt_names_v;\nEND;"),
                  "");
    }
};

const DropCase relatedDropCases[] = {
    {"ViewLeavesTheProcedureThatUsedIt",
     "HR",
     "hr",
     {"Schemas", "HR", "Views", "KT_NAMES_V"},
     {"Schemas", "HR", "Procedures", "KT_NAME_COUNT", "Dependent On"},
     "HR.KT_NAMES_V",
     "View HR.KT_NAMES_V has been droped"},
    {"ViewLeavesTheTableItRead",
     "HR",
     "hr",
     {"Schemas", "HR", "Views", "KT_NAMES_V"},
     {"Schemas", "HR", "Tables", "EMPLOYEES", "Dependent Objects"},
     "HR.KT_NAMES_V",
     "View HR.KT_NAMES_V has been droped"},
    {"ProcedureLeavesTheViewItUsed",
     "HR",
     "hr",
     {"Schemas", "HR", "Procedures", "KT_NAME_COUNT"},
     {"Schemas", "HR", "Views", "KT_NAMES_V", "Dependent Objects"},
     "HR.KT_NAME_COUNT",
     "Procedure HR.KT_NAME_COUNT has been droped"},
};

class DropRelatedTest : public RelatedFoldersTest,
                        public ::testing::WithParamInterface<std::tuple<DropCase, bool>> {};

TEST_P(DropRelatedTest, TheDependencyFolderShowsTheObjectGone) {
    DropAndExpectGone(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Folders, DropRelatedTest,
                         ::testing::Combine(::testing::ValuesIn(relatedDropCases), ::testing::Bool()),
                         [](const auto& info) {
                             return CaseName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

// The window of the view form: the form with its query pane.
AOracleViewDlgFrame* ViewWindowOf(AFormView* form) {
    AOracleViewDlgFrame* window = nullptr;
    for (QObject* up = form; up != nullptr && window == nullptr; up = up->parent()) {
        window = qobject_cast<AOracleViewDlgFrame*>(up);
    }
    return window;
}

// The view form's query, typed over what it held as the user does.
void TypeQuery(AFormView* form, const QString& query) {
    AOracleViewDlgFrame* window = ViewWindowOf(form);
    ASSERT_NE(window, nullptr);
    window->GetQuery()->setFocus();
    QTest::keyClick(window->GetQuery()->GetArea(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->GetQuery()->GetArea(), query);
}

// The view form's name and query, typed as the user does.
void FillView(AFormView* form, const QString& name, const QString& query) {
    Retype(form, AOracleViewDlg::View, name);
    TypeQuery(form, query);
}

const NewCase relatedNewCases[] = {
    {"ViewJoinsTheTableItReads",
     "HR",
     "hr",
     {"Schemas", "HR", "Views"},
     {"Schemas", "HR", "Tables", "REGIONS", "Dependent Objects"},
     [](AFormView* form) {
         FillView(form, QStringLiteral("kt_regions_v"), QStringLiteral("SELECT region_name FROM regions"));
     },
     "HR.KT_REGIONS_V",
     "View HR.KT_REGIONS_V has been created."},
    {"ViewJoinsTheViewItReads",
     "HR",
     "hr",
     {"Schemas", "HR", "Views"},
     // Reached through its table: the save lists the schema's views again, and the view's node
     // there with them.
     {"Schemas", "HR", "Tables", "EMPLOYEES", "Dependent Objects", "HR.KT_NAMES_V", "Dependent Objects"},
     [](AFormView* form) {
         FillView(form, QStringLiteral("kt_last_names_v"),
                  QStringLiteral("SELECT last_name FROM kt_names_v"));
     },
     "HR.KT_LAST_NAMES_V",
     "View HR.KT_LAST_NAMES_V has been created."},
};

class NewRelatedTest : public RelatedFoldersTest,
                       public ::testing::WithParamInterface<std::tuple<NewCase, bool>> {};

TEST_P(NewRelatedTest, TheDependencyFolderShowsTheNewObject) {
    SaveAndExpectShown(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Folders, NewRelatedTest,
                         ::testing::Combine(::testing::ValuesIn(relatedNewCases), ::testing::Bool()),
                         [](const auto& info) {
                             return CaseName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

// The view's query changed in its form and saved: the folders of the table it read and of the
// table it reads now show it where the server has it, each listed before or only counted.
class AlteredRelatedTest : public RelatedFoldersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AlteredRelatedTest, TheDependencyFoldersFollowTheNewQuery) {
    const bool listed = GetParam();
    root = Unit("HR", "hr", {});
    ASSERT_NE(root, nullptr);
    ATreeElement* left = Folder({"Schemas", "HR", "Tables", "EMPLOYEES", "Dependent Objects"}, listed);
    ATreeElement* joined = Folder({"Schemas", "HR", "Tables", "DEPARTMENTS", "Dependent Objects"}, listed);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(joined, nullptr);
    const int leftBefore = Count(left);
    const int joinedBefore = Count(joined);
    ATreeElement* view = Below(root, {"Schemas", "HR", "Views", "KT_NAMES_V"});
    ASSERT_NE(view, nullptr);
    AFormView* form = OpenForm(view, CommandId::AlterObject);
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(TypeQuery(form, QStringLiteral("SELECT department_name FROM departments")));
    ASSERT_TRUE(Trigger(CommandId::SaveObject));
    ASSERT_TRUE(WaitFor([this] {
        return Output().contains(QStringLiteral("View HR.KT_NAMES_V has been altered."));
    })) << qPrintable(Output());
    ExpectShown(left, listed, QStringLiteral("HR.KT_NAMES_V"), false, leftBefore - 1);
    ExpectShown(joined, listed, QStringLiteral("HR.KT_NAMES_V"), true, joinedBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Folders, AlteredRelatedTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Listed" : "Counted"); });

// The node of the folder's child with the label; null without one.
ATreeElement* ChildLabelled(const CWorkBar& bar, const ATreeElement* folder, const QString& label) {
    for (int i = 0; i < folder->GetEntry()->childCount(); ++i) {
        if (folder->GetEntry()->child(i)->text(0) == label) {
            return bar.FindElementByItem(folder->GetEntry()->child(i));
        }
    }
    return nullptr;
}

// The procedure made invalid by a new text of the view it reads, compiled from its own folder:
// the view's listed dependents show it valid.
TEST_F(RelatedFoldersTest, ACompiledProcedureIsValidAmongTheDependentsOfWhatItUses) {
    ASSERT_EQ(
        FakeOracle::statementOf(
            "HR", "CREATE OR REPLACE VIEW hr.kt_names_v AS SELECT employee_id, last_name FROM employees"),
        "");
    root = Unit("HR", "hr", {});
    ASSERT_NE(root, nullptr);
    ATreeElement* dependents = Folder({"Schemas", "HR", "Views", "KT_NAMES_V", "Dependent Objects"}, true);
    ASSERT_NE(dependents, nullptr);
    const QString procedure = QStringLiteral("HR.KT_NAME_COUNT");
    ATreeElement* shown = ChildLabelled(*bar, dependents, procedure);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->GetStatus(), 0) << "invalid before the compile";
    ATreeElement* unit = Below(root, {"Schemas", "HR", "Procedures", "KT_NAME_COUNT"});
    ASSERT_NE(unit, nullptr);
    bar->SelectAndMakeCurrent(unit->GetEntry());
    ASSERT_TRUE(Trigger(CommandId::CompileObject));
    EXPECT_TRUE(WaitFor([this, dependents, &procedure] {
        ATreeElement* now = ChildLabelled(*bar, dependents, procedure);
        return Idle(dependents) && now != nullptr && now->GetStatus() == 1;
    })) << qPrintable(Output());
}

// The listings of a kind sent so far on every session: the statements that start with the
// text and hold the part.
int ListingsSent(const std::string& start, const std::string& part) {
    int sent = 0;
    for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
        for (const std::string& text : FakeOracle::executed(session)) {
            sent += text.rfind(start, 0) == 0 && text.find(part) != std::string::npos ? 1 : 0;
        }
    }
    return sent;
}

constexpr char SchemaIndexListing[] = "SELECT index_name,";
constexpr char TableIndexListing[] = "SELECT owner,        index_name,";

// A folder listed before the drop and whether the drop lists it again.
struct Watched {
    QStringList path;
    const char* listing;
    const char* part;
    bool listedAgain;
};

struct NarrowDrop {
    const char* name;
    QStringList dropped;
    std::vector<Watched> watched;
};

void PrintTo(const NarrowDrop& row, std::ostream* out) {
    *out << row.name;
}

class DropListsAgainTest : public OracleSameObjectFoldersTest,
                           public ::testing::WithParamInterface<NarrowDrop> {};

// Of the folders listed before, a drop lists again those that show the object: the schema's
// folder of its kind and its table's, not another table's folder.
TEST_P(DropListsAgainTest, OnlyTheFoldersThatShowTheObjectListAgain) {
    const NarrowDrop& c = GetParam();
    root = Unit("HR", "hr", {});
    ASSERT_NE(root, nullptr);
    std::vector<std::pair<ATreeElement*, int>> watched;
    for (const Watched& w : c.watched) {
        ATreeElement* folder = Folder(w.path, true);
        ASSERT_NE(folder, nullptr) << qPrintable(w.path.join(u'/'));
        watched.emplace_back(folder, ListingsSent(w.listing, w.part));
        ASSERT_GT(watched.back().second, 0) << qPrintable(w.path.join(u'/'));
    }
    ATreeElement* node = Below(root, c.dropped);
    ASSERT_NE(node, nullptr);
    ASSERT_NO_FATAL_FAILURE(Drop(node, QStringLiteral("Index HR.EMP_NAME_IX has been droped")));
    ASSERT_TRUE(WaitFor([this] { return Idle(root); }));
    for (std::size_t i = 0; i < watched.size(); ++i) {
        const Watched& w = c.watched[i];
        EXPECT_EQ(ListingsSent(w.listing, w.part) - watched[i].second, w.listedAgain ? 1 : 0)
            << qPrintable(w.path.join(u'/'));
        EXPECT_EQ(Lists(watched[i].first, QStringLiteral("EMP_NAME_IX")) ||
                      Lists(watched[i].first, QStringLiteral("HR.EMP_NAME_IX")),
                  false)
            << qPrintable(w.path.join(u'/'));
    }
}

const Watched SchemaIndexes{{"Schemas", "HR", "Indexes"}, SchemaIndexListing, "owner = 'HR'", true};
const Watched OtherTableIndexes{
    {"Schemas", "HR", "Tables", "DEPARTMENTS", "Indexes"}, TableIndexListing, "'DEPARTMENTS'", false};

INSTANTIATE_TEST_SUITE_P(
    Folders, DropListsAgainTest,
    ::testing::Values(
        NarrowDrop{"FromItsTable",
                   {"Schemas", "HR", "Tables", "EMPLOYEES", "Indexes", "HR.EMP_NAME_IX"},
                   {SchemaIndexes, OtherTableIndexes}},
        NarrowDrop{
            "FromTheSchema",
            {"Schemas", "HR", "Indexes", "EMP_NAME_IX"},
            {{{"Schemas", "HR", "Tables", "EMPLOYEES", "Indexes"}, TableIndexListing, "'EMPLOYEES'", true},
             OtherTableIndexes}}),
    [](const auto& info) { return std::string(info.param.name); });

// How the other folder's listing again ends at the server.
enum class ListingEnd { Fails, BrokenOff };

class ListingAgainEndsTest : public OracleSameObjectFoldersTest,
                             public ::testing::WithParamInterface<ListingEnd> {};

// The other folder's listing again after a drop fails at the server or is broken off with Escape:
// the folder keeps the children it showed, and a failure shows the server's text.
TEST_P(ListingAgainEndsTest, TheFolderKeepsWhatItShowed) {
    const bool fails = GetParam() == ListingEnd::Fails;
    root = Unit("HR", "hr", {});
    ASSERT_NE(root, nullptr);
    ATreeElement* other = Folder({"Schemas", "HR", "Indexes"}, true);
    ASSERT_NE(other, nullptr);
    QStringList before;
    for (int i = 0; i < other->GetEntry()->childCount(); ++i) {
        before << other->GetEntry()->child(i)->text(0);
    }
    ASSERT_TRUE(Lists(other, QStringLiteral("EMP_NAME_IX"))) << qPrintable(before.join(u'|'));
    const char* listing = "^SELECT index_name,.*all_indexes WHERE  owner = 'HR'";
    const std::string refusal = "ORA-04031: unable to allocate 4096 bytes of shared memory";
    if (fails) {
        FakeOracle::everySession().onPattern(listing).error(4031, refusal);
    } else {
        Hold(listing, 5);
    }
    ATreeElement* node = Below(root, {"Schemas", "HR", "Tables", "EMPLOYEES", "Indexes", "HR.EMP_NAME_IX"});
    ASSERT_NE(node, nullptr);
    ASSERT_NO_FATAL_FAILURE(Drop(node, QStringLiteral("Index HR.EMP_NAME_IX has been droped")));
    if (!fails) {
        ASSERT_TRUE(WaitFor([] { return ListingsSent("SELECT index_name,", "owner = 'HR'") >= 2; }));
        Press(bar->GetTreeCtrl(), Qt::Key_Escape);
    }
    ASSERT_TRUE(WaitFor([this, other] { return Idle(root) && Idle(other); }));
    QStringList after;
    for (int i = 0; i < other->GetEntry()->childCount(); ++i) {
        after << other->GetEntry()->child(i)->text(0);
    }
    EXPECT_EQ(after, before) << "the folder shows what it showed";
    EXPECT_EQ(Output().contains(QString::fromStdString(refusal)), fails) << qPrintable(Output());
    grabToPng(frame, fails ? QStringLiteral("listing-again-fails") : QStringLiteral("listing-again-broken"));
    if (!fails) {
        FakeOracle::everySession().forgetPattern(listing);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, ListingAgainEndsTest,
                         ::testing::Values(ListingEnd::Fails, ListingEnd::BrokenOff), [](const auto& info) {
                             return std::string(info.param == ListingEnd::Fails ? "Fails" : "BrokenOff");
                         });

// Of the dependency folders listed before, a new view lists again the one of the table it reads,
// not the one of a table it does not read.
TEST_F(RelatedFoldersTest, ANewViewListsAgainOnlyTheDependentsOfWhatItReads) {
    root = Unit("HR", "hr", {});
    ASSERT_NE(root, nullptr);
    constexpr char listing[] = "SELECT d.owner, d.name, d.type, a.status";
    ATreeElement* regions = Folder({"Schemas", "HR", "Tables", "REGIONS", "Dependent Objects"}, true);
    ATreeElement* jobs = Folder({"Schemas", "HR", "Tables", "JOBS", "Dependent Objects"}, true);
    ASSERT_NE(regions, nullptr);
    ASSERT_NE(jobs, nullptr);
    const int regionsBefore = ListingsSent(listing, "d.referenced_name = 'REGIONS'");
    const int jobsBefore = ListingsSent(listing, "d.referenced_name = 'JOBS'");
    ASSERT_GT(jobsBefore, 0);
    ATreeElement* views = Below(root, {"Schemas", "HR", "Views"});
    ASSERT_NE(views, nullptr);
    AFormView* form = OpenForm(views, CommandId::NewObject);
    ASSERT_NE(form, nullptr);
    FillView(form, QStringLiteral("kt_regions_v"), QStringLiteral("SELECT region_name FROM regions"));
    ASSERT_TRUE(Trigger(CommandId::SaveObject));
    ASSERT_TRUE(WaitFor(
        [this] { return Output().contains(QStringLiteral("View HR.KT_REGIONS_V has been created.")); }));
    EXPECT_TRUE(
        WaitFor([this, regions] { return Idle(root) && Lists(regions, QStringLiteral("HR.KT_REGIONS_V")); }));
    EXPECT_EQ(ListingsSent(listing, "d.referenced_name = 'REGIONS'") - regionsBefore, 1);
    EXPECT_EQ(ListingsSent(listing, "d.referenced_name = 'JOBS'"), jobsBefore);
    EXPECT_FALSE(Lists(jobs, QStringLiteral("HR.KT_REGIONS_V")));
}

} // namespace
