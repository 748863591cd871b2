#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgView.h"
#include "Editor/TextViewArea.h"
#include "OracleFormFixture.h"
#include "Shell/FormOpener.h"
#include "platform/CommandIds.h"
#include "support/Screens.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;
using Form = AOracleViewDlg;

namespace {

void AddView(const std::string& name, const std::string& text) {
    for (const std::string& row :
         {"INSERT INTO sys.dba_objects (owner, object_name, object_type, status) VALUES ('HR', '" + name +
              "', 'VIEW', 'VALID')",
          "INSERT INTO sys.dba_views (owner, view_name, text_length, text) VALUES ('HR', '" + name +
              "', 10, " + text + ")"}) {
        std::string error;
        ASSERT_TRUE(FakeOracle::dictionaryStatement(row, &error)) << error << "\n" << row;
    }
}

class OracleViewEditorTest : public OracleFormTest {
protected:
    // The editor as the views folder opens it, or as a view opens it with its query handed over.
    AOracleViewDlgFrame* Open(bool alter, const QString& view = {}, const QString& query = {}) {
        ScriptedNode* node = alter ? Select(view, 135, view) : Select(QStringLiteral("Views"), 136);
        state.SetModifyObject(alter);
        state.SetElementOfView(node, 0);
        state.SetSqlStatementForBrowsing(query);
        EXPECT_TRUE(FormOpener::OpenBuilt(main->GetMdiArea(), [] {
            auto* frame = new AOracleViewDlgFrame;
            return std::pair<AChildFrm*, AFormView*>(frame, frame->GetForm());
        }));
        auto* frame = qobject_cast<AOracleViewDlgFrame*>(main->GetMdiArea()->activeSubWindow());
        EXPECT_NE(frame, nullptr);
        QApplication::processEvents();
        if (frame != nullptr) {
            UntilLoaded(frame->GetForm());
        }
        return frame;
    }

    static void TypeQuery(AOracleViewDlgFrame* frame, const QStringList& lines) {
        frame->GetQuery()->setFocus();
        for (int line = 0; line < lines.size(); ++line) {
            if (line > 0) {
                QTest::keyClick(frame->GetQuery()->GetArea(), Qt::Key_Return);
            }
            QTest::keyClicks(frame->GetQuery()->GetArea(), lines[line]);
        }
    }

    static void Save(AOracleViewDlgFrame* frame) {
        frame->GetQuery()->OnCommand(CommandId::SaveObject);
        UntilSaved(frame->GetForm());
    }

    QString LastLine() const { return OutputLines().value(OutputLines().size() - 1); }
};

TEST_F(OracleViewEditorTest, ANewViewIsCreatedFromATwoLineQueryAndTheFormThenReplacesIt) {
    AOracleViewDlgFrame* frame = Open(false);
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    EXPECT_EQ(form->GetControlText(Form::Schema), QStringLiteral("HR"));
    EXPECT_FALSE(form->GetDlgItem(Form::Schema)->isEnabled());
    EXPECT_TRUE(form->GetDlgItem(Form::View)->isEnabled());
    EXPECT_TRUE(form->GetEntries(Form::View).contains(QStringLiteral("EMP_DETAILS_VIEW")));
    EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("View : [HR.]")))
        << qPrintable(frame->windowTitle());

    QTest::keyClicks(qobject_cast<QComboBox*>(form->GetDlgItem(Form::View))->lineEdit(),
                     QStringLiteral("emp_v"));
    TypeQuery(frame, {QStringLiteral("SELECT *"), QStringLiteral("FROM HR.EMPLOYEES;")});
    grabToPng(frame, QStringLiteral("oracle-view-create"));
    Save(frame);
    EXPECT_THAT(Ddl(), ElementsAre("CREATE VIEW HR.EMP_V AS SELECT *\nFROM HR.EMPLOYEES"));
    EXPECT_EQ(LastLine(), QStringLiteral("View HR.EMP_V has been created."));
    EXPECT_EQ(form->IsAlterMode(), 1);
    EXPECT_FALSE(form->GetDlgItem(Form::View)->isEnabled());
    EXPECT_EQ(tree->log, QStringList({QStringLiteral("RefreshNode Views waiting")}));
    EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("View : [HR.EMP_V]")))
        << qPrintable(frame->windowTitle());

    // Saved again unchanged: nothing is sent. Changed: the view is replaced.
    Save(frame);
    EXPECT_EQ(Ddl().size(), 1u);
    EXPECT_EQ(LastLine(), QStringLiteral("View HR.EMP_V has not been modified. No save necessary."));
    QTest::keyClick(frame->GetQuery()->GetArea(), Qt::Key_Backspace);
    TypeQuery(frame, {QStringLiteral(" WHERE 1 = 1")});
    Save(frame);
    EXPECT_EQ(Ddl().back(), "CREATE OR REPLACE VIEW HR.EMP_V AS SELECT *\nFROM HR.EMPLOYEES WHERE 1 = 1");
    EXPECT_EQ(LastLine(), QStringLiteral("View HR.EMP_V has been altered."));
    EXPECT_EQ(tree->log.size(), 1) << "only a new view refreshes the folder";
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleViewEditorTest, ARefusedSaveKeepsTheQueryModifiedSoTheNextSaveSendsIt) {
    // The stand-in refuses a view over a table that does not exist, as a server does.
    AOracleViewDlgFrame* frame = Open(false);
    ASSERT_NE(frame, nullptr);
    frame->GetForm()->SetControlText(Form::View, QStringLiteral("V2"));
    TypeQuery(frame, {QStringLiteral("SELECT * FROM nowhere")});
    Save(frame);
    EXPECT_EQ(LastLine(), QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_EQ(frame->GetForm()->IsAlterMode(), 0);
    EXPECT_EQ(frame->GetForm()->GetControlText(Form::View), QStringLiteral("V2")) << "the typed name stays";
    Save(frame);
    EXPECT_EQ(Ddl().size(), 2u);
}

// A name typed in a new form that an existing view holds: the view is not replaced; the server's
// refusal reaches the user and the form keeps its name and query for another name.
TEST_F(OracleViewEditorTest, ANewViewOverAnExistingNameIsRefusedByTheServerAndTheFormKeepsItsText) {
    AOracleViewDlgFrame* frame = Open(false);
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    QTest::keyClicks(qobject_cast<QComboBox*>(form->GetDlgItem(Form::View))->lineEdit(),
                     QStringLiteral("emp_details_view"));
    TypeQuery(frame, {QStringLiteral("SELECT 1 x FROM dual")});
    Save(frame);
    EXPECT_THAT(Ddl(), ElementsAre("CREATE VIEW HR.EMP_DETAILS_VIEW AS SELECT 1 x FROM dual"));
    EXPECT_EQ(LastLine(), QStringLiteral("ORA-00955: name is already used by an existing object"));
    EXPECT_EQ(form->IsAlterMode(), 0);
    EXPECT_EQ(form->GetControlText(Form::View), QStringLiteral("EMP_DETAILS_VIEW"));
    EXPECT_EQ(frame->GetQuery()->WholeTextOrSelection(), QStringLiteral("SELECT 1 x FROM dual"));
    EXPECT_TRUE(frame->GetQuery()->IsTextModified());
    EXPECT_TRUE(tree->log.isEmpty());
}

TEST_F(OracleViewEditorTest, TheQueryOfAViewGoesWithLineFeedsOnly) {
    AOracleViewDlgFrame* frame = Open(true, QStringLiteral("EMP_DETAILS_VIEW"),
                                      QStringLiteral("SELECT 1 x\n\x0E"
                                                     "FROM dual\n\x0E"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetForm()->GetControlText(Form::View), QStringLiteral("EMP_DETAILS_VIEW"));
    EXPECT_FALSE(frame->GetForm()->GetDlgItem(Form::View)->isEnabled());
    TypeQuery(frame, {QStringLiteral(" ")});
    Save(frame);
    ASSERT_EQ(Ddl().size(), 1u);
    EXPECT_EQ(Ddl().front().find('\r'), std::string::npos);
    EXPECT_EQ(Ddl().front().find('\x0E'), std::string::npos);
    EXPECT_THAT(Ddl().front(), testing::StartsWith("CREATE OR REPLACE VIEW HR.EMP_DETAILS_VIEW AS "));
    EXPECT_THAT(Ddl().front(), testing::HasSubstr("x\nFROM dual"));
    EXPECT_EQ(LastLine(), QStringLiteral("View HR.EMP_DETAILS_VIEW has been altered."));
}

TEST_F(OracleViewEditorTest, PickingAViewLoadsItsQuery) {
    AddView("EMP_V", "'SELECT last_name' || char(10) || 'FROM employees'");
    AOracleViewDlgFrame* frame = Open(false);
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    auto* box = qobject_cast<QComboBox*>(form->GetDlgItem(Form::View));
    const int index = box->findText(QStringLiteral("EMP_V"));
    ASSERT_GE(index, 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
    UntilLoaded(form);
    EXPECT_EQ(form->IsAlterMode(), 1);
    EXPECT_EQ(frame->GetQuery()->WholeTextOrSelection(),
              QStringLiteral("SELECT last_name\r\nFROM employees"));
    EXPECT_FALSE(frame->GetQuery()->IsTextModified());
    TypeQuery(frame, {QStringLiteral(" ")});
    Save(frame);
    EXPECT_THAT(Ddl(), ElementsAre(testing::StartsWith("CREATE OR REPLACE VIEW HR.EMP_V AS ")));
    EXPECT_EQ(LastLine(), QStringLiteral("View HR.EMP_V has been altered."));
}

TEST_F(OracleViewEditorTest, AQueryLongerThanTheEditorReadsIsShownCutAndNotSaved) {
    AddView("EMP_LONG", "'SELECT ''' || hex(zeroblob(600000)) || ''' x FROM dual'");
    AOracleViewDlgFrame* frame = Open(false);
    ASSERT_NE(frame, nullptr);
    Form* form = frame->GetForm();
    auto* box = qobject_cast<QComboBox*>(form->GetDlgItem(Form::View));
    const int index = box->findText(QStringLiteral("EMP_LONG"));
    ASSERT_GE(index, 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
    UntilLoaded(form);
    EXPECT_TRUE(frame->GetQuery()->IsTextCut());
    const QString cut =
        QStringLiteral("The text is longer than the editor reads; it is shown cut and cannot be saved.");
    EXPECT_EQ(LastLine(), cut);
    Save(frame);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), cut);
}

} // namespace
