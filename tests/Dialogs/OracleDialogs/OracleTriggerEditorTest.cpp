#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Editor/CSampleDoc.h"
#include "Editor/TextViewArea.h"
#include "Frames/AChildStoredUnitFrame.h"
#include "Frames/AViewContainer.h"
#include "OracleFormFixture.h"
#include "Shell/FormOpener.h"
#include "platform/CommandIds.h"
#include "support/FrameCompileErrors.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;
using Form = AOracleTriggerDlg;

namespace {

// A trigger in the dictionary with its UPDATE OF columns; a NULL text is written NULL.
struct TriggerRow {
    std::string owner = "HR";
    std::string name;
    std::string type = "BEFORE EACH ROW";
    std::string event = "INSERT";
    std::string table = "EMPLOYEES";
    std::string base = "TABLE";
    std::string referencing = "'REFERENCING NEW AS NEW OLD AS OLD'";
    std::string when = "NULL";
    std::string body = "'BEGIN\n  NULL;\nEND;'";
    std::vector<std::string> updateOf;
    std::string status = "ENABLED";
};

void AddTrigger(const TriggerRow& t) {
    std::vector<std::string> rows = {
        "INSERT INTO sys.dba_objects (owner, object_name, object_type, status, created, last_ddl_time) "
        "VALUES ('" +
            t.owner + "', '" + t.name +
            "', 'TRIGGER', 'VALID', '2026-03-04 15:06:07', '2026-05-06 07:08:09')",
        "INSERT INTO sys.dba_triggers (owner, trigger_name, trigger_type, triggering_event, table_owner, "
        "base_object_type, table_name, referencing_names, when_clause, status, description, action_type, "
        "trigger_body) VALUES ('" +
            t.owner + "', '" + t.name + "', '" + t.type + "', '" + t.event + "', 'HR', '" + t.base + "', '" +
            t.table + "', " + t.referencing + ", " + t.when + ", '" + t.status + "', 'not read', 'PL/SQL', " +
            t.body + ")",
    };
    for (const std::string& column : t.updateOf) {
        rows.push_back(
            "INSERT INTO sys.dba_trigger_cols (trigger_owner, trigger_name, table_owner, table_name, "
            "column_name, column_list, column_usage) VALUES ('" +
            t.owner + "', '" + t.name + "', 'HR', '" + t.table + "', '" + column + "', 'YES', 'NONE')");
    }
    for (const std::string& row : rows) {
        std::string error;
        ASSERT_TRUE(FakeOracle::dictionaryStatement(row, &error)) << error << "\n" << row;
    }
}

class OracleTriggerEditorTest : public OracleFormTest {
protected:
    void SetUp() override {
        OracleFormTest::SetUp();
        errors = std::make_unique<FrameCompileErrors>(*main);
    }
    void TearDown() override {
        errors.reset();
        OracleFormTest::TearDown();
    }

    // The editor as the tree opens it: the node hands itself over to the document first.
    AOracleTriggerChildFrame* Open(ScriptedNode* node, bool alter) {
        state.SetModifyObject(alter);
        state.SetElementOfView(node, 0);
        EXPECT_TRUE(FormOpener::OpenBuilt(main->GetMdiArea(), [] {
            auto* frame = new AOracleTriggerChildFrame;
            return std::pair<AChildFrm*, AFormView*>(frame, frame->GetForm());
        }));
        auto* frame = qobject_cast<AOracleTriggerChildFrame*>(main->GetMdiArea()->activeSubWindow());
        EXPECT_NE(frame, nullptr);
        QApplication::processEvents();
        if (frame != nullptr) {
            UntilLoaded(frame->GetForm());
        }
        return frame;
    }

    AOracleTriggerChildFrame* OpenNew() { return Open(Select(QStringLiteral("Triggers"), 131), false); }

    void Pick(Form* form, int box, const QString& text) {
        auto* combo = qobject_cast<QComboBox*>(form->GetDlgItem(box));
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << qPrintable(text);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        UntilLoaded(form);
    }

    static void Click(Form* form, int control) {
        QTest::mouseClick(form->GetDlgItem(control), Qt::LeftButton);
    }

    static void Type(Form* form, int control, const QString& text) {
        QWidget* widget = form->GetDlgItem(control);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            widget = combo->lineEdit();
        }
        QTest::keyClicks(widget, text);
    }

    // The columns selected in the left list, then moved right with ">".
    static void ChooseColumns(Form* form, const QStringList& columns) {
        auto* left = qobject_cast<QListWidget*>(form->GetDlgItem(Form::TableColumns));
        ASSERT_NE(left, nullptr);
        for (int row = 0; row < left->count(); ++row) {
            left->item(row)->setSelected(columns.contains(left->item(row)->text()));
        }
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            if (button->text() == QLatin1String(">")) {
                button->click();
            }
        }
    }

    // As a user pastes it over the whole body.
    static void SetBody(AOracleTriggerChildFrame* frame, const QString& text) {
        frame->GetBody()->setFocus();
        frame->GetBody()->SelectAll();
        frame->GetBody()->PasteGenerated(text);
    }
    static QString Body(AOracleTriggerView* view) {
        const int last = view->GetTheLineCount() - 1;
        return view->GetTheText(QPoint(0, 0), QPoint(view->GetTheLineLength(last), last));
    }

    QString LastLine() const { return OutputLines().value(OutputLines().size() - 1); }

    // The output lines that reopen a trigger at an error.
    std::vector<OutputLineFields> ErrorLines() const {
        std::vector<OutputLineFields> lines;
        const class OutputLines& all = main->GetOutputBar()->GetLines();
        for (int number = all.FirstNumber; number < all.FirstNumber + all.GetCount(); ++number) {
            if (const OutputLineFields fields = all.FieldsOf(number); fields.type == QLatin1String("130")) {
                lines.push_back(fields);
            }
        }
        return lines;
    }

    std::unique_ptr<FrameCompileErrors> errors;
};

TEST_F(OracleTriggerEditorTest, ANewTriggerIsCreatedFromTheFormAndItsCompileErrorsBecomeOutputLines) {
    AOracleTriggerChildFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    EXPECT_EQ(form->IsAlterMode(), 0);
    for (int control : {Form::Before, Form::Insert, Form::EachRow}) {
        EXPECT_EQ(form->GetCheck(control), 1) << control;
    }
    EXPECT_FALSE(form->GetDlgItem(Form::Insert)->isEnabled()) << "no events before a table is chosen";
    EXPECT_FALSE(form->GetDlgItem(Form::Schema)->isEnabled());
    EXPECT_TRUE(form->GetEntries(Form::Table).contains(QStringLiteral("EMPLOYEES")));
    EXPECT_TRUE(form->GetEntries(Form::Table).contains(QStringLiteral("EMP_DETAILS_VIEW")));
    EXPECT_TRUE(form->GetEntries(Form::Trigger).contains(QStringLiteral("UPDATE_JOB_HISTORY")));
    EXPECT_TRUE(Body(frame->GetBody()).contains(QStringLiteral("NULL;"))) << "the template";

    Pick(form, Form::Table, QStringLiteral("EMPLOYEES"));
    EXPECT_TRUE(form->GetDlgItem(Form::Insert)->isEnabled());
    EXPECT_TRUE(form->GetEntries(Form::TableColumns).contains(QStringLiteral("SALARY")));
    QStringList tableTriggers = form->GetEntries(Form::Trigger);
    tableTriggers.sort();
    EXPECT_EQ(tableTriggers,
              QStringList({QStringLiteral("SECURE_EMPLOYEES"), QStringLiteral("UPDATE_JOB_HISTORY")}));
    Click(form, Form::After);
    Click(form, Form::Update);
    Click(form, Form::Delete);
    ChooseColumns(form, {QStringLiteral("SALARY"), QStringLiteral("JOB_ID")});
    Type(form, Form::NewAs, QStringLiteral("n"));
    Type(form, Form::OldAs, QStringLiteral("o"));
    form->SetControlText(Form::When, QStringLiteral("N.SALARY > 0"));
    Type(form, Form::Trigger, QStringLiteral("emp_aud"));
    EXPECT_EQ(form->GetControlText(Form::NewAs), QStringLiteral("N"));
    EXPECT_EQ(form->GetControlText(Form::Trigger), QStringLiteral("EMP_AUD"));
    grabToPng(frame, QStringLiteral("oracle-trigger-create"));

    // A body without its semicolon: the server keeps the trigger, invalid, with one error of
    // several lines.
    SetBody(frame, QStringLiteral("BEGIN\n   NULL\nEND;"));
    form->OnSaveobjects();
    UntilSaved(form);
    QApplication::processEvents();
    ASSERT_EQ(Ddl().size(), 1u);
    EXPECT_EQ(
        Ddl().front(),
        "CREATE TRIGGER HR.EMP_AUD AFTER INSERT OR DELETE OR UPDATE OF JOB_ID, SALARY ON "
        "HR.EMPLOYEES REFERENCING OLD AS O NEW AS N FOR EACH ROW WHEN (N.SALARY > 0) BEGIN\n   NULL\nEND; ");
    const std::vector<OutputLineFields> lines = ErrorLines();
    ASSERT_EQ(lines.size(), 4u) << qPrintable(OutputLines().join('\n'));
    for (const OutputLineFields& line : lines) {
        EXPECT_EQ(line.line, QStringLiteral("3"));
        EXPECT_EQ(line.position, QStringLiteral("1"));
        EXPECT_EQ(line.owner, QStringLiteral("HR"));
        EXPECT_EQ(line.name, QStringLiteral("EMP_AUD"));
        EXPECT_TRUE(line.CanOpen());
    }
    const QStringList listed = OutputLines().mid(OutputLines().size() - 4);
    const char* pieces[] = {"PLS-00103: Encountered the symbol \"END\" when expecting one of the following:",
                            "", "   ;", "The symbol \";\" was inserted before \"END\" to continue."};
    for (int line = 0; line < 4; ++line) {
        EXPECT_TRUE(
            listed.value(line).endsWith(QStringLiteral("Line 3 Pos 1 : ") + QLatin1String(pieces[line])))
            << qPrintable(listed.value(line));
    }
    EXPECT_EQ(form->IsAlterMode(), 1);
    EXPECT_FALSE(form->GetDlgItem(Form::Trigger)->isEnabled());
    EXPECT_TRUE(form->GetControlText(Form::Created).contains(QStringLiteral("2026"))) << "the creation time";
    EXPECT_EQ(tree->log, QStringList({QStringLiteral("RefreshNode Triggers waiting")}));
    EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("Trigger : [HR.EMP_AUD]")))
        << qPrintable(frame->windowTitle());

    // Mended, it compiles clean: the success line of a re-created trigger.
    SetBody(frame, QStringLiteral("BEGIN\n   NULL;\nEND;"));
    form->OnSaveobjects();
    UntilSaved(form);
    EXPECT_THAT(Ddl().back(), testing::StartsWith("CREATE OR REPLACE TRIGGER HR.EMP_AUD AFTER "));
    EXPECT_EQ(LastLine(), QStringLiteral("Trigger HR.EMP_AUD has been altered."));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// The compile errors a save lists are read on the connection's worker: while the server holds
// that read the window beats on, the form takes no input and nothing is listed yet; once it
// answers the save goes on with the form's reload.
TEST_F(OracleTriggerEditorTest, TheCompileErrorsOfASaveAreReadWhileTheWindowAnswers) {
    AOracleTriggerChildFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    Pick(form, Form::Table, QStringLiteral("EMPLOYEES"));
    Type(form, Form::Trigger, QStringLiteral("emp_held"));
    SetBody(frame, QStringLiteral("BEGIN\n   NULL\nEND;"));
    // Described with the view's columns; once released, the dictionary answers it.
    FakeOracle::everySession()
        .onPattern("FROM SYS\\.ALL_ERRORS")
        .columns({{"OWNER"}, {"NAME"}, {"TYPE"}, {"SEQUENCE"}, {"LINE"}, {"POSITION"}, {"TEXT"}})
        .holdUntilReleased();
    form->OnSaveobjects();
    ASSERT_TRUE(WaitFor([] { return Ddl().size() == 1; })) << "the trigger was created";
    const Heartbeat heartbeat;
    ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_FALSE(form->isEnabled()) << "the form takes no input while the errors are read";
    EXPECT_TRUE(ErrorLines().empty()) << qPrintable(OutputLines().join('\n'));

    FakeOracle::releaseHeld();
    UntilSaved(form);
    UntilLoaded(form);
    // The lines themselves are what the save above checks.
    EXPECT_EQ(form->IsAlterMode(), 1) << "the reload followed the read";
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleTriggerEditorTest, PickingAnExistingTriggerLoadsItsHeaderAndBody) {
    AddTrigger({.name = "EMP_BI",
                .event = "INSERT OR UPDATE",
                .when = "'new.salary > 0'",
                .body = "'BEGIN\n  :new.salary := 1;\nEND;'",
                .updateOf = {"SALARY"}});
    AOracleTriggerChildFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    Pick(form, Form::Trigger, QStringLiteral("EMP_BI"));
    ASSERT_EQ(form->IsAlterMode(), 1);
    EXPECT_EQ(form->GetControlText(Form::When), QStringLiteral("new.salary > 0"));
    EXPECT_EQ(form->GetControlText(Form::Table), QStringLiteral("EMPLOYEES"));
    EXPECT_EQ(form->GetEntries(Form::UpdateColumns), QStringList({QStringLiteral("SALARY")}));
    EXPECT_FALSE(form->GetEntries(Form::TableColumns).contains(QStringLiteral("SALARY")));
    EXPECT_EQ(form->GetControlText(Form::NewAs), QStringLiteral("NEW"));
    EXPECT_EQ(form->GetCheck(Form::Update), 1);
    EXPECT_EQ(Body(frame->GetBody()), QStringLiteral("BEGIN\r\n  :new.salary := 1;\r\nEND;"));
    EXPECT_FALSE(frame->GetBody()->IsTextModified());
    EXPECT_EQ(boxes.count(), 0);
    // The form laid out as it shows, once the layout requests of its filling are handled.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    grabToPng(frame, QStringLiteral("oracle-trigger-picked"));

    form->OnSaveobjects();
    UntilSaved(form);
    EXPECT_THAT(Ddl(), ElementsAre("CREATE OR REPLACE TRIGGER HR.EMP_BI BEFORE INSERT OR UPDATE OF SALARY ON "
                                   "HR.EMPLOYEES REFERENCING OLD AS OLD NEW AS NEW FOR EACH ROW WHEN "
                                   "(new.salary > 0) BEGIN\n  :new.salary := 1;\nEND; "));
    EXPECT_EQ(LastLine(), QStringLiteral("Trigger HR.EMP_BI has been altered."));
}

// The load reads the dictionary in one turn: a read the server refuses says why once, in the
// output window, and leaves its own control empty while the others show what theirs read.
TEST_F(OracleTriggerEditorTest, ALoadReadTheServerRefusesSaysWhyAndTheOtherReadsStillShow) {
    AddTrigger({.name = "EMP_BU", .event = "UPDATE", .updateOf = {"SALARY"}});
    FakeOracle::everySession()
        .onPattern("^SELECT column_name FROM   sys.all_tab_columns ")
        .error(942, "ORA-00942: table or view does not exist");
    AOracleTriggerChildFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    Pick(form, Form::Trigger, QStringLiteral("EMP_BU"));
    ASSERT_EQ(form->IsAlterMode(), 1);
    EXPECT_EQ(OutputLines().filter(QStringLiteral("ORA-00942")),
              QStringList{QStringLiteral("ORA-00942: table or view does not exist")});
    EXPECT_TRUE(form->GetEntries(Form::TableColumns).isEmpty());
    EXPECT_EQ(form->GetEntries(Form::UpdateColumns), QStringList{QStringLiteral("SALARY")});
    EXPECT_EQ(form->GetControlText(Form::Created), QStringLiteral("03-04-2026 03:06:07"));
    EXPECT_EQ(form->GetControlText(Form::Schema), QStringLiteral("HR"));
    EXPECT_TRUE(form->GetEntries(Form::Trigger).contains(QStringLiteral("EMP_BU")));
    EXPECT_EQ(form->GetCheck(Form::Update), 1);
    EXPECT_TRUE(form->isEnabled()) << "the form is given back after its load";
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// A new trigger is created, never put over one of the same name: the server's refusal is shown and
// the form keeps what was typed. A loaded disabled trigger is saved disabled.
TEST_F(OracleTriggerEditorTest, ANewTriggerReplacesNoneAndALoadedOneKeepsItsState) {
    FakeOracle::everySession()
        .onPattern("^CREATE TRIGGER HR.SECURE_EMPLOYEES ")
        .error(955, "ORA-00955: name is already used by an existing object");
    AOracleTriggerChildFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    Pick(form, Form::Table, QStringLiteral("EMPLOYEES"));
    Type(form, Form::Trigger, QStringLiteral("secure_employees"));
    const QString body = Body(frame->GetBody());
    form->OnSaveobjects();
    UntilSaved(form);
    ASSERT_EQ(Ddl().size(), 1u);
    EXPECT_THAT(Ddl().front(), testing::StartsWith("CREATE TRIGGER HR.SECURE_EMPLOYEES BEFORE INSERT ON "));
    EXPECT_EQ(LastLine(), QStringLiteral("Trigger HR.SECURE_EMPLOYEES could not be created  : 955 - "
                                         "ORA-00955: name is already used by an existing object"));
    EXPECT_EQ(form->IsAlterMode(), 0);
    EXPECT_EQ(form->GetControlText(Form::Trigger), QStringLiteral("SECURE_EMPLOYEES"));
    EXPECT_EQ(Body(frame->GetBody()), body);

    AddTrigger({.name = "EMP_OFF", .event = "UPDATE", .when = "'new.salary > 0'", .status = "DISABLED"});
    AOracleTriggerChildFrame* loaded = OpenNew();
    ASSERT_NE(loaded, nullptr);
    Pick(loaded->GetForm(), Form::Trigger, QStringLiteral("EMP_OFF"));
    ASSERT_EQ(loaded->GetForm()->IsAlterMode(), 1);
    loaded->GetForm()->OnSaveobjects();
    UntilSaved(loaded->GetForm());
    EXPECT_EQ(Ddl().back(),
              "CREATE OR REPLACE TRIGGER HR.EMP_OFF BEFORE UPDATE ON HR.EMPLOYEES REFERENCING OLD "
              "AS OLD NEW AS NEW FOR EACH ROW DISABLE WHEN (new.salary > 0) BEGIN\n  NULL;\nEND; ");
    EXPECT_EQ(LastLine(), QStringLiteral("Trigger HR.EMP_OFF has been altered."));
}

TEST_F(OracleTriggerEditorTest, EditsInTheBodyAreKeptWhenTheUserSaysNoToThePick) {
    AddTrigger({.name = "EMP_BI"});
    AOracleTriggerChildFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    frame->GetBody()->setFocus();
    QTest::keyClicks(frame->GetBody()->GetArea(), QStringLiteral("x"));
    ASSERT_TRUE(frame->GetBody()->IsTextModified());
    const QString edited = Body(frame->GetBody());
    boxes.answer(MessageBox::IdNo);
    Pick(form, Form::Trigger, QStringLiteral("EMP_BI"));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(form->IsAlterMode(), 0);
    EXPECT_EQ(Body(frame->GetBody()), edited);
}

TEST_F(OracleTriggerEditorTest, InsteadOfLeavesOutWhatOracleRefusesForIt) {
    AOracleTriggerChildFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    Pick(form, Form::Table, QStringLiteral("EMP_DETAILS_VIEW"));
    Click(form, Form::Update);
    EXPECT_TRUE(form->GetDlgItem(Form::TableColumns)->isEnabled());
    Click(form, Form::Statement);
    EXPECT_FALSE(form->GetDlgItem(Form::When)->isEnabled()) << "no WHEN on a statement trigger";
    EXPECT_FALSE(form->GetDlgItem(Form::NewAs)->isEnabled());
    Click(form, Form::InsteadOf);
    EXPECT_EQ(form->GetCheck(Form::EachRow), 1) << "INSTEAD OF fires for each row";
    for (int control : {Form::When, Form::TableColumns, Form::UpdateColumns, Form::Statement}) {
        EXPECT_FALSE(form->GetDlgItem(control)->isEnabled()) << control;
    }
    EXPECT_TRUE(form->GetDlgItem(Form::NewAs)->isEnabled());
    Type(form, Form::Trigger, QStringLiteral("Emp View IO"));
    form->SetControlText(Form::When, QStringLiteral("1 = 1"));
    form->OnSaveobjects();
    UntilSaved(form);
    EXPECT_THAT(Ddl(), ElementsAre(testing::StartsWith(
                           "CREATE TRIGGER HR.\"EMP VIEW IO\" INSTEAD OF "
                           "INSERT OR UPDATE ON HR.EMP_DETAILS_VIEW  FOR EACH ROW  BEGIN")));
}

TEST_F(OracleTriggerEditorTest, ABodyLongerThanTheEditorReadsIsShownCutAndNotSaved) {
    AddTrigger({.name = "EMP_LONG", .body = "'BEGIN NULL; -- ' || hex(zeroblob(600000)) || ' END;'"});
    AOracleTriggerChildFrame* frame = OpenNew();
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    Pick(form, Form::Trigger, QStringLiteral("EMP_LONG"));
    EXPECT_TRUE(frame->GetBody()->IsTextCut());
    const QString cut =
        QStringLiteral("The text is longer than the editor reads; it is shown cut and cannot be saved.");
    EXPECT_EQ(LastLine(), cut);
    form->OnSaveobjects();
    UntilSaved(form);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), cut);
}

class OracleTriggerBodyAloneTest : public OracleTriggerEditorTest {
protected:
    // The body window as a compile error of the trigger opens it.
    AOracleTriggerView* OpenAlone(const QString& owner, const QString& name) {
        Select(QStringLiteral("Triggers"), 131);
        state.SetSchemaIntoBox(owner);
        state.SetIntoBox(name);
        auto* frame = new AChildStoredUnitFrame;
        auto* document = new CSampleDoc(frame);
        auto* view = new AOracleTriggerView(document);
        EXPECT_TRUE(frame->OnCreateClient(view));
        document->OnNewDocument();
        frame->SetDocument(document);
        main->GetMdiArea()->addSubWindow(frame);
        frame->show();
        QApplication::processEvents();
        view->LoadStoredBody();
        UntilLoaded(view);
        return view;
    }
};

TEST_F(OracleTriggerBodyAloneTest, TheBodyAloneIsSavedWithTheHeaderTheDictionaryDescribes) {
    // HR may create triggers in other schemas.
    Dictionary(
        {"INSERT INTO sys.dba_sys_privs (grantee, privilege) VALUES ('HR', 'CREATE ANY TRIGGER')",
         "INSERT INTO sys.korvane_session_privs (username, privilege) VALUES ('HR', 'CREATE ANY TRIGGER')"});
    AddTrigger({.owner = "OE",
                .name = "EMP_BU",
                .event = "UPDATE",
                .referencing = "NULL",
                .when = "'new.salary > 0'",
                .updateOf = {"SALARY"}});
    AOracleTriggerView* view = OpenAlone(QStringLiteral("OE"), QStringLiteral("EMP_BU"));
    EXPECT_EQ(Body(view), QStringLiteral("BEGIN\r\n  NULL;\r\nEND;"));
    view->OnCommand(CommandId::SaveObject);
    UntilSaved(view);
    EXPECT_THAT(Ddl(),
                ElementsAre("CREATE OR REPLACE TRIGGER OE.EMP_BU BEFORE UPDATE OF SALARY ON HR.EMPLOYEES  "
                            "FOR EACH ROW WHEN (new.salary > 0) BEGIN\n  NULL;\nEND; "));
    EXPECT_EQ(LastLine(), QStringLiteral("Trigger OE.EMP_BU has been altered."));
    EXPECT_TRUE(view->OnCommand(CommandId::ExecuteStatement)) << "browse does nothing here";
    EXPECT_EQ(Ddl().size(), 1u);
}

TEST_F(OracleTriggerBodyAloneTest, TheBodyOfADisabledTriggerIsSavedDisabled) {
    AddTrigger({.name = "EMP_OFF", .referencing = "NULL", .status = "DISABLED"});
    AOracleTriggerView* view = OpenAlone(QStringLiteral("HR"), QStringLiteral("EMP_OFF"));
    EXPECT_EQ(AChildFrm::FrameOf(view)->windowTitle(),
              QStringLiteral("Trigger : [HR.EMP_OFF] / Oracle Database ORCL - HR"));
    EXPECT_EQ(view->GetContainer()->GetShortTitle(), QStringLiteral("HR.EMP_OFF"));
    view->OnCommand(CommandId::SaveObject);
    UntilSaved(view);
    EXPECT_THAT(Ddl(),
                ElementsAre("CREATE OR REPLACE TRIGGER HR.EMP_OFF BEFORE INSERT ON HR.EMPLOYEES  FOR EACH "
                            "ROW DISABLE  BEGIN\n  NULL;\nEND; "));
    EXPECT_EQ(LastLine(), QStringLiteral("Trigger HR.EMP_OFF has been altered."));
}

TEST_F(OracleTriggerBodyAloneTest, ATriggerTheStatementCannotGiveAgainIsNotSaved) {
    AddTrigger({.name = "EMP_CMP", .type = "COMPOUND"});
    AOracleTriggerView* view = OpenAlone(QStringLiteral("HR"), QStringLiteral("EMP_CMP"));
    view->OnCommand(CommandId::SaveObject);
    UntilLoaded(view);
    EXPECT_EQ(LastLine(), QStringLiteral("This trigger cannot be saved here; open it from the tree."));
    AOracleTriggerView* gone = OpenAlone(QStringLiteral("HR"), QStringLiteral("GONE"));
    EXPECT_EQ(LastLine(), QStringLiteral("Trigger HR.GONE was not found."));
    gone->OnCommand(CommandId::SaveObject);
    UntilLoaded(gone);
    EXPECT_TRUE(Ddl().empty());
}

} // namespace
