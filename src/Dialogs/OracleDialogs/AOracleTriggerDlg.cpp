#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/ColumnMover.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/Controls/MacButtons/ARadioButton.h"
#include "Dialogs/Controls/UpperCaseTyping.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Dialogs/OracleDialogs/OracleFormQuery.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleObjectTextStringIds.h"
#include "Dialogs/OracleDialogs/OracleTriggerFormStringIds.h"
#include "Frames/AViewContainer.h"
#include "Kernel/SqlLiteral.h"
#include "Tree/ATreeElement.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace OracleTriggerStatements;

namespace {

constexpr int TriggerDialog = 343;
constexpr int TriggersFolder = 131;
constexpr int TableTriggersFolder = 145;
constexpr int ViewTriggersFolder = 154;
constexpr int SchemaImage = 0;
constexpr int TableImage = 9;
constexpr int TriggerImage = 10;
constexpr int ViewImage = 13;

QString TriggersQuery(const QString& schema) {
    return QStringLiteral("SELECT trigger_name FROM   sys.all_triggers WHERE  owner = %1 AND    "
                          "(base_object_type = 'TABLE'     OR  base_object_type = 'VIEW')")
        .arg(SqlLiteral::quoted(schema));
}

QString TableTriggersQuery(const QString& schema, const QString& table) {
    return QStringLiteral(
               "SELECT trigger_name FROM   sys.all_triggers WHERE  owner = %1 AND    table_name = %2 "
               "AND    (base_object_type = 'TABLE'     OR  base_object_type = 'VIEW')")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(table));
}

QString TablesQuery(const QString& schema) {
    return QStringLiteral("SELECT table_name FROM   sys.all_tables WHERE  owner = %1")
        .arg(SqlLiteral::quoted(schema));
}

QString ViewsQuery(const QString& schema) {
    return QStringLiteral("SELECT view_name FROM   sys.all_views WHERE  owner = %1")
        .arg(SqlLiteral::quoted(schema));
}

// The object type is asked for too: a table and a trigger of the same name are two objects.
QString TimesQuery(const QString& owner, const QString& trigger) {
    return QStringLiteral("SELECT TO_CHAR(created, 'MM-DD-YYYY HH:MI:SS'), TO_CHAR(last_ddl_time, "
                          "'MM-DD-YYYY HH:MI:SS') FROM   all_objects WHERE  owner       = %1 AND    "
                          "object_name = %2 AND    object_type = 'TRIGGER'")
        .arg(SqlLiteral::quoted(owner), SqlLiteral::quoted(trigger));
}

QString ColumnsQuery(const QString& owner, const QString& table) {
    return QStringLiteral("SELECT column_name FROM   sys.all_tab_columns WHERE  owner = %1 AND    "
                          "table_name = %2 ORDER BY COLUMN_NAME")
        .arg(SqlLiteral::quoted(owner), SqlLiteral::quoted(table));
}

// What the form reads for a trigger in alter mode after its details, made from its details' row
// on the connection's worker: sent in the details' turn, after them, in this order.
enum AlterRead { AlterDetails, AlterSchemas, AlterTimes, AlterTriggers, AlterChosen, AlterColumns };
std::vector<OracleFormQuery::Asked> AlterReads(const QString& schema, const QStringList& details) {
    const QString trigger = details[TriggerName];
    return {{AOracleUtil::GetSQLSchema(), 1},
            {TimesQuery(schema, trigger), 2},
            {TriggersQuery(schema), 1},
            {UpdateColumnsQuery(schema, trigger), 1},
            {ColumnsQuery(details[TableOwner], details[TableName]), 1}};
}

QStringList FirstColumn(const QList<QStringList>& rows) {
    QStringList names;
    names.reserve(rows.size());
    for (const QStringList& row : rows) {
        names << row.value(0);
    }
    return names;
}

} // namespace

AOracleTriggerDlg::AOracleTriggerDlg()
    : AOracleDirectSaveForm(TriggerDialog, StringId::OracleTriggerTitle, TriggersFolder) {
    auto* grid = new QGridLayout(GetFormPage());
    auto* trigger = SetControlId(new AOracleIconListBox, Trigger);
    trigger->setEditable(true);
    // Enter in the box must not make a typed name one of the listed triggers.
    trigger->setInsertPolicy(QComboBox::NoInsert);
    trigger->SetUppercase();
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Schema", SetControlId(new AOracleIconListBox, Schema)},
        {"Table/View", SetControlId(new AOracleIconListBox, Table)},
        {"Trigger", trigger},
    };
    int row = 0;
    for (const auto& [label, box] : boxes) {
        grid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        grid->addWidget(box, row++, 1, 1, 3);
    }
    const std::pair<const char*, int> times[] = {{"Created", Created}, {"Modified", Modified}};
    for (int column = 0; const auto& [label, id] : times) {
        auto* edit = SetControlId(new QLineEdit, id);
        edit->setEnabled(false);
        grid->addWidget(new QLabel(QString::fromLatin1(label)), row, column);
        grid->addWidget(edit, row, column + 1);
        column += 2;
    }
    ++row;

    // A group of options (a drawn radio button's group is its parent) or of check boxes, in one
    // row of the form.
    const auto group = [this, grid, &row](const char* title,
                                          std::initializer_list<std::pair<const char*, int>> items,
                                          bool options) {
        auto* box = new QGroupBox(QString::fromLatin1(title));
        auto* layout = new QHBoxLayout(box);
        for (const auto& [label, id] : items) {
            AButton* button = options ? static_cast<AButton*>(new ARadioButton(QString::fromLatin1(label)))
                                      : new ACheckBox(QString::fromLatin1(label));
            SetControlId(button, id);
            layout->addWidget(button);
            connect(button, &QAbstractButton::clicked, this, [this] { EnableForChoice(); });
        }
        grid->addWidget(box, row++, 0, 1, 4);
    };
    group("Timing", {{"Before", Before}, {"After", After}, {"Instead of", InsteadOf}}, true);
    group("Triggering event", {{"Insert", Insert}, {"Update", Update}, {"Delete", Delete}}, false);
    // The columns of UPDATE OF.
    m_columns = new ColumnMover(QStringLiteral("Tables columns"), QStringLiteral("Fire trigger when updated"),
                                ColumnMover::Order::Sorted);
    SetControlId(m_columns->AvailableList(), TableColumns);
    SetControlId(m_columns->ChosenList(), UpdateColumns);
    grid->addWidget(m_columns, row++, 0, 1, 4);
    group("Fire for", {{"Each row", EachRow}, {"Statement", Statement}}, true);

    auto* when = SetControlId(new QPlainTextEdit, When);
    when->setToolTip(Strings::load(StringId::OracleSqlSentAsWritten));
    when->setTabChangesFocus(true);
    grid->addWidget(new QLabel(QStringLiteral("When clause")), row, 0);
    grid->addWidget(when, row++, 1, 1, 3);
    auto* referencing = new QGroupBox(QStringLiteral("Referencing"));
    auto* names = new QGridLayout(referencing);
    const std::pair<const char*, int> correlations[] = {{"New as :", NewAs}, {"Old as :", OldAs}};
    for (int column = 0; const auto& [label, id] : correlations) {
        auto* edit = SetControlId(new QLineEdit, id);
        UpperCaseTyping::Attach(edit);
        names->addWidget(new QLabel(QString::fromLatin1(label)), 0, column);
        names->addWidget(edit, 0, column + 1);
        column += 2;
    }
    grid->addWidget(referencing, row++, 0, 1, 4);
    grid->setRowStretch(row, 1);

    connect(qobject_cast<QComboBox*>(GetDlgItem(Table)), &QComboBox::activated, this,
            [this] { RunLoad(LoadChosenTable()); });
    connect(trigger, &QComboBox::activated, this, [this] { RunLoad(LoadChosenTrigger()); });
}

Header AOracleTriggerDlg::Values() const {
    Header header;
    header.schema = GetControlText(Schema);
    header.trigger = CurrentTriggerName();
    header.tableOwner = m_tableOwner.isEmpty() ? header.schema : m_tableOwner;
    header.table = GetControlText(Table);
    header.timing = GetCheck(Before) != 0      ? Timing::Before
                    : GetCheck(After) != 0     ? Timing::After
                    : GetCheck(InsteadOf) != 0 ? Timing::InsteadOf
                                               : Timing::None;
    header.onInsert = GetCheck(Insert) != 0;
    header.onUpdate = GetCheck(Update) != 0;
    header.onDelete = GetCheck(Delete) != 0;
    header.updateColumns = m_columns->ChosenColumns();
    header.eachRow = GetCheck(EachRow) != 0;
    header.when = GetControlText(When);
    header.newName = GetControlText(NewAs).trimmed();
    header.oldName = GetControlText(OldAs).trimmed();
    const bool alter = IsAlterMode() != 0;
    header.enabled = !alter || m_loadedEnabled;
    header.creation = alter ? OracleDdlValues::Creation::ReplaceLoaded : OracleDdlValues::Creation::New;
    return header;
}

QString AOracleTriggerDlg::CurrentTriggerName() const {
    return IsAlterMode() != 0 ? const_cast<AOracleTriggerDlg*>(this)->GetObjectA()
                              : GetControlText(Trigger).trimmed();
}

FormLoad<> AOracleTriggerDlg::LoadForm() {
    const QString trigger = IsAlterMode() != 0 ? GetObjectA() : QString();
    const QString table = IsAlterMode() != 0 ? QString() : FolderTable();
    if (co_await LoadData(GetSchema(), trigger) != 0) {
        DoDataExchange(true);
        if (!table.isEmpty() && IconBox(Table)->SelectTheItem(table) >= 0) {
            co_await LoadChosenTable();
        }
    }
}

QString AOracleTriggerDlg::FolderTable() {
    ATreeElement* node = GetMainElement();
    if (node == nullptr ||
        (node->GetType() != TableTriggersFolder && node->GetType() != ViewTriggersFolder)) {
        return {};
    }
    const QString* table = node->GetObjectA();
    return table != nullptr ? *table : QString();
}

FormLoad<int> AOracleTriggerDlg::LoadData(QString schema, QString trigger) {
    if (IsAlterMode() != 0) {
        bool cut = false;
        const std::vector<std::optional<QList<QStringList>>> rows =
            co_await QueryThen({DetailsQuery(schema, trigger), DetailCount}, &cut,
                               [schema](const QStringList& details) { return AlterReads(schema, details); });
        const std::optional<QList<QStringList>>& details = rows[AlterDetails];
        if (!details) {
            co_return 0;
        }
        if (details->isEmpty()) {
            ShowMessage(StringId::OracleTriggerNotFound, {schema, trigger});
            co_return 0;
        }
        m_loadedBody = details->first().value(TriggerBody);
        m_loadedBodyCut = cut;
        ShowAlter(schema, details->first(), rows);
    } else {
        co_await LoadCreate(schema);
    }
    GetSchema() = schema;
    GetObjectA() = trigger;
    SetTitle();
    co_return 1;
}

void AOracleTriggerDlg::ShowNames(int box, const std::optional<QList<QStringList>>& rows, int image) {
    if (rows) {
        static_cast<AOracleIconListBox*>(GetDlgItem(box))->InsertTheItems(image, FirstColumn(*rows));
    }
}

void AOracleTriggerDlg::ShowSchemas(const std::optional<QList<QStringList>>& rows, const QString& selected) {
    ResetContent(Schema);
    ShowNames(Schema, rows, SchemaImage);
    static_cast<AOracleIconListBox*>(GetDlgItem(Schema))->SelectTheItem(selected);
}

void AOracleTriggerDlg::ShowTriggers(const std::optional<QList<QStringList>>& rows, const QString& trigger) {
    ResetContent(Trigger);
    ShowNames(Trigger, rows, TriggerImage);
    if (!trigger.isEmpty()) {
        static_cast<AOracleIconListBox*>(GetDlgItem(Trigger))->SelectTheItem(trigger);
    } else {
        SetCurSel(Trigger, -1);
        SetControlText(Trigger, QString());
    }
}

void AOracleTriggerDlg::ShowColumns(const std::optional<QList<QStringList>>& rows,
                                    const QStringList& chosen) {
    m_columns->SetColumns(rows ? FirstColumn(*rows) : QStringList(), chosen);
}

FormLoad<> AOracleTriggerDlg::LoadCreate(QString schema) {
    ResetContent(Schema);
    AddEntry(Schema, schema, SchemaImage);
    SetCurSel(Schema, 0);
    m_tableOwner = schema;
    m_loadedBody.clear();
    m_loadedBodyCut = false;
    SetControlText(Created, QString());
    SetControlText(Modified, QString());
    ClearTrigger();
    // The schema's triggers and tables in one turn on the worker; its views after the tables.
    enum { TriggerRows, TableRows };
    const std::vector<std::optional<QList<QStringList>>> rows =
        co_await QueryEach({{TriggersQuery(schema), 1}, {TablesQuery(schema), 1}});
    ShowTriggers(rows[TriggerRows], QString());
    ResetContent(Table);
    if (rows[TableRows]) {
        auto* box = static_cast<AOracleIconListBox*>(GetDlgItem(Table));
        box->InsertTheItems(TableImage, FirstColumn(*rows[TableRows]));
        ShowNames(Table, co_await Query(ViewsQuery(schema), 1), ViewImage);
    }
    SetCurSel(Table, -1);
    m_columns->Clear();
    EnableControl(Schema, false);
    EnableControl(Table, true);
    EnableControl(Trigger, true);
    EnableForChoice();
}

void AOracleTriggerDlg::ShowAlter(const QString& schema, const QStringList& details,
                                  const std::vector<std::optional<QList<QStringList>>>& rows) {
    const QString trigger = details[OracleTriggerStatements::TriggerName];
    m_tableOwner = details[TableOwner];
    ShowSchemas(rows[AlterSchemas], schema);
    ResetContent(Table);
    AddEntry(Table, details[TableName],
             details[BaseObjectType] == QLatin1String("VIEW") ? ViewImage : TableImage);
    SetCurSel(Table, 0);
    m_loadedEnabled = details[Status] != QLatin1String("DISABLED");
    ShowTimes(rows[AlterTimes]);
    ShowTriggers(rows[AlterTriggers], trigger);
    const QStringList chosen = rows[AlterChosen] ? FirstColumn(*rows[AlterChosen]) : QStringList();
    if (const std::optional<Header> header = FromDictionary(RowOf(details, chosen)); header) {
        ShowHeader(*header);
    }
    ShowColumns(rows[AlterColumns], chosen);
    EnableControl(Schema, false);
    EnableControl(Table, false);
    EnableControl(Trigger, false);
    EnableForChoice();
}

void AOracleTriggerDlg::ShowHeader(const Header& header) {
    const std::pair<int, bool> checks[] = {
        {Before, header.timing == Timing::Before},
        {After, header.timing == Timing::After},
        {InsteadOf, header.timing == Timing::InsteadOf},
        {Insert, header.onInsert},
        {Update, header.onUpdate},
        {Delete, header.onDelete},
        {EachRow, header.eachRow},
        {Statement, !header.eachRow},
    };
    for (const auto& [control, on] : checks) {
        SetCheck(control, on ? 1 : 0);
    }
    SetControlText(When, header.when);
    SetControlText(NewAs, header.newName);
    SetControlText(OldAs, header.oldName);
}

void AOracleTriggerDlg::ShowTimes(const std::optional<QList<QStringList>>& times) {
    const QStringList row = times && !times->isEmpty() ? times->first() : QStringList();
    SetControlText(Created, row.value(0));
    SetControlText(Modified, row.value(1));
}

void AOracleTriggerDlg::ClearTrigger() {
    ShowHeader(Header());
    SetControlText(When, QString());
    SetControlText(NewAs, QString());
    SetControlText(OldAs, QString());
    SetAlterMode(0);
}

void AOracleTriggerDlg::EnableForChoice() {
    const Header header = Values();
    const bool insteadOf = header.timing == Timing::InsteadOf;
    if (insteadOf && !header.eachRow) {
        // An INSTEAD OF trigger fires for each row.
        SetCheck(EachRow, 1);
        SetCheck(Statement, 0);
    }
    const bool tableChosen = !GetControlText(Table).isEmpty();
    for (int event : {Insert, Update, Delete}) {
        EnableControl(event, tableChosen);
    }
    EnableControl(EachRow, !insteadOf);
    EnableControl(Statement, !insteadOf);
    const bool eachRow = GetCheck(EachRow) != 0;
    EnableControl(When, eachRow && !insteadOf);
    EnableControl(NewAs, eachRow);
    EnableControl(OldAs, eachRow);
    m_columns->setEnabled(tableChosen && header.onUpdate && !insteadOf);
}

FormLoad<> AOracleTriggerDlg::LoadChosenTable() {
    const QString table = GetControlText(Table);
    if (IsAlterMode() != 0 || table.isEmpty()) {
        co_return;
    }
    const QString schema = GetControlText(Schema);
    m_tableOwner = schema;
    ResetContent(Trigger);
    // The table's triggers and columns in one turn on the worker.
    enum { TriggerRows, ColumnRows };
    const std::vector<std::optional<QList<QStringList>>> rows =
        co_await QueryEach({{TableTriggersQuery(schema, table), 1}, {ColumnsQuery(schema, table), 1}});
    ShowNames(Trigger, rows[TriggerRows], TriggerImage);
    SetCurSel(Trigger, -1);
    ShowColumns(rows[ColumnRows], {});
    EnableForChoice();
}

bool AOracleTriggerDlg::HasUnsavedChanges() const {
    return AOracleDirectSaveForm::HasUnsavedChanges() || (m_body != nullptr && m_body->IsTextModified());
}

bool AOracleTriggerDlg::MayReplaceBody(const QString& trigger) {
    if (m_body == nullptr || !m_body->IsTextModified()) {
        return true;
    }
    return MessageBox::question(Strings::fill(Strings::load(StringId::OracleDiscardTextChanges),
                                              {GetControlText(Schema) + QLatin1Char('.') + trigger})) ==
           MessageBox::IdYes;
}

FormLoad<> AOracleTriggerDlg::LoadChosenTrigger() {
    const QString trigger = GetControlText(Trigger);
    if (IsAlterMode() != 0 || trigger.isEmpty() || !GetEntries(Trigger).contains(trigger)) {
        co_return;
    }
    if (!MayReplaceBody(trigger)) {
        SetCurSel(Trigger, -1);
        SetControlText(Trigger, QString());
        co_return;
    }
    SetAlterMode(1);
    if (co_await LoadData(GetControlText(Schema), trigger) == 0) {
        SetAlterMode(0);
        co_return;
    }
    if (m_body != nullptr) {
        m_body->ReplaceText(m_loadedBody, m_loadedBodyCut);
    }
    if (m_loadedBodyCut) {
        ShowMessage(StringId::OracleTextCut, {});
    }
    Retitle();
}

void AOracleTriggerDlg::Retitle() {
    for (AViewContainer* container : {GetContainer(), m_body != nullptr ? m_body->GetContainer() : nullptr}) {
        if (container != nullptr) {
            container->SetNewTitle(GetSchema(), GetObjectA());
        }
    }
}
