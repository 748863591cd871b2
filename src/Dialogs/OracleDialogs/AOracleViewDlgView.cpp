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

bool AOracleViewDlgView::Save(AOracleViewDlg& form) {
    const QString schema = form.GetControlText(AOracleViewDlg::Schema);
    const QString view = form.ViewName();
    if (IsTextCut()) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleTextCut, {});
        return false;
    }
    if (!IsTextModified()) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleViewNotModified, {schema, view});
        return true;
    }
    QString query = WholeTextOrSelection();
    CMyGridView::FilterStringForDebug(&query);
    const OracleViewStatements::Built built = OracleViewStatements::Create(
        schema, view, query,
        m_alter != 0 ? OracleDdlValues::Creation::ReplaceLoaded : OracleDdlValues::Creation::New);
    if (built.refusal) {
        AOracleDirectSaveForm::ShowMessage(built.refusal->messageId, {built.refusal->argument});
        return false;
    }
    const AOracleDirectSaveForm::RunResult result = form.RunStatement(built.statement);
    if (!result.ok()) {
        AOracleDirectSaveForm::ShowLine(result.errorText);
        return false;
    }
    AOracleDirectSaveForm::ShowMessage(
        m_alter != 0 ? StringId::OracleViewAltered : StringId::OracleViewCreated, {schema, view});
    m_alter = 1;
    MarkSaved();
    form.SavedAs(view);
    return true;
}
