#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/Spin/ASpinCtrl.h"
#include "Dialogs/OracleDialogs/OracleFormQuery.h"
#include "Frames/AViewContainer.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/FormSend.h"
#include "Tree/HandOverState.h"
#include "platform/CompileErrorOutput.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int ErrorDisplayOff = 0;
constexpr int NotConnectedCode = -1;
// Another window's statement held the connection: nothing was sent.
constexpr int BusyCode = -2;
// The user broke a statement of the save off before: nothing was sent.
constexpr int BrokenOffCode = -3;

AOracleConnection* OracleOf(AConnection* connection) {
    return connection != nullptr && connection->GetDBType() == DbType::Oracle
               ? static_cast<AOracleConnection*>(connection)
               : nullptr;
}

} // namespace

AOracleDirectSaveForm::AOracleDirectSaveForm(int dialogId, int titleId, int rootTypeId)
    : AFormView(dialogId) {
    SetControlParameter(titleId, rootTypeId);
    m_alter = GetModifyState();
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->GetShortForContainer().clear();
    }
}

AOracleDirectSaveForm::~AOracleDirectSaveForm() {
    SetUnsavedChanges(false);
}

AOracleConnection* AOracleDirectSaveForm::Oracle() const {
    return OracleOf(GetConnection());
}

void AOracleDirectSaveForm::OnUpdate() {
    ConnectionTurn::Take(GetConnection(), this, [this] {
        // What the load puts into the controls is no change of the user's.
        HoldLoading(true);
        RunLoad(LoadHeld());
    });
}

FormLoad<> AOracleDirectSaveForm::LoadHeld() {
    co_await LoadForm();
    HoldLoading(false);
}

void AOracleDirectSaveForm::RunLoad(FormLoad<> load) {
    // Grey once for the whole load: each dictionary query would otherwise grey the form and all
    // its controls and give them back, and the form be painted again between the queries.
    if (m_loads++ == 0) {
        m_enableAfterLoads = !testAttribute(Qt::WA_ForceDisabled);
        setEnabled(false);
    }
    FormLoad<>::Start(this, std::move(load), [this] {
        if (--m_loads == 0 && m_enableAfterLoads) {
            setEnabled(true);
        }
    });
}

void AOracleDirectSaveForm::RunSave(std::function<void(bool saved)> done) {
    SaveForm(std::move(done));
}

namespace {

// What stops the statement before it is sent: no Oracle connection, or a save the user broke off.
std::optional<AOracleDirectSaveForm::RunResult> NotSent(AOracleConnection* connection,
                                                        const QWidget* window) {
    if (connection == nullptr) {
        return AOracleDirectSaveForm::RunResult{NotConnectedCode, QString::number(NotConnectedCode),
                                                Strings::load(StringId::NotConnected)};
    }
    if (const ConnectionTurn::Series* save = ConnectionTurn::Series::Of(window);
        save != nullptr && save->Broken()) {
        return AOracleDirectSaveForm::RunResult{BrokenOffCode, QString::number(BrokenOffCode),
                                                Strings::load(StringId::NotSentSaveBrokenOff)};
    }
    return std::nullopt;
}

AOracleDirectSaveForm::RunResult Busy() {
    return {BusyCode, QString::number(BusyCode), Strings::load(StringId::OracleBusy)};
}

// The statement's cursor calls, on the worker.
void Execute(AOracleConnection* connection, const QString& statement,
             AOracleDirectSaveForm::RunResult& result) {
    QString text = statement;
    AOracleCursor cursor(connection, &text, ErrorDisplayOff);
    result.code = cursor.execute();
    if (result.code != 0) {
        result.codeText = *cursor.GetErrorCode();
        result.errorText = *cursor.GetErrorText();
    }
    cursor.close();
}

} // namespace

void AOracleDirectSaveForm::RunStatement(const QString& statement,
                                         std::function<void(const RunResult& result)> answered) {
    RunStatementOn(GetConnection(), statement, this, std::move(answered));
}

void AOracleDirectSaveForm::RunSaveStatement(const QString& statement, int refusedId,
                                             const QStringList& arguments, SaveDone done,
                                             std::function<FormLoad<>()> ran) {
    RunStatement(statement, [this, refusedId, arguments, done = std::move(done),
                             ran = std::move(ran)](const RunResult& result) mutable {
        if (!result.ok()) {
            ShowMessage(refusedId, arguments + QStringList{result.codeText, result.errorText});
            done(false);
            return;
        }
        RunLoad(AfterSaveStatement(std::move(ran), std::move(done)));
    });
}

FormLoad<> AOracleDirectSaveForm::AfterSaveStatement(std::function<FormLoad<>()> ran, SaveDone done) {
    co_await ran();
    done(true);
}

void AOracleDirectSaveForm::RunStatementOn(AConnection* on, const QString& statement, QWidget* window,
                                           std::function<void(const RunResult& result)> answered) {
    AOracleConnection* connection = OracleOf(on);
    if (const std::optional<RunResult> notSent = NotSent(connection, window)) {
        answered(*notSent);
        return;
    }
    const auto result = std::make_shared<RunResult>();
    ConnectionTurn::Send(
        connection, window, [result, connection, statement] { Execute(connection, statement, *result); },
        [result, answered = std::move(answered)](bool sent, bool) { answered(sent ? *result : Busy()); });
}

OracleFormQuery::Rows AOracleDirectSaveForm::Query(const QString& statement, int columns, bool* cut,
                                                   bool* describeFailed) {
    return OracleFormQuery::Rows(GetConnection(), this, statement, columns, cut, describeFailed);
}

OracleFormQuery::Reads AOracleDirectSaveForm::QueryEach(std::vector<OracleFormQuery::Asked> queries) {
    return OracleFormQuery::RowsOfEach(GetConnection(), this, std::move(queries));
}

OracleFormQuery::Reads AOracleDirectSaveForm::QueryThen(OracleFormQuery::Asked first, bool* cut,
                                                        OracleFormQuery::FollowUps followUps) {
    return OracleFormQuery::RowsThen(GetConnection(), this, std::move(first), cut, std::move(followUps));
}

void AOracleDirectSaveForm::ShowLine(const QString& line) {
    OracleFormQuery::ShowLine(line);
}

void AOracleDirectSaveForm::ShowMessage(int messageId, const QStringList& arguments) {
    ShowLine(Strings::fill(Strings::load(messageId), arguments));
}

void AOracleDirectSaveForm::RefreshFolder() {
    if (const FormRun::Context context = RunContext(); context.refreshFolder) {
        context.refreshFolder();
    }
}

AOracleIconListBox* AOracleDirectSaveForm::AddNameBox(int id) {
    auto* box = SetControlId(new AOracleIconListBox, id);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->SetUppercase();
    return box;
}

FormLoad<bool> AOracleDirectSaveForm::FillNames(int box, QString query, int image,
                                                std::optional<QString> selected) {
    ResetContent(box);
    const std::optional<QList<QStringList>> rows = co_await Query(query, 1);
    if (!rows) {
        co_return false;
    }
    QStringList names;
    names.reserve(rows->size());
    for (const QStringList& row : *rows) {
        names << row.first();
    }
    std::sort(names.begin(), names.end());
    AOracleIconListBox* list = IconBox(box);
    list->InsertTheItems(image, names);
    if (!selected || list->SelectTheItem(*selected) < 0) {
        SetCurSel(box, -1);
    }
    co_return true;
}

AOracleIconListBox* AOracleDirectSaveForm::IconBox(int id) const {
    return static_cast<AOracleIconListBox*>(GetDlgItem(id));
}

void AOracleDirectSaveForm::RetitleContainer(const QString& schema, const QString& name) {
    if (AViewContainer* container = GetContainer(); container != nullptr) {
        container->SetNewTitle(schema, name);
    }
}

QString AOracleDirectSaveForm::Stepped(const QString& text, int delta) {
    bool number = false;
    const qlonglong value = text.trimmed().toLongLong(&number);
    return QString::number((number ? value : 0) - delta);
}

QLineEdit* AOracleDirectSaveForm::AddStepEdit(QGridLayout* layout, int row, int column, const QString& label,
                                              int editId, int spinId) {
    auto* edit = SetControlId(new QLineEdit, editId);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,10}$"));
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
    auto* spin = SetControlId(new ASpinCtrl, spinId);
    spin->SetUnbounded(true);
    spin->SetStepFilter([edit](int, int delta) {
        // The step writes "-1" into an empty field on purpose; the save refuses it.
        edit->setText(Stepped(edit->text(), delta));
        return true;
    });
    layout->addWidget(new QLabel(label), row, column);
    layout->addWidget(edit, row, column + 1);
    layout->addWidget(spin, row, column + 2);
    return edit;
}

FormLoad<int> AOracleDirectSaveForm::CompileErrors(AConnection* connection, QWidget* window, QString owner,
                                                   QString name, int elementType) {
    CompileErrorOutput* lister = CompileErrorOutput::Application();
    if (lister == nullptr) {
        co_return 0;
    }
    auto listErrors = std::make_shared<std::function<int()>>();
    const bool sent = co_await FormSend(connection, window, [=] {
        *listErrors = lister->ReadCompileErrors(connection, owner, name, elementType);
    });
    co_return sent&&* listErrors ? (*listErrors)() : 0;
}
