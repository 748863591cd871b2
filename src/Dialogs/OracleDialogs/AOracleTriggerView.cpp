#include "Dialogs/OracleDialogs/AOracleTriggerView.h"

#include "DBUtilities/OracleTriggerStatements.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/OracleFormQuery.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleObjectTextStringIds.h"
#include "Dialogs/OracleDialogs/OracleTriggerFormStringIds.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Frames/Forms/FormTitle.h"
#include "Kernel/AConnection.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/HandOverState.h"

using namespace OracleTriggerStatements;

namespace {

constexpr int TriggerElement = 130;

} // namespace

AOracleTriggerView::AOracleTriggerView(CSampleDoc* document, QWidget* parent)
    : AOracleObjectTextView(document, parent) {
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        if (AConnection* connection =
                state->GetOpenNameForDebugger(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
            connection != nullptr) {
            SetEditorConnection(connection);
        }
    }
}

void AOracleTriggerView::LoadStoredBody() {
    // The window is named for the trigger from the start, not for its document's number.
    if (AViewContainer* container = GetContainer(); container != nullptr) {
        container->SetNewTitle(GetSchema(), GetObjectName());
    }
    if (AConnection* connection = GetConnection();
        connection != nullptr && AChildFrm::FrameOf(this) != nullptr) {
        AChildFrm::FrameOf(this)->setWindowTitle(
            FormTitle::Make(StringId::OracleTriggerTitle, GetSchema(), GetObjectName(),
                            *connection->GetMainDatabase(), connection->GetMainUser()->toUpper()));
    }
    ConnectionTurn::Take(GetConnection(), this, [this] { FormLoad<>::Start(this, ReadStoredBody()); });
}

FormLoad<> AOracleTriggerView::ReadStoredBody() {
    bool cut = false;
    const std::optional<QList<QStringList>> details = co_await OracleFormQuery::Rows(
        GetConnection(), this, DetailsQuery(GetSchema(), GetObjectName()), DetailCount, &cut);
    if (!details) {
        co_return;
    }
    if (details->isEmpty()) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleTriggerNotFound, {GetSchema(), GetObjectName()});
        co_return;
    }
    ReplaceText(details->first().value(TriggerBody), cut);
    if (cut) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleTextCut, {});
    }
}

void AOracleTriggerView::SetForm(AOracleTriggerDlg* form) {
    m_form = form;
    SetSavingForm(form);
}

void AOracleTriggerView::SaveObject() {
    if (m_form != nullptr) {
        m_form->OnSaveobjects();
        return;
    }
    ConnectionTurn::Take(GetConnection(), this, [this] { FormLoad<>::Start(this, SaveAlone()); });
}

FormLoad<> AOracleTriggerView::SaveAlone() {
    if (IsTextCut()) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleTextCut, {});
        co_return;
    }
    AConnection* connection = GetConnection();
    const QString owner = GetSchema();
    const QString name = GetObjectName();
    const std::optional<QList<QStringList>> details =
        co_await OracleFormQuery::Rows(connection, this, DetailsQuery(owner, name), DetailCount);
    if (!details) {
        co_return;
    }
    if (details->isEmpty()) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleTriggerNotFound, {owner, name});
        co_return;
    }
    const std::optional<QList<QStringList>> columns =
        co_await OracleFormQuery::Rows(connection, this, UpdateColumnsQuery(owner, name), 1);
    if (!columns) {
        co_return;
    }
    QStringList updateColumns;
    for (const QStringList& row : *columns) {
        updateColumns << row.value(0);
    }
    const std::optional<Header> header = FromDictionary(RowOf(details->first(), updateColumns));
    if (!header) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleTriggerNotSavedHere, {});
        co_return;
    }
    const Built built = Create(*header, WholeTextOrSelection());
    if (built.refusal) {
        AOracleDirectSaveForm::ShowMessage(built.refusal->messageId, {built.refusal->argument});
        co_return;
    }
    // The pane stays while its statement runs, and takes no input.
    AOracleDirectSaveForm::RunStatementOn(
        connection, built.statement, this,
        [this, connection, owner, name](const AOracleDirectSaveForm::RunResult& result) {
            if (!result.ok()) {
                AOracleDirectSaveForm::ShowMessage(StringId::OracleTriggerNotCreated,
                                                   {owner, name, result.codeText, result.errorText});
                return;
            }
            FormLoad<>::Start(this, AfterSavedAlone(connection, owner, name));
        });
}

FormLoad<> AOracleTriggerView::AfterSavedAlone(AConnection* connection, QString owner, QString name) {
    if (co_await AOracleDirectSaveForm::CompileErrors(connection, this, owner, name, TriggerElement) != 0) {
        AOracleDirectSaveForm::ShowMessage(StringId::OracleTriggerAltered, {owner, name});
    }
    if (AViewContainer* container = GetContainer(); container != nullptr) {
        container->SetNewTitle(owner, name);
    }
}
