#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Dialogs/OracleDialogs/OracleObjectTextStringIds.h"
#include "Dialogs/OracleDialogs/OracleTriggerFormStringIds.h"

// The save of the trigger editor: the form's header and the pane's body into one statement, then
// the trigger's compile errors as output lines, or one line for the outcome.

using namespace OracleTriggerStatements;

namespace {

constexpr int TriggerElement = 130;

} // namespace

void AOracleTriggerDlg::SaveForm(SaveDone done) {
    if (m_body != nullptr && m_body->IsTextCut()) {
        ShowMessage(StringId::OracleTextCut, {});
        done(false);
        return;
    }
    const Header header = Values();
    const Built built = Create(header, m_body != nullptr ? m_body->WholeTextOrSelection() : QString());
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    RunSaveStatement(built.statement, StringId::OracleTriggerNotCreated, {header.schema, header.trigger},
                     std::move(done), [this, header] { return AfterSave(header); });
}

FormLoad<> AOracleTriggerDlg::AfterSave(Header header) {
    const bool wasAlter = IsAlterMode() != 0;
    if (co_await CompileErrors(GetConnection(), this, header.schema, header.trigger, TriggerElement) != 0) {
        ShowMessage(wasAlter ? StringId::OracleTriggerAltered : StringId::OracleTriggerCreated,
                    {header.schema, header.trigger});
    }
    co_await ReloadAfterSave(header.trigger);
}

FormLoad<> AOracleTriggerDlg::ReloadAfterSave(QString trigger) {
    SetAlterMode(1);
    co_await LoadData(GetControlText(Schema), trigger);
    RefreshFolder();
    Retitle();
    if (m_body != nullptr) {
        m_body->MarkSaved();
    }
}
