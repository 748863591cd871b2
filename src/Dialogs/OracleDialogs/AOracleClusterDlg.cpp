#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/OracleStatements.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/Controls/Spin/ASpinCtrl.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"
#include "Dialogs/OracleDialogs/OracleClusterFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleFormQuery.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Frames/ATabFrm.h"
#include "Frames/Forms/ADialogController.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Kernel/SqlIdentifier.h"
#include "Kernel/SqlLiteral.h"
#include "platform/Strings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTabBar>

using namespace ControllerKind;
using namespace OracleClusterStatements;

namespace {

constexpr int ClusterDialog = 8608;
constexpr int ClustersFolder = 101;
constexpr int SchemaImage = 0;
constexpr int ClusterImage = 12;
constexpr int TablespaceImage = 64;
constexpr int FormHelpId = 1000;
constexpr int OracleEditType = 2;
constexpr int ColumnsTab = 1;

// An edit with its spin control: where it stands, its dictionary column, range, step and default.
struct SpinField {
    int edit;
    int spin;
    const char* label;
    int column;
    int lower;
    int upper;
    int delta;
    const char* defaultValue;
    bool enabledInAlterMode;
};
constexpr SpinField SpinFields[] = {
    {AOracleClusterDlg::PctFree, 1188, "Pct Free :", 5, 0, 99, 10, "10", true},
    {AOracleClusterDlg::PctUsed, 1193, "Pct Used :", 6, 0, 99, 10, "40", true},
    {AOracleClusterDlg::Size, 1178, "Size (bytes) :", 7, 0, 999999999, 100, "", true},
    {AOracleClusterDlg::IniTrans, 1189, "Int trans :", 8, 2, 255, 1, "2", true},
    {AOracleClusterDlg::MaxTrans, 1190, "Max trans :", 9, 0, 255, 1, "255", true},
    {AOracleClusterDlg::HashKeys, 1191, "HashKeys :", 10, 2, 999999999, 1, "", false},
    {AOracleClusterDlg::Degree, 1194, "", 14, 2, 999999999, 1, "", true},
};

// A check box: its dictionary column, checked and unchecked texts and default.
struct CheckField {
    int control;
    const char* label;
    int column;
    const char* checked;
    const char* unchecked;
    const char* defaultValue;
    bool enabledInAlterMode;
};
constexpr CheckField CheckFields[] = {
    {AOracleClusterDlg::Index, "Index", 3, "INDEX", "", "", false},
    {AOracleClusterDlg::Cache, "Cache", 11, "Y", "N", "", true},
    {AOracleClusterDlg::SingleTable, "Single Table", 12, "Y", "N", "", false},
    {AOracleClusterDlg::NoParallel, "No parallel", 13, "1", "", "1", true},
};

// Each control with its help topic; the form as a whole has topic 1000.
constexpr std::pair<int, int> HelpIds[] = {
    {1008, 1001}, {1181, 1002}, {1179, 1003}, {283, 1004},  {1184, 1005}, {1185, 1006},
    {1186, 1007}, {1187, 1008}, {1183, 1009}, {1192, 1010}, {1180, 1011}, {282, 1012},
    {1182, 1013}, {1189, 1014}, {1188, 1015}, {1178, 1016}, {1190, 1017}, {1193, 1018},
    {279, 1019},  {1194, 1020}, {1191, 1021}, {281, 1022},
};

QString MainQuery(const QString& schema, const QString& name) {
    return QStringLiteral(
               "SELECT owner,        cluster_name,        cluster_type,        tablespace_name,        "
               "pct_free,        pct_used,        key_size,        ini_trans,        max_trans,        "
               "hashkeys,        cache,        single_table,        TRIM(degree),        TRIM(degree) "
               "FROM   all_clusters WHERE  owner        = %1 AND    cluster_name = %2")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(name));
}

} // namespace

AOracleClusterDlg::AOracleClusterDlg() : AFormView(ClusterDialog) {
    SetControlParameter(StringId::OracleClusterTitle, ClustersFolder);
    auto* grid = new QGridLayout(GetFormPage());
    auto* cluster = SetControlId(new AOracleIconListBox, Cluster);
    cluster->setEditable(true);
    // Enter in the box must not make a typed name one of the listed clusters.
    cluster->setInsertPolicy(QComboBox::NoInsert);
    cluster->SetUppercase();
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Schema", SetControlId(new AOracleIconListBox, Schema)},
        {"Cluster", cluster},
        {"Tablespace", SetControlId(new AOracleIconListBox, Tablespace)},
    };
    int row = 0;
    for (const auto& [label, box] : boxes) {
        grid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        grid->addWidget(box, row++, 1, 1, 5);
    }
    for (const CheckField& field : CheckFields) {
        SetControlId(new ACheckBox(QString::fromLatin1(field.label), GetFormPage()), field.control);
    }
    grid->addWidget(GetDlgItem(Index), row, 0, 1, 3);
    grid->addWidget(GetDlgItem(SingleTable), row++, 3, 1, 3);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,10}$"));
    const auto stepEdit = [this](QGridLayout* layout, int at, int column, const SpinField& field) {
        auto* edit = SetControlId(new QLineEdit, field.edit);
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
        auto* spin = SetControlId(new ASpinCtrl, field.spin);
        spin->SetBuddy(edit);
        if (field.label[0] != '\0') {
            layout->addWidget(new QLabel(QString::fromLatin1(field.label)), at, column);
        }
        layout->addWidget(edit, at, column + 1);
        layout->addWidget(spin, at, column + 2);
    };
    for (int place = 0; place < 5; ++place) {
        stepEdit(grid, row + place / 2, (place % 2) * 3, SpinFields[place]);
    }
    row += 3;
    grid->addWidget(GetDlgItem(Cache), row - 1, 3, 1, 3);

    auto* parallel = new QGroupBox(QStringLiteral("Parallel"));
    auto* parallelGrid = new QGridLayout(parallel);
    parallelGrid->addWidget(GetDlgItem(NoParallel), 0, 0);
    stepEdit(parallelGrid, 0, 0, SpinFields[6]);
    grid->addWidget(parallel, row++, 0, 1, 6);

    auto* hash = new QGroupBox(QStringLiteral("Hash options"));
    auto* hashGrid = new QGridLayout(hash);
    stepEdit(hashGrid, 0, 0, SpinFields[5]);
    auto* hashIs = new QGroupBox(QStringLiteral("Hash is"));
    auto* hashIsLayout = new QGridLayout(hashIs);
    auto* expression = SetControlId(new QPlainTextEdit, HashExpression);
    hashIsLayout->addWidget(expression, 0, 0);
    hashGrid->addWidget(hashIs, 1, 0, 1, 3);
    grid->addWidget(hash, row++, 0, 1, 6);
    grid->setRowStretch(row, 1);

    connect(cluster, &QComboBox::activated, this, [this] {
        if (GetEntries(Cluster).contains(GetControlText(Cluster))) {
            SwitchIntoAlterMode(nullptr, nullptr);
        }
    });
    connect(qobject_cast<QAbstractButton*>(GetDlgItem(NoParallel)), &QAbstractButton::clicked, this,
            [this] { ControlParallelEditField(); });
    // Index and Single Table exclude each other; HASHKEYS belongs to a hash cluster.
    const std::pair<int, int> exclusive[] = {{Index, SingleTable}, {SingleTable, Index}};
    for (const auto& [clicked, other] : exclusive) {
        connect(qobject_cast<QAbstractButton*>(GetDlgItem(clicked)), &QAbstractButton::clicked, this,
                [this, box = clicked, excluded = other] {
                    if (GetCheck(box) != 0) {
                        SetCheck(excluded, 0);
                    }
                    EnableControl(HashKeys, GetModifyState() == 0 && GetCheck(Index) == 0);
                });
    }
}

ATabFrm* AOracleClusterDlg::Frame() const {
    for (QWidget* parent = parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (auto* frame = qobject_cast<ATabFrm*>(parent)) {
            return frame;
        }
    }
    return nullptr;
}

AOracleClusterGridView* AOracleClusterDlg::Grid() const {
    ATabFrm* frame = Frame();
    return frame != nullptr ? qobject_cast<AOracleClusterGridView*>(frame->GetViewAt(ColumnsTab)) : nullptr;
}

void AOracleClusterDlg::OnInitialUpdate() {
    // Once: a later update (the form shown) keeps the items its load fills.
    if (!IsInitialised()) {
        PrepareDatas(&GetSchema(), &GetObjectA());
    }
    AFormView::OnInitialUpdate();
}

void AOracleClusterDlg::PrepareDatas(QString* schema, QString* object) {
    // The names as the server holds them: a quoted name keeps its case (LoadOldData tries them
    // in capitals when the server holds none such).
    const QString owner = schema != nullptr ? *schema : GetSchema();
    const QString name = object != nullptr ? *object : GetObjectA();
    ADialogController& controller = *GetDialogController();
    controller.SetMainDialog(this);
    controller.SetMainCursor(std::make_unique<AOracleCursor>());
    controller.SetMainSelect(MainQuery(owner, name));
    SetGeneralHelpID(FormHelpId);
    SetEditType(OracleEditType);

    AConnection* connection = GetConnection();
    const QString user = connection != nullptr && connection->GetDBType() == DbType::Oracle
                             ? *static_cast<AOracleConnection*>(connection)->GetUser()
                             : QString();
    const struct {
        int control;
        int column;
        int image;
        int noNone;
        QString listSelect;
        QString defaultValue;
        int enabledInAlterMode;
    } combos[] = {
        {Schema, 1, SchemaImage, 1, AOracleUtil::GetSQLSchema(), owner, 0},
        {Cluster, 2, ClusterImage, 1,
         QStringLiteral("select cluster_name from sys.all_clusters where owner = %1")
             .arg(SqlLiteral::quoted(owner)),
         QString(), 0},
        {Tablespace, 4, TablespaceImage, 0, OracleStatements::Tablespaces(user), QString(), 0},
    };
    ADialogControllerItem item;
    for (const auto& combo : combos) {
        item.kind = PictureCombo;
        item.uppercase = 1;
        item.controlId = combo.control;
        item.column = combo.column;
        item.image = combo.image;
        item.noNone = combo.noNone;
        item.listSelect = combo.listSelect;
        item.defaultValue = combo.defaultValue;
        item.enabledInCreateMode = combo.control == Schema ? 0 : 1;
        item.enabledInAlterMode = combo.enabledInAlterMode;
        controller.AddItem(item);
    }
    const auto spinItem = [&](const SpinField& field) {
        item.kind = SpinEdit;
        item.controlId = field.edit;
        item.spinId = field.spin;
        item.column = field.column;
        item.defaultValue = QString::fromLatin1(field.defaultValue);
        item.enabledInAlterMode = field.enabledInAlterMode ? 1 : 0;
        item.SetRangeAndDelta(field.lower, field.upper, field.delta);
        controller.AddItem(item);
    };
    const auto checkItem = [&](const CheckField& field) {
        item.kind = CheckBox;
        item.controlId = field.control;
        item.column = field.column;
        item.checkedText = QString::fromLatin1(field.checked);
        item.uncheckedText = QString::fromLatin1(field.unchecked);
        item.compareChecked = 1;
        item.defaultValue = QString::fromLatin1(field.defaultValue);
        item.enabledInAlterMode = field.enabledInAlterMode ? 1 : 0;
        controller.AddItem(item);
    };
    // The items in the order of the main query's columns.
    checkItem(CheckFields[0]);
    for (int field = 0; field < 6; ++field) {
        spinItem(SpinFields[field]);
    }
    checkItem(CheckFields[1]);
    checkItem(CheckFields[2]);
    checkItem(CheckFields[3]);
    spinItem(SpinFields[6]);
}

FormLoad<int> AOracleClusterDlg::LoadNewData(QString* schema, QString* object) {
    const int loaded = co_await AFormView::LoadNewData(schema, object);
    ControlParallelEditField();
    EnableControl(HashKeys, GetCheck(Index) == 0);
    co_return loaded;
}

FormLoad<int> AOracleClusterDlg::LoadOldData(QString* schema, QString* object) {
    int loaded = co_await AFormView::LoadOldData(schema, object);
    // Names the server does not hold as they stand may be given in small letters for the capitals
    // the server holds them in; a quoted name is found as it stands.
    const QString capitalSchema = GetSchema().toUpper();
    const QString capitalName = GetObjectA().toUpper();
    if (loaded != 0 && !MainRowFound() && (capitalSchema != GetSchema() || capitalName != GetObjectA())) {
        GetSchema() = capitalSchema;
        GetObjectA() = capitalName;
        GetDialogController()->DestroyAllElements();
        GetDialogController()->InitDatas();
        PrepareDatas(&GetSchema(), &GetObjectA());
        loaded = co_await AFormView::LoadOldData(&GetSchema(), &GetObjectA());
    }
    if (loaded != 0 && !MainRowFound()) {
        OracleFormQuery::ShowLine(
            Strings::fill(Strings::load(StringId::OracleClusterNotFound), {GetSchema(), GetObjectA()}));
    }
    ControlParallelEditField();
    EnableControl(HashExpression, false);
    FormLoad<>::Start(this, LoadHashAndKeys(GetSchema(), GetObjectA()));
    co_return loaded;
}

// The output lines the form gives while its reads run, written once they have answered; those of
// a form that went meanwhile are written as it goes.
struct AOracleClusterDlg::HeldLines {
    QStringList lines;
    HeldLines() = default;
    HeldLines(const HeldLines&) = delete;
    HeldLines& operator=(const HeldLines&) = delete;
    ~HeldLines() {
        for (const QString& line : lines) {
            OracleFormQuery::ShowLine(line);
        }
    }
};

FormLoad<> AOracleClusterDlg::LoadHashAndKeys(QString schema, QString name) {
    HeldLines held;
    HeldLines* const outer = std::exchange(m_heldLines, &held);
    // What the reads put into the controls is still the load's.
    HoldLoading(true);
    SetControlText(HashExpression, co_await SelectHashExpression(schema, name));
    if (AOracleClusterGridView* grid = Grid(); grid != nullptr) {
        // The key columns as the cluster holds them, no longer to be edited.
        co_await grid->Reload();
    }
    HoldLoading(false);
    m_heldLines = outer;
    for (const QString& line : std::exchange(held.lines, {})) {
        ShowLine(line);
    }
}

void AOracleClusterDlg::ControlParallelEditField() {
    EnableControl(Degree, GetCheck(NoParallel) == 0);
}

FormLoad<QString> AOracleClusterDlg::SelectHashExpression(QString schema, QString name) {
    const std::optional<QList<QStringList>> rows = co_await OracleFormQuery::Rows(
        GetConnection(), this,
        QStringLiteral(
            "SELECT hash_expression FROM   sys.all_cluster_hash_expressions WHERE  owner        = %1 "
            "AND    cluster_name = %2")
            .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(name)),
        1);
    co_return rows && !rows->isEmpty() ? rows->first().first() : QString();
}

Form AOracleClusterDlg::Values() const {
    Form form;
    form.schema = GetControlText(Schema);
    form.cluster = GetControlText(Cluster).trimmed();
    if (AOracleClusterGridView* grid = Grid(); grid != nullptr) {
        form.columns = grid->KeyColumns();
    }
    form.index = GetCheck(Index) != 0;
    form.singleTable = GetCheck(SingleTable) != 0;
    const QString tablespace = GetControlText(Tablespace);
    form.tablespace = tablespace == Strings::load(StringId::OracleNoneChoice) ? QString() : tablespace;
    const std::pair<QString Form::*, int> edits[] = {
        {&Form::pctFree, PctFree},   {&Form::pctUsed, PctUsed},   {&Form::size, Size},
        {&Form::iniTrans, IniTrans}, {&Form::maxTrans, MaxTrans}, {&Form::hashKeys, HashKeys},
        {&Form::degree, Degree},
    };
    for (const auto& [member, control] : edits) {
        form.*member = GetControlText(control).trimmed();
    }
    form.hashExpression = GetControlText(HashExpression).trimmed();
    form.noParallel = GetCheck(NoParallel) != 0;
    form.cache = GetCheck(Cache) != 0;
    return form;
}

bool AOracleClusterDlg::Accepted(const Built& built) {
    if (!built.refusal) {
        return true;
    }
    ShowLine(Strings::fill(Strings::load(built.refusal->messageId), {built.refusal->argument}));
    if (built.refusal->messageId == NoKeyColumns) {
        if (ATabFrm* frame = Frame(); frame != nullptr && frame->GetTabCtrl() != nullptr) {
            frame->GetTabCtrl()->setCurrentIndex(ColumnsTab);
        }
    }
    return false;
}

int AOracleClusterDlg::CheckBeforeCreate() {
    return Accepted(Create(Values(), 0)) ? GoAhead : 0;
}

int AOracleClusterDlg::CheckBeforeAlter() {
    return Accepted(Alter(Values(), 0)) ? GoAhead : 0;
}

QString AOracleClusterDlg::GetCreateString(int display) {
    const Built built = Create(Values(), display);
    if (built.refusal && display != 0) {
        return Strings::fill(Strings::load(built.refusal->messageId), {built.refusal->argument});
    }
    return built.statement;
}

QString AOracleClusterDlg::GetAlterString(int display) {
    const Built built = Alter(Values(), display);
    if (built.refusal && display != 0) {
        return Strings::fill(Strings::load(built.refusal->messageId), {built.refusal->argument});
    }
    return built.statement;
}

void AOracleClusterDlg::SwitchIntoAlterMode(const QString*, const QString*) {
    const QString schema = GetControlText(Schema);
    const QString cluster = GetControlText(Cluster).trimmed();
    if (!schema.isEmpty() && !cluster.isEmpty()) {
        AFormView::SwitchIntoAlterMode(&schema, &cluster);
    }
}

void AOracleClusterDlg::PrintSuccessMessage(int code) {
    const int id = code >= FormRun::Created && code <= FormRun::AlteredWithErrors
                       ? StringId::OracleClusterCreated + code - FormRun::Created
                       : FormRun::SuccessMessageId(code);
    const QString line =
        Strings::fill(Strings::load(id), {GetControlText(Schema),
                                          SqlIdentifier::shownOracleName(GetControlText(Cluster).trimmed())});
    if (m_heldLines != nullptr) {
        m_heldLines->lines << line;
    } else {
        ShowLine(line);
    }
}

void AOracleClusterDlg::ShowLine(const QString& line) {
    if (const FormRun::Context context = RunContext(); context.showLine) {
        context.showLine(line);
    }
}

std::vector<std::pair<int, int>> AOracleClusterDlg::GetHelpIDs() const {
    return {std::begin(HelpIds), std::end(HelpIds)};
}
