#include "Dialogs/OracleDialogs/AOracleViewDlgView.h"

#include "DBUtilities/OracleViewStatements.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/OracleObjectTextStringIds.h"
#include "Dialogs/OracleDialogs/OracleViewFormStringIds.h"
#include "Grid/CMyGridView.h"
#include "Tree/HandOverState.h"

AOracleViewDlgView::AOracleViewDlgView(CSampleDoc* document, QWidget* parent)
    : AOracleObjectTextView(document, parent) {
    if (const HandOverState* state = HandOverState::Application(); state != nullptr) {
        m_alter = state->GetModifyObject();
    }
}

void AOracleViewDlgView::SetForm(AOracleViewDlg* form) {
    m_form = form;
    SetSavingForm(form);
}

void AOracleViewDlgView::SaveObject() {
    if (m_form != nullptr) {
        m_form->OnSaveobjects();
    }
}

void AOracleViewDlgView::Save(AOracleViewDlg& form, AOracleDirectSaveForm::SaveDone done) {
    const QString schema = form.GetControlText(AOracleViewDlg::Schema);
    const QString view = form.ViewName();
    if (IsTextCut()) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleTextCut, {});
        done(false);
        return;
    }
    if (!IsTextModified()) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleViewNotModified, {schema, view});
        done(true);
        return;
    }
    QString query = WholeTextOrSelection();
    CMyGridView::FilterStringForDebug(&query);
    const OracleViewStatements::Built built = OracleViewStatements::Create(
        schema, view, query,
        m_alter != 0 ? OracleDdlValues::Creation::ReplaceLoaded : OracleDdlValues::Creation::New);
    if (built.refusal) {
        AOracleDirectSaveForm::ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    // The pane stays while its form's statement runs: both sit in the form's window.
    form.RunStatement(built.statement, [this, &form, schema, view, done = std::move(done)](
                                           const AOracleDirectSaveForm::RunResult& result) mutable {
        if (!result.ok()) {
            AOracleDirectSaveForm::ShowLine(result.errorText);
            done(false);
            return;
        }
        AOracleDirectSaveForm::ShowMessage(
            m_alter != 0 ? StringId::OracleViewAltered : StringId::OracleViewCreated, {schema, view});
        m_alter = 1;
        MarkSaved();
        form.SavedAs(view, std::move(done));
    });
}
