/*
 * Drives the program's Oracle object forms against FakeOracle and checks how they treat names that
 * need quotes. Three parameterised suites share FormNameFixture: each finds a node with Unit,
 * opens a form through OpenThrough, and reads or retypes a control before comparing it with the
 * row's expectation. The first covers what an opened form shows, the second how a newly typed name
 * is capitalised, the third whether a save reaches the quoted object as another session reads it.
 * Objects a row needs are made before Unit looks for its node, and the form must have finished
 * loading before its controls are read.
 */
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"
#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Editor/AShowDDLView.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Frames/AFormView.h"
#include "Frames/ATabChildFrm.h"
#include "OracleProgramFixture.h"
#include "ReadAsOtherSession.h"
#include "support/FormInput.h"
#include "support/Screens.h"

#include <QComboBox>
#include <QTabBar>
#include <string>

namespace {

// An object whose name the server holds only quoted, opened with Alter object from the tree.
struct QuotedCase {
    const char* name;
    // What makes the object, as its owner or SYSTEM gives it outside the program; none for an object
    // the dictionary holds already.
    const char* owner;
    // Run through FakeOracle::statementOf as owner before the tree is walked; when it is null the
    // test skips that step and owner goes unread.
    const char* ddl;
    QStringList path;
    // Control whose text is compared with held. It need not be the object's own name: the
    // TriggerCorrelation row points it at NewAs and expects nu, while title still names Ref Trg.
    int nameBox;
    // The name as the server holds it, and how the window's title names the object.
    QString held;
    // Looked for inside the window title, not compared with the whole of it. Owner and name stand
    // in brackets without quotes, and users and profiles have no owner part: [Mixed User].
    QString title;
    // What the statement the form would send names the object as, where its window shows it.
    QString shownDdl;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the row type's
// namespace; without it a failing case would be printed as raw bytes.
void PrintTo(const QuotedCase& row, std::ostream* out) {
    *out << row.name;
}

// Rows that build on "Mixed Case" rely on the fake server already holding that table, as the Table
// row does with its null ddl. The paths start below the connection node, and their last step is
// written without quotes.
const QuotedCase quotedCases[] = {
    {"Table",
     nullptr,
     nullptr,
     {"Schemas", "KORVANE_T", "Tables", "Mixed Case"},
     AOracleTableDlg::Table,
     QStringLiteral("Mixed Case"),
     QStringLiteral("[KORVANE_T.Mixed Case]"),
     QString()},
    {"Trigger",
     nullptr,
     nullptr,
     {"Schemas", "KORVANE_T", "Triggers", "Mixed Case"},
     AOracleTriggerDlg::Trigger,
     QStringLiteral("Mixed Case"),
     QStringLiteral("[KORVANE_T.Mixed Case]"),
     QString()},
    // A correlation name the server holds quoted is a name the form shows as well.
    {"TriggerCorrelation",
     "KORVANE_T",
     "CREATE TRIGGER \"Ref Trg\" BEFORE UPDATE ON \"Mixed Case\" REFERENCING NEW AS \"nu\" FOR EACH ROW "
     "BEGIN NULL; END;",
     {"Schemas", "KORVANE_T", "Triggers", "Ref Trg"},
     AOracleTriggerDlg::NewAs,
     QStringLiteral("nu"),
     QStringLiteral("[KORVANE_T.Ref Trg]"),
     QString()},
    {"Index",
     "KORVANE_T",
     "CREATE INDEX \"Mixed Index\" ON \"Mixed Case\" (ID)",
     {"Schemas", "KORVANE_T", "Indexes", "Mixed Index"},
     AOracleIndexDlg::Index,
     QStringLiteral("Mixed Index"),
     QStringLiteral("[KORVANE_T.Mixed Index]"),
     QString()},
    {"View",
     "KORVANE_T",
     "CREATE VIEW \"Mixed View\" AS SELECT ID FROM \"Mixed Case\"",
     {"Schemas", "KORVANE_T", "Views", "Mixed View"},
     AOracleViewDlg::View,
     QStringLiteral("Mixed View"),
     QStringLiteral("[KORVANE_T.Mixed View]"),
     QString()},
    {"Sequence",
     "KORVANE_T",
     "CREATE SEQUENCE \"Mixed Seq\"",
     {"Schemas", "KORVANE_T", "Sequences", "Mixed Seq"},
     AOracleSequenceDlg::Sequence,
     QStringLiteral("Mixed Seq"),
     QStringLiteral("[KORVANE_T.Mixed Seq]"),
     QString()},
    {"Synonym",
     "KORVANE_T",
     "CREATE SYNONYM \"Mixed Syn\" FOR \"Mixed Case\"",
     {"Schemas", "KORVANE_T", "Synonyms", "Mixed Syn"},
     AOracleSynonymDlg::Synonym,
     QStringLiteral("Mixed Syn"),
     QStringLiteral("[KORVANE_T.Mixed Syn]"),
     QString()},
    {"Cluster",
     "KORVANE_T",
     "CREATE CLUSTER \"Mixed Cluster\" (ID NUMBER(10))",
     {"Schemas", "KORVANE_T", "Clusters", "Mixed Cluster"},
     AOracleClusterDlg::Cluster,
     QStringLiteral("Mixed Cluster"),
     QStringLiteral("[KORVANE_T.Mixed Cluster]"),
     QStringLiteral("KORVANE_T.\"Mixed Cluster\"")},
    {"CollectionType",
     "KORVANE_T",
     "CREATE TYPE \"Mixed List\" AS VARRAY(4) OF NUMBER",
     {"Schemas", "KORVANE_T", "Collection Types", "Mixed List"},
     AOracleCollectionDlg::Varray,
     QStringLiteral("Mixed List"),
     QStringLiteral("[KORVANE_T.Mixed List]"),
     QString()},
    {"Directory",
     "SYSTEM",
     "CREATE DIRECTORY \"Mixed Dir\" AS '/tmp/mixed'",
     {"Schemas", "SYS", "Directories", "Mixed Dir"},
     AOracleDirectoryDlg::Directory,
     QStringLiteral("Mixed Dir"),
     QStringLiteral("[SYS.Mixed Dir]"),
     QString()},
    {"Library",
     "KORVANE_T",
     "CREATE LIBRARY \"Mixed Lib\" AS '/tmp/mixed.so'",
     {"Schemas", "KORVANE_T", "Libraries", "Mixed Lib"},
     AOracleLibraryDlg::Library,
     QStringLiteral("Mixed Lib"),
     QStringLiteral("[KORVANE_T.Mixed Lib]"),
     QString()},
    {"User",
     "SYSTEM",
     "CREATE USER \"Mixed User\" IDENTIFIED BY secret",
     {"Users", "Mixed User"},
     AOracleUserDlg::User,
     QStringLiteral("Mixed User"),
     QStringLiteral("[Mixed User]"),
     QStringLiteral("ALTER USER \"Mixed User\"")},
    {"Profile",
     "SYSTEM",
     "CREATE PROFILE \"Mixed Profile\" LIMIT SESSIONS_PER_USER 2",
     {"Profiles", "Mixed Profile"},
     AOracleProfileDlg::Profile,
     QStringLiteral("Mixed Profile"),
     QStringLiteral("[Mixed Profile]"),
     QString()},
};

// The started program logged on from its work bar, its forms opened through the main frame.
class FormNameFixture : public OracleProgramFixture {
protected:
    // The form the command opens on the node, once it has read what it shows.
    AFormView* OpenThrough(ATreeElement* node, int command) {
        // The command carries no node of its own, so the node has to be current before it is
        // given.
        bar->SelectAndMakeCurrent(node->GetEntry());
        // Counted before the command goes out, so the wait is for exactly one more window: with 0
        // open it ends at 1. A null return stands for a command not given or no new window in
        // time.
        const int before = windowCount();
        if (!Trigger(command) || !WaitFor([this, before] { return windowCount() == before + 1; })) {
            return nullptr;
        }
        AFormView* form = AFormView::InFrame(activeWindow());
        if (form != nullptr) {
            // Reading controls earlier could catch the form before the server's answers have
            // filled it in.
            FormInput::UntilAnswered(form);
        }
        return form;
    }
    // What the window's "Show DDL" tab shows, once it is the current tab.
    QString ShownDdl() {
        // Called repeatedly inside WaitFor, so a missing window or tab comes back as a text that
        // can't contain the expected DDL instead of ending the test.
        auto* window = qobject_cast<ATabChildFrm*>(activeWindow());
        if (window == nullptr) {
            return QStringLiteral("no tabs");
        }
        // The DDL pane is taken to be the last tab: with two tabs the index is 1. Its view is read
        // after the tab has been made current.
        const int last = window->GetTabCtrl()->count() - 1;
        window->GetTabCtrl()->setCurrentIndex(last);
        auto* ddl = dynamic_cast<AShowDDLView*>(window->GetViewAt(last));
        if (ddl == nullptr) {
            return QStringLiteral("no Show DDL tab");
        }
        QStringList lines;
        // The buffer hands out single lines; joining them with line feeds lets contains look
        // through the whole text.
        for (int line = 0; line < ddl->GetTextBuffer()->GetLineCount(); ++line) {
            lines << ddl->GetTextBuffer()->GetLineString(line);
        }
        return lines.join(u'\n');
    }
};

class QuotedNameFormTest : public FormNameFixture, public ::testing::WithParamInterface<QuotedCase> {};

TEST_P(QuotedNameFormTest, TheNameFieldShowsTheNameAsTheServerHoldsIt) {
    const QuotedCase& c = GetParam();
    if (c.ddl != nullptr) {
        // The object must exist before Unit walks the tree below, or its node could not be found.
        ASSERT_EQ(FakeOracle::statementOf(c.owner, c.ddl), "");
    }
    ATreeElement* node = Unit("SYSTEM", "manager", c.path);
    ASSERT_NE(node, nullptr);
    AFormView* form = OpenThrough(node, CommandId::AlterObject);
    ASSERT_NE(form, nullptr) << qPrintable(boxes->texts().join(u'\n'));
    grabToPng(activeWindow(), QStringLiteral("quoted-%1").arg(QString::fromLatin1(c.name)));
    // The whole text is compared, so added quotes or changed case fail: Mixed Index must not come
    // back as MIXED INDEX.
    EXPECT_EQ(form->GetControlText(c.nameBox), c.held) << qPrintable(Output());
    EXPECT_TRUE(activeWindow()->windowTitle().contains(c.title)) << qPrintable(activeWindow()->windowTitle());
    if (!c.shownDdl.isEmpty()) {
        // Just the Cluster and User rows set shownDdl. The check is repeated because the pane may
        // fill after its tab is switched to, and each try reads the buffer afresh.
        EXPECT_TRUE(WaitFor([this, &c] { return ShownDdl().contains(c.shownDdl); }))
            << qPrintable(ShownDdl());
    }
}

// The row's name becomes the last part of the test's name, as in
// Forms/QuotedNameFormTest.TheNameFieldShowsTheNameAsTheServerHoldsIt/Trigger, so it must be
// unique in the table and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, QuotedNameFormTest, ::testing::ValuesIn(quotedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A name typed for a new object becomes capitals as it is typed, also where the folder lists a
// quoted name it begins like.
struct TypedCase {
    const char* name;
    QStringList folder;
    int nameBox;
};

void PrintTo(const TypedCase& row, std::ostream* out) {
    *out << row.name;
}

const TypedCase typedCases[] = {
    {"Table", {"Schemas", "KORVANE_T", "Tables"}, AOracleTableDlg::Table},
    {"Sequence", {"Schemas", "KORVANE_T", "Sequences"}, AOracleSequenceDlg::Sequence},
    {"Cluster", {"Schemas", "KORVANE_T", "Clusters"}, AOracleClusterDlg::Cluster},
    {"User", {"Users"}, AOracleUserDlg::User},
};

class TypedNameFormTest : public FormNameFixture, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedNameFormTest, ANameTypedForANewObjectBecomesCapitals) {
    const TypedCase& c = GetParam();
    // All three quoted objects are made for each row, whichever folder it opens, so the Sequences,
    // Clusters and Users folders each hold a name beginning with Mixed before the form is opened.
    ASSERT_EQ(FakeOracle::statementOf("KORVANE_T", "CREATE SEQUENCE \"Mixed Seq\""), "");
    ASSERT_EQ(FakeOracle::statementOf("KORVANE_T", "CREATE CLUSTER \"Mixed Cluster\" (ID NUMBER(10))"), "");
    ASSERT_EQ(FakeOracle::statementOf("SYSTEM", "CREATE USER \"Mixed User\" IDENTIFIED BY secret"), "");
    ATreeElement* folder = Unit("SYSTEM", "manager", c.folder);
    ASSERT_NE(folder, nullptr);
    AFormView* form = OpenThrough(folder, CommandId::NewObject);
    ASSERT_NE(form, nullptr);
    // The typed text begins like the quoted names apart from case; if the field took over the
    // listed spelling, the result would not be MIXED NOTE.
    FormInput::Retype(form, c.nameBox, QStringLiteral("mixed note"));
    EXPECT_EQ(form->GetControlText(c.nameBox), QStringLiteral("MIXED NOTE"));
    grabToPng(activeWindow(), QStringLiteral("typed-%1").arg(QString::fromLatin1(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Forms, TypedNameFormTest, ::testing::ValuesIn(typedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A quoted object's form, changed and saved through Save object, alters the object it shows:
// another session reads the change.
struct SavedQuotedCase {
    const char* name;
    const char* owner;
    const char* ddl;
    QStringList path;
    // Control that is retyped; typed is both the text entered there and the single value the query
    // has to return afterwards.
    int control;
    QString typed;
    QString line;
    // Names the object in its stored case, so a save that went to MIXED SEQ instead of Mixed Seq
    // would leave the old value here.
    QString query;
};

void PrintTo(const SavedQuotedCase& row, std::ostream* out) {
    *out << row.name;
}

// The new values differ from the starting ones: the profile is created with SESSIONS_PER_USER 2
// and retyped to 5, and a sequence made without INCREMENT BY starts at 1 and becomes 5.
const SavedQuotedCase savedQuotedCases[] = {
    {"Sequence",
     "KORVANE_T",
     "CREATE SEQUENCE \"Mixed Seq\"",
     {"Schemas", "KORVANE_T", "Sequences", "Mixed Seq"},
     AOracleSequenceDlg::Increment,
     QStringLiteral("5"),
     QStringLiteral("Sequence KORVANE_T.Mixed Seq has been altered."),
     QStringLiteral("SELECT increment_by FROM sys.all_sequences WHERE sequence_owner = 'KORVANE_T' AND "
                    "sequence_name = 'Mixed Seq'")},
    {"Profile",
     "SYSTEM",
     "CREATE PROFILE \"Mixed Profile\" LIMIT SESSIONS_PER_USER 2",
     {"Profiles", "Mixed Profile"},
     AOracleProfileDlg::FirstLimit,
     QStringLiteral("5"),
     QStringLiteral("Profile Mixed Profile has been altered."),
     QStringLiteral("SELECT limit FROM sys.dba_profiles WHERE profile = 'Mixed Profile' AND resource_name = "
                    "'SESSIONS_PER_USER'")},
};

class SavedQuotedFormTest : public FormNameFixture, public ::testing::WithParamInterface<SavedQuotedCase> {};

TEST_P(SavedQuotedFormTest, TheSaveAltersTheObjectTheFormShows) {
    const SavedQuotedCase& c = GetParam();
    ASSERT_EQ(FakeOracle::statementOf(c.owner, c.ddl), "");
    ATreeElement* node = Unit("SYSTEM", "manager", c.path);
    ASSERT_NE(node, nullptr);
    AFormView* form = OpenThrough(node, CommandId::AlterObject);
    ASSERT_NE(form, nullptr);
    FormInput::Retype(form, c.control, c.typed);
    ASSERT_TRUE(Trigger(CommandId::SaveObject));
    // The output line marks the end of the save; reading from the second session earlier could
    // still give the old value.
    EXPECT_TRUE(WaitFor([this, &c] { return Output().contains(c.line); })) << qPrintable(Output());
    // Compared with a list of one element, so no row, or a second one, fails as well as a wrong
    // value.
    EXPECT_EQ(ReadAsOtherSession(c.query), QStringList{c.typed});
}

INSTANTIATE_TEST_SUITE_P(Forms, SavedQuotedFormTest, ::testing::ValuesIn(savedQuotedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
