// The SQL window on an Oracle login of the work bar, and the main frame's commands around it, in
// the started program against the stand-in's HR schema.
#include "Grid/ABrowseGridCtrl.h"
#include "OracleSqlWindowFixture.h"
#include "ReadAsOtherSession.h"
#include "RetitleProcedure.h"
#include "Tree/ATreeFolder.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "support/Screens.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <ostream>
#include <string>

namespace {

class OracleSqlWindowTest : public OracleSqlWindowFixture {};

// The tools a logged-on Oracle connection node offers in the main frame.
struct NodeTool {
    int command;
    const char* name;
};

constexpr NodeTool connectedNodeTools[] = {
    {CommandId::ExplainPlan, "Explainplan"},         {CommandId::LockManager, "Lockmanager"},
    {CommandId::SessionManager, "Sessionmanager"},   {CommandId::InstanceManager, "Instancemanager"},
    {CommandId::DatabaseMonitor, "Databasemonitor"}, {CommandId::DatabaseSize, "Database size"},
    {CommandId::Disconnect, "Disconnect database"},
};

TEST_F(OracleSqlWindowTest, ANewConnectionNodeOffersItsToolsOnceLoggedOnAndWhileItsSqlWindowIsActive) {
    // The node the connect command made stays the current one while it logs on; the user does
    // not select it again.
    root = Unit("HR", "hr", {});
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(bar->GetCurrentElement(), root);
    frame->GetCommandRouter()->Refresh();
    for (const NodeTool& tool : connectedNodeTools) {
        EXPECT_TRUE(Action(tool.command)->isEnabled()) << tool.name << " is greyed for the logged-on node";
    }
    ASSERT_TRUE(Trigger(CommandId::SqlWindow));
    ASSERT_NE(loggedOnGrid(activeEditor()), nullptr);
    frame->GetCommandRouter()->Refresh();
    for (const NodeTool& tool : connectedNodeTools) {
        EXPECT_TRUE(Action(tool.command)->isEnabled()) << tool.name << " is greyed in the node's SQL window";
    }
}

TEST_F(OracleSqlWindowTest, DeleteFolderIsOfferedForAFolderAloneNotForTheConnectionNodeOrItsWindow) {
    OpenWindow();
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(Action(CommandId::DeleteFolder)->isEnabled())
        << "the SQL window of the connection node is active";
    bar->SelectAndMakeCurrent(root->GetEntry());
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(Action(CommandId::DeleteFolder)->isEnabled()) << "the connection node is selected";
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    const QString title = QStringLiteral("Scripts");
    ATreeFolder* folder = bar->InsertNewFolder(&title);
    ASSERT_NE(folder, nullptr);
    bar->SelectAndMakeCurrent(folder->GetEntry());
    frame->GetCommandRouter()->Refresh();
    ASSERT_TRUE(Action(CommandId::DeleteFolder)->isEnabled());
    boxes->answer(MessageBox::IdYes);
    Action(CommandId::DeleteFolder)->trigger();
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_EQ(bar->FindElementByItem(bar->GetProjectRoot()->GetEntry()->child(0)), root)
        << "the folder is gone";
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 1);
}

// Statements the server refuses, each with the line the user reads for it.
struct RefusedStatement {
    const char* text;
    const char* line;
};

constexpr RefusedStatement refusedStatements[] = {
    {"SELECT * FROM no_such_table", "ORA-00942: table or view does not exist"},
    {"SELECT nope FROM employees", "ORA-00904: \"NOPE\": invalid identifier"},
    // A script of two queries is one statement to the server; it runs neither.
    {"SELECT 1 FROM dual;\nSELECT 2 FROM dual;", "ORA-00911: invalid character"},
    {"UPDATE jobs SET max_salary = 1 WHERE job_id = 'IT_PROG';", "ORA-00911: invalid character"},
    {"UPDATE jobs SET max_salary = 'lots' WHERE job_id = 'IT_PROG'", "ORA-01722: invalid number"},
    {"UPDATE jobs SET max_salary = 1 WHERE", "ORA-00936: missing expression"},
    {"CREATE OR REPLACE SELECT * FROM jobs", "ORA-00901: invalid CREATE command"},
    // A block that fails takes back the changes it made before.
    {"BEGIN\n  UPDATE jobs SET max_salary = max_salary + 1 WHERE job_id = 'IT_PROG';\n"
     "  UPDATE jobs SET max_salary = 'lots' WHERE job_id = 'IT_PROG';\nEND;",
     "ORA-01722: invalid number"},
};

TEST_F(OracleSqlWindowTest, AStatementTheServerRefusesShowsItsTextAndChangesNothing) {
    OpenWindow();
    const QString maximum = QStringLiteral("SELECT max_salary FROM hr.jobs WHERE job_id = 'IT_PROG'");
    const QStringList before = ReadAsOtherSession(maximum);
    for (const RefusedStatement& refused : refusedStatements) {
        SCOPED_TRACE(refused.text);
        ASSERT_TRUE(Run(QStringLiteral("SELECT job_id FROM jobs")));
        ASSERT_GT(grid->GetGrid()->GetRowCount(), 1);
        frame->ClearOutput();
        ASSERT_TRUE(Run(QString::fromLatin1(refused.text)));
        EXPECT_TRUE(WaitFor([this, &refused] { return Output().contains(QString::fromUtf8(refused.line)); }))
            << qPrintable(Output());
        EXPECT_FALSE(Output().contains(QLatin1String("statement processed"))) << qPrintable(Output());
        // The rows of the query before are gone.
        EXPECT_LE(grid->GetGrid()->GetRowCount(), 1);
        ASSERT_TRUE(Trigger(CommandId::Commit));
        EXPECT_TRUE(WaitFor([this] { return Output().contains(QLatin1String("committed")); }));
        EXPECT_EQ(ReadAsOtherSession(maximum), before);
    }
}

TEST_F(OracleSqlWindowTest, HrsRegionsTableAnswersWithItsRowsAndKeepsItsKey) {
    OpenWindow();
    ASSERT_TRUE(Run(QStringLiteral("SELECT region_id, region_name FROM regions ORDER BY region_id")));
    ASSERT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
    ASSERT_EQ(grid->GetGrid()->GetRowCount(), 5);
    EXPECT_EQ(grid->GetGrid()->GetItemText(1, 2), QStringLiteral("Europe"));
    EXPECT_EQ(grid->GetGrid()->GetItemText(4, 2), QStringLiteral("Middle East and Africa"));
    ASSERT_TRUE(Run(QStringLiteral("INSERT INTO regions (region_id, region_name) VALUES (1, 'Again')")));
    EXPECT_TRUE(WaitFor([this] {
        return Output().contains(QLatin1String("ORA-00001: unique constraint (HR.REG_ID_PK) violated"));
    })) << qPrintable(Output());
}

// A query that groups answers with its rows, and its result is not one to edit: the row ids the
// window would add for editing are refused by the server in such a query.
TEST_F(OracleSqlWindowTest, AQueryThatGroupsShowsItsRowsAndIsNotUpdateable) {
    OpenWindow();
    const struct {
        const char* statement;
        bool updateable;
    } cases[] = {
        {"SELECT COUNT(*) FROM employees", false},
        {"SELECT department_id, COUNT(*) FROM employees GROUP BY department_id ORDER BY department_id",
         false},
        {"SELECT region_id, region_name FROM regions ORDER BY region_id", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        const QString statement = QString::fromLatin1(c.statement);
        frame->ClearOutput();
        ASSERT_TRUE(Run(statement));
        const QStringList expected = ReadAsOtherSession(statement);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
        ASSERT_EQ(grid->GetGrid()->GetRowCount(), expected.size() + 1) << qPrintable(Output());
        EXPECT_EQ(grid->GetGrid()->GetItemText(1, 1), expected.first());
        EXPECT_EQ(editor->GetUpdateableFlag(), c.updateable ? 1 : 0);
        EXPECT_EQ(grid->GetGrid()->IsEditable(), c.updateable);
    }
}

// A number edited into a cell of a NUMBER(8,2) column is written when it has at most six digits
// before the point; a longer one is refused with the server's text, the cell shows its old
// value again, and after Commit another session reads the last value the server took.
TEST_F(OracleSqlWindowTest, AnEditedNumberTooLargeForItsColumnIsRefusedWithTheServersText) {
    OpenWindow();
    const QString salary = QStringLiteral("SELECT TO_CHAR(salary) FROM hr.employees WHERE employee_id = 100");
    ASSERT_TRUE(Run(QStringLiteral("SELECT employee_id, salary FROM employees WHERE employee_id = 100")));
    ABrowseGridCtrl* cells = grid->GetGrid();
    ASSERT_EQ(cells->GetRowCount(), 2) << qPrintable(Output());
    ASSERT_TRUE(cells->IsEditable());
    const struct {
        const char* typed;
        const char* shown;
        const char* line;
    } cases[] = {
        {"12345678.99", "24000", "ORA-01438: value larger than specified precision allowed for this column"},
        {"999999.99", "999999.99", "Field SALARY has been updated to 999999.99"},
        {"1000000", "999999.99", "ORA-01438: value larger than specified precision allowed for this column"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        frame->ClearOutput();
        const QModelIndex cell = cells->Model()->index(0, 2);
        cells->setCurrentIndex(cell);
        static_cast<QAbstractItemView*>(cells)->edit(cell);
        auto* edit = qobject_cast<QLineEdit*>(cells->indexWidget(cell));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(WaitFor([this, &c] { return Output().contains(QString::fromLatin1(c.line)); }))
            << qPrintable(Output());
        EXPECT_TRUE(
            WaitFor([this] { return !grid->IsWritingRows() && grid->GetGrid()->GetEditFlag() == 0; }));
        EXPECT_EQ(cells->GetItemText(1, 2), QString::fromLatin1(c.shown));
    }
    ASSERT_TRUE(Trigger(CommandId::Commit));
    EXPECT_TRUE(WaitFor([this] { return Output().contains(QLatin1String("committed")); }))
        << qPrintable(Output());
    EXPECT_EQ(ReadAsOtherSession(salary), QStringList{QStringLiteral("999999.99")});
}

// A text edited into a cell of a VARCHAR2(20) column longer than the column is refused with the
// server's text naming the column and both lengths; the cell and the row keep the old name.
TEST_F(OracleSqlWindowTest, AnEditedTextLongerThanItsColumnIsRefusedWithTheServersText) {
    OpenWindow();
    ASSERT_TRUE(Run(QStringLiteral("SELECT employee_id, first_name FROM employees WHERE employee_id = 100")));
    ABrowseGridCtrl* cells = grid->GetGrid();
    ASSERT_EQ(cells->GetRowCount(), 2) << qPrintable(Output());
    const QModelIndex cell = cells->Model()->index(0, 2);
    cells->setCurrentIndex(cell);
    static_cast<QAbstractItemView*>(cells)->edit(cell);
    auto* edit = qobject_cast<QLineEdit*>(cells->indexWidget(cell));
    ASSERT_NE(edit, nullptr);
    edit->setText(QString(21, u'y'));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(WaitFor([this] {
        return Output().contains(QLatin1String(
            R"(ORA-12899: value too large for column "HR"."EMPLOYEES"."FIRST_NAME" (actual: 21, maximum: 20))"));
    })) << qPrintable(Output());
    EXPECT_TRUE(WaitFor([this] { return !grid->IsWritingRows() && grid->GetGrid()->GetEditFlag() == 0; }));
    EXPECT_EQ(cells->GetItemText(1, 2), QStringLiteral("Steven"));
    ASSERT_TRUE(Trigger(CommandId::Commit));
    EXPECT_TRUE(WaitFor([this] { return Output().contains(QLatin1String("committed")); }))
        << qPrintable(Output());
    EXPECT_EQ(
        ReadAsOtherSession(QStringLiteral("SELECT first_name FROM hr.employees WHERE employee_id = 100")),
        QStringList{QStringLiteral("Steven")});
}

// Dates the select list computes show as the server's dates do: named by their expression, in
// the session's date format, which the window's own ALTER SESSION changes.
TEST_F(OracleSqlWindowTest, ComputedDatesShowInTheSessionsDateFormat) {
    const auto day = [](int fromToday, const char* format) {
        const QDate date = QDate::currentDate().addDays(fromToday);
        return QLocale(QLocale::English).toString(date, QLatin1String(format)).toUpper();
    };
    const QString query = QStringLiteral("SELECT SYSDATE, SYSDATE - 7 AS week_ago, hire_date + 1 "
                                         "FROM employees WHERE employee_id = 100");
    const struct {
        const char* setting;
        QStringList row;
    } cases[] = {
        {nullptr, {day(0, "dd-MMM-yy"), day(-7, "dd-MMM-yy"), QStringLiteral("18-JUN-03")}},
        {"ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD'",
         {day(0, "yyyy-MM-dd"), day(-7, "yyyy-MM-dd"), QStringLiteral("2003-06-18")}},
    };
    OpenWindow();
    for (const auto& c : cases) {
        if (c.setting != nullptr) {
            ASSERT_TRUE(Run(QLatin1String(c.setting)));
            ASSERT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
        }
        ASSERT_TRUE(Run(query));
        ASSERT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
        ASSERT_EQ(grid->GetGrid()->GetRowCount(), 2);
        QStringList header, row;
        for (int column = 1; column <= 3; ++column) {
            header << grid->GetGrid()->GetItemText(0, column).trimmed();
            row << grid->GetGrid()->GetItemText(1, column).trimmed();
        }
        EXPECT_EQ(header, (QStringList{"SYSDATE", "WEEK_AGO", "HIRE_DATE+1"}));
        EXPECT_EQ(row, c.row) << (c.setting ? c.setting : "the default format");
    }
    grabToPng(activeWindow(), QStringLiteral("oracle-sql-window-computed-dates"));
}

TEST_F(OracleSqlWindowTest, ABlockOfRowChangesChangesTheRowsAndCommitKeepsThem) {
    OpenWindow();
    ASSERT_TRUE(Run(QStringLiteral("BEGIN\n  UPDATE jobs SET max_salary = 12121 WHERE job_id = 'IT_PROG';\n"
                                   "  DELETE FROM regions WHERE region_id = 4;\n  NULL;\nEND;")));
    ASSERT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
    ASSERT_TRUE(Trigger(CommandId::Commit));
    ASSERT_TRUE(WaitFor([this] { return Output().contains(QLatin1String("committed")); }));
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT max_salary FROM hr.jobs WHERE job_id = 'IT_PROG'")),
              QStringList{QStringLiteral("12121")});
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT region_name FROM hr.regions ORDER BY region_id")),
              (QStringList{QStringLiteral("Europe"), QStringLiteral("Americas"), QStringLiteral("Asia")}));
}

// A table made in the window takes rows at once, its DEFAULT filling what the INSERT leaves out;
// altered, it keeps them; committed, another session reads them.
TEST_F(OracleSqlWindowTest, ATableMadeInTheWindowHoldsTheRowsPutIntoIt) {
    OpenWindow();
    const char* const statements[] = {
        "CREATE TABLE kt_notes (id NUMBER(4) PRIMARY KEY, note VARCHAR2(10) DEFAULT 'none')",
        "INSERT INTO kt_notes (id) VALUES (1)",
        "INSERT INTO kt_notes (id, note) VALUES (2, 'second')",
        "ALTER TABLE kt_notes ADD (seen NUMBER(1) DEFAULT 0)",
        "UPDATE kt_notes SET seen = 1 WHERE id = 2",
    };
    for (const char* statement : statements) {
        ASSERT_TRUE(Run(QString::fromLatin1(statement))) << statement;
        ASSERT_FALSE(Output().contains(QLatin1String("ORA-"))) << statement << qPrintable(Output());
    }
    ASSERT_TRUE(Run(QStringLiteral("SELECT id || ':' || note || ':' || seen FROM kt_notes ORDER BY id")));
    ASSERT_EQ(grid->GetGrid()->GetRowCount(), 3) << qPrintable(Output());
    EXPECT_EQ(grid->GetGrid()->GetItemText(1, 1), QStringLiteral("1:none:0"));
    EXPECT_EQ(grid->GetGrid()->GetItemText(2, 1), QStringLiteral("2:second:1"));
    ASSERT_TRUE(Trigger(CommandId::Commit));
    ASSERT_TRUE(WaitFor([this] { return Output().contains(QLatin1String("committed")); }));
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT note FROM hr.kt_notes WHERE seen = 1")),
              QStringList{QStringLiteral("second")});
}

// A check disabled in the window lets through a row it refuses, and enabled again checks the rows
// held; the primary key dropped takes its index along; a buffer pool the server does not have is
// refused: as another session sees.
TEST_F(OracleSqlWindowTest, ConstraintsDisabledEnabledAndDroppedInTheWindowHoldAsTheServerHoldsThem) {
    OpenWindow();
    const struct {
        const char* statement;
        const char* refusal; // empty: it goes through
    } steps[] = {
        {"CREATE TABLE kt_keys (id NUMBER(4) CONSTRAINT kt_keys_pk PRIMARY KEY, qty NUMBER(4) CONSTRAINT "
         "kt_keys_qty CHECK (qty > 0))",
         ""},
        {"ALTER TABLE kt_keys DISABLE CONSTRAINT kt_keys_qty", ""},
        {"INSERT INTO kt_keys (id, qty) VALUES (1, -1)", ""},
        {"ALTER TABLE kt_keys ENABLE CONSTRAINT kt_keys_qty",
         "ORA-02293: cannot validate (HR.KT_KEYS_QTY) - check constraint violated"},
        {"ALTER TABLE kt_keys DROP PRIMARY KEY", ""},
        {"ALTER TABLE kt_keys STORAGE (BUFFER_POOL LARGE)", "ORA-02143: invalid STORAGE option"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.statement);
        frame->ClearOutput();
        ASSERT_TRUE(Run(QString::fromLatin1(step.statement)));
        if (*step.refusal == 0) {
            EXPECT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
        } else {
            EXPECT_TRUE(WaitFor([this, &step] { return Output().contains(QLatin1String(step.refusal)); }))
                << qPrintable(Output());
        }
    }
    EXPECT_EQ(
        ReadAsOtherSession(QStringLiteral("SELECT constraint_name || ' ' || status FROM all_constraints "
                                          "WHERE owner = 'HR' AND table_name = 'KT_KEYS'")),
        QStringList{QStringLiteral("KT_KEYS_QTY DISABLED")});
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT COUNT(*) FROM all_indexes WHERE owner = 'HR' AND "
                                                "table_name = 'KT_KEYS'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT id || ' ' || qty FROM hr.kt_keys")),
              QStringList{QStringLiteral("1 -1")});
}

// Blocks run in the window: one the server refuses shows the server's text and changes nothing;
// one that calls a stored procedure changes its row, which Commit keeps, and shows its output.
TEST_F(OracleSqlWindowTest, ABlockShowsTheServersRefusalOrRunsTheStoredProcedureItCalls) {
    ASSERT_TRUE(CreateRetitleProcedure());
    OpenWindow();
    const QString title = QStringLiteral("SELECT job_title FROM hr.jobs WHERE job_id = 'IT_PROG'");
    const struct {
        const char* block;
        const char* line; // in the output window
    } refusedBlocks[] = {
        {"BEGIN nope; END;", "PLS-00201: identifier 'NOPE' must be declared"},
        {"BEGIN\n  kt_retitle('IT_PROG');\nEND;",
         "PLS-00306: wrong number or types of arguments in call to 'KT_RETITLE'"},
        {"DECLARE\n  old VARCHAR2(35);\nBEGIN\n  kt_retitle('IT_PROG', 'Coder', old);\n"
         "  raise_application_error(-20001, 'Stop here');\nEND;",
         "ORA-20001: Stop here"},
    };
    for (const auto& refused : refusedBlocks) {
        SCOPED_TRACE(refused.block);
        frame->ClearOutput();
        ASSERT_TRUE(Run(QString::fromLatin1(refused.block)));
        EXPECT_TRUE(WaitFor([this, &refused] { return Output().contains(QString::fromUtf8(refused.line)); }))
            << qPrintable(Output());
    }
    frame->ClearOutput();
    ASSERT_TRUE(
        Run(QStringLiteral("DECLARE\n  old VARCHAR2(35);\nBEGIN\n  kt_retitle('IT_PROG', 'Coder', old);\n"
                           "  dbms_output.put_line('was ' || old);\nEND;")));
    EXPECT_TRUE(WaitFor([this] { return Output().contains(QLatin1String("was Programmer")); }))
        << qPrintable(Output());
    ASSERT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
    EXPECT_EQ(ReadAsOtherSession(title), QStringList{QStringLiteral("Programmer")}) << "not committed yet";
    ASSERT_TRUE(Trigger(CommandId::Commit));
    ASSERT_TRUE(WaitFor([this] { return Output().contains(QLatin1String("committed")); }));
    EXPECT_EQ(ReadAsOtherSession(title), QStringList{QStringLiteral("Coder")});
}

// What a statement run after an UPDATE leaves in the window's session, as closing the window
// tells: Oracle commits before DDL, and not before a session's own settings.
struct AfterUpdate {
    const char* statement;
    bool holdsChanges;
};

constexpr AfterUpdate afterUpdate[] = {
    {"CREATE TABLE after_update (x NUMBER)", false},
    {"GRANT SELECT ON jobs TO oe", false},
    {"ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD'", true},
    {"SELECT job_id FROM jobs", true},
};

TEST_F(OracleSqlWindowTest, ClosingTheWindowAsksAboutChangesOnlyWhileTheServerStillHoldsThem) {
    OpenWindow();
    const QString maximum = QStringLiteral("SELECT max_salary FROM hr.jobs WHERE job_id = 'IT_PROG'");
    for (const AfterUpdate& next : afterUpdate) {
        SCOPED_TRACE(next.statement);
        if (editor == nullptr) {
            bar->SelectAndMakeCurrent(root->GetEntry());
            ASSERT_TRUE(Trigger(CommandId::SqlWindow));
            editor = activeEditor();
            grid = loggedOnGrid(editor);
            ASSERT_NE(grid, nullptr);
        }
        const QStringList before = ReadAsOtherSession(maximum);
        ASSERT_TRUE(
            Run(QStringLiteral("UPDATE jobs SET max_salary = max_salary + 1 WHERE job_id = 'IT_PROG'")));
        ASSERT_TRUE(Run(QString::fromLatin1(next.statement)));
        ASSERT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
        editor->GetDocument()->SetModifiedFlag(false);
        boxes->clear();
        // Asked, the user rolls the changes back.
        boxes->answer(MessageBox::IdNo);
        const int open = windowCount();
        activeWindow()->close();
        ASSERT_TRUE(WaitFor([this, open] { return windowCount() == open - 1; }))
            << qPrintable(boxes->texts().join(u'|'));
        editor = nullptr;
        EXPECT_EQ(boxes->count(), next.holdsChanges ? 1 : 0) << qPrintable(boxes->texts().join(u'|'));
        // What the server kept: the update when the statement committed it.
        EXPECT_EQ(ReadAsOtherSession(maximum) == before, next.holdsChanges);
        frame->ClearOutput();
    }
}

// How the package's body is dropped: Drop object on it in its folder, or a statement run in an
// SQL window of the login followed by Refresh on the package.
struct BodyDrop {
    const char* name;
    bool fromSqlWindow;
};

void PrintTo(const BodyDrop& drop, std::ostream* out) {
    *out << drop.name;
}

class PackageBodyDroppedTest : public OracleSqlWindowFixture, public ::testing::WithParamInterface<BodyDrop> {
protected:
    QStringList Labels(const ATreeElement* node) const {
        QStringList labels;
        for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
            labels << node->GetEntry()->child(i)->text(0);
        }
        return labels;
    }
    // The labels of the node's children once it has been expanded.
    QStringList Expanded(ATreeElement* node) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->OnExpanding();
        EXPECT_TRUE(WaitFor([node] { return Idle(node); }));
        return Labels(node);
    }
    // Refresh on the node as the main frame gives it, once its listing has ended.
    void Refresh(ATreeElement* node) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        ASSERT_TRUE(Trigger(CommandId::Refresh));
        ASSERT_TRUE(WaitFor([node] { return Idle(node); }));
    }
};

// The body gone from the server, the schema's "Package Bodies" folder no longer lists it, and the
// package still lists its members and its "Body" folder, which now depends on nothing.
TEST_P(PackageBodyDroppedTest, ThePackageKeepsItsBodyFolderWithNothingToDependOn) {
    const BodyDrop& drop = GetParam();
    root = Unit("KORVANE_T", "korvane", {});
    ASSERT_NE(root, nullptr);
    ATreeElement* package = Below(root, {"Schemas", "KORVANE_T", "Packages", "KT_PKG"});
    ASSERT_NE(package, nullptr);
    ATreeElement* bodies = Below(root, {"Schemas", "KORVANE_T", "Package Bodies"});
    ASSERT_NE(bodies, nullptr);
    ASSERT_TRUE(Expanded(bodies).contains(u"KT_PKG")) << qPrintable(Labels(bodies).join(u'|'));
    // While the body is there its folder lists what the body depends on.
    ATreeElement* dependsOn = Below(package, {"Body", "Dependent On"});
    ASSERT_NE(dependsOn, nullptr);
    ASSERT_EQ(Expanded(dependsOn), QStringList{"KORVANE_T.KT_PKG"});
    const QString objects = QStringLiteral(
        "SELECT object_type FROM sys.dba_objects WHERE owner = 'KORVANE_T' AND object_name = 'KT_PKG' "
        "ORDER BY object_type");
    ASSERT_EQ(ReadAsOtherSession(objects), QStringList({"PACKAGE", "PACKAGE BODY"}));
    if (drop.fromSqlWindow) {
        bar->SelectAndMakeCurrent(root->GetEntry());
        ASSERT_TRUE(Trigger(CommandId::SqlWindow));
        editor = activeEditor();
        ASSERT_NE(editor, nullptr);
        grid = loggedOnGrid(editor);
        ASSERT_NE(grid, nullptr);
        editor->setFocus();
        ASSERT_TRUE(Run(QStringLiteral("DROP PACKAGE BODY kt_pkg")));
        ASSERT_TRUE(WaitFor([&objects] { return ReadAsOtherSession(objects) == QStringList{"PACKAGE"}; }))
            << qPrintable(Output());
        Refresh(bodies);
    } else {
        ATreeElement* body = Below(bodies, {"KT_PKG"});
        ASSERT_NE(body, nullptr);
        ASSERT_NO_FATAL_FAILURE(Drop(body, QStringLiteral("Package body KORVANE_T.KT_PKG has been droped")));
        EXPECT_EQ(ReadAsOtherSession(objects), QStringList{"PACKAGE"});
    }
    EXPECT_TRUE(WaitFor([this, bodies] { return Idle(bodies) && !Labels(bodies).contains(u"KT_PKG"); }))
        << qPrintable(Labels(bodies).join(u'|'));
    const QStringList members{"EVENT_COUNT", "LOG_EVENT - 1", "LOG_EVENT - 2", "RESET_LOG", "Body"};
    // Right after the drop, and once the package has listed again.
    for (const bool listedAgain : {false, true}) {
        SCOPED_TRACE(listedAgain ? "listed again" : "after the drop");
        if (listedAgain) {
            Refresh(package);
        }
        EXPECT_EQ(Labels(package).mid(0, members.size()), members) << qPrintable(Labels(package).join(u'|'));
        EXPECT_EQ(Labels(package).size(), members.size() + 3) << qPrintable(Labels(package).join(u'|'));
    }
    dependsOn = Below(package, {"Body", "Dependent On"});
    ASSERT_NE(dependsOn, nullptr);
    EXPECT_EQ(Expanded(dependsOn), QStringList()) << qPrintable(dependsOn->GetEntry()->text(0));
    grabToPng(frame, QStringLiteral("package-body-dropped-%1").arg(QLatin1StringView(drop.name)));
}

INSTANTIATE_TEST_SUITE_P(Drops, PackageBodyDroppedTest,
                         ::testing::Values(BodyDrop{"FromItsFolder", false},
                                           BodyDrop{"FromAnSqlWindow", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
