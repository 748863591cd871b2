#pragma once

#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"
#include "OracleFormFixture.h"
#include "Shell/ADocTemplates.h"
#include "Shell/FormOpener.h"
#include "Shell/OracleFormWindows.h"
#include "support/FormInput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

// The Oracle object forms opened as the tree opens them, through the template of their kind, and
// worked as a user works them.
class OracleObjectFormTest : public OracleFormTest {
protected:
    // The kind has its opener, as the tree's new, alter and double click need; the window is the
    // one the opener makes, in the fixture's main frame.
    template <class Frame, class Form> Form* OpenForm(TemplateKind kind, bool alter) {
        ADocTemplates templates;
        templates.RegisterAll();
        OracleFormWindows::RegisterOpeners(templates);
        EXPECT_TRUE(templates.HasOpener(kind));
        state.SetModifyObject(alter);
        EXPECT_TRUE(FormOpener::OpenForm(
            main->GetMdiArea(), [] { return new Frame; }, [] { return new Form; }));
        QMdiSubWindow* frame = main->GetMdiArea()->subWindowList().value(0);
        EXPECT_NE(qobject_cast<Frame*>(frame), nullptr);
        QApplication::processEvents();
        Form* form = frame != nullptr ? frame->findChild<Form*>() : nullptr;
        if (form != nullptr) {
            UntilLoaded(form);
        }
        return form;
    }

    static void Pick(AFormView* form, int control, const QString& text) {
        FormInput::Pick(form, control, text);
    }
    static void Type(AFormView* form, int control, const QString& text) {
        FormInput::Type(form, control, text);
    }

    static QLineEdit* Edit(AFormView* form, int control) {
        return qobject_cast<QLineEdit*>(form->GetDlgItem(control));
    }

    static void Click(AFormView* form, int control) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(form->GetDlgItem(control)), Qt::LeftButton);
    }

    static void Save(AOracleDirectSaveForm* form) {
        form->OnSaveobjects();
        UntilSaved(form);
    }

    // The title of the form's window.
    QString Title() const {
        QMdiSubWindow* frame = main->GetMdiArea()->subWindowList().value(0);
        return frame != nullptr ? frame->windowTitle() : QString();
    }

    // The session logs on again as a holder of the DBA role, who may read the DBA views and
    // create any object.
    void LogOnAsDba() {
        Dictionary({"INSERT INTO sys.dba_role_privs (grantee, granted_role) VALUES ('HR', 'DBA')"});
        connection.disconnect();
        ASSERT_EQ(connection.connect(QStringLiteral("hr"), QStringLiteral("hr"), QStringLiteral("ORCL")), 0);
        ++m_session;
    }

    // The statements the form's session sent that are not queries, in order.
    std::vector<std::string> Ddl() const {
        std::vector<std::string> ddl;
        for (const std::string& statement : FakeOracle::executed(m_session)) {
            if (statement.rfind("SELECT", 0) != 0) {
                ddl.push_back(statement);
            }
        }
        return ddl;
    }

    QString LastLine() const { return OutputLines().value(OutputLines().size() - 1); }
    QString Output() const { return OutputLines().join(u'\n'); }

private:
    int m_session = 0;
};
