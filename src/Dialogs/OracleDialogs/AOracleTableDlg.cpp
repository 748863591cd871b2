/*
 * Shows one table's storage attributes for creating or altering it, together with a column grid
 * that is a view of its own. A load reads the dictionary first and then goes one of two ways by
 * the alter mode, filling the controls from the found row or with defaults, and afterwards sets
 * which controls are enabled. The field tables tie the step edits to members of Attributes, and
 * building, filling and reading the form all walk them. Picking a listed table while creating
 * switches the form to altering that table, and the grid is reloaded after the form.
 */
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/OracleStatements.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleTableFormStringIds.h"
#include "Frames/AViewContainer.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/SqlLiteral.h"
#include "platform/CommandIds.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <span>

using namespace OracleTableStatements;

namespace {

constexpr int TableDialog = 345;
constexpr int TablesFolder = 129;
constexpr int SchemaImage = 0;
constexpr int TableImage = 9;
constexpr int ClusterImage = 12;
constexpr int TablespaceImage = 64;
constexpr int DetailColumns = 18;
const QString UnlimitedExtents = QStringLiteral("2147483645");
constexpr qlonglong Kilobyte = 1024;

// Indexes into the details row, in the order of DetailsQuery's select list. A column put into the
// middle of that list needs its name at the same place here, or FromDetails and ShowAlter read
// shifted values; DetailColumns has to equal the number of both.
enum Detail {
    Owner,
    TableNameColumn,
    TablespaceName,
    ClusterName,
    PctFreeColumn,
    PctUsedColumn,
    IniTransColumn,
    MaxTransColumn,
    InitialExtentColumn,
    NextExtentColumn,
    MinExtentsColumn,
    MaxExtentsColumn,
    PctIncreaseColumn,
    FreelistsColumn,
    FreelistGroupsColumn,
    BufferPoolColumn,
    ClusterOwner,
    Comments
};

// The edits with their step controls and labels, and where each stands in the builder's values.
struct StepField {
    int edit;
    int spin;
    const char* label;
    // A pointer to member, so that Values writes and ShowAlter reads the same field through one
    // table; a row added to a group is laid out, shown and read back without more code.
    QString Attributes::*member;
};
constexpr StepField AttributeFields[] = {
    {AOracleTableDlg::PctFree, 1231, "Pct Free :", &Attributes::pctFree},
    {AOracleTableDlg::PctUsed, 1236, "Pct Used:", &Attributes::pctUsed},
    {AOracleTableDlg::IniTrans, 1233, "Int trans :", &Attributes::iniTrans},
    {AOracleTableDlg::MaxTrans, 1235, "Max trans :", &Attributes::maxTrans},
};
constexpr StepField StorageFields[] = {
    {AOracleTableDlg::InitialExtent, 1238, "Initial extent (Kb) :", &Attributes::initialExtent},
    {AOracleTableDlg::NextExtent, 1245, "Next extent (Kb) :", &Attributes::nextExtent},
    {AOracleTableDlg::MinExtents, 1240, "Min extents :", &Attributes::minExtents},
    {AOracleTableDlg::MaxExtents, 1246, "Max extents :", &Attributes::maxExtents},
    {AOracleTableDlg::PctIncrease, 1242, "Pct increase :", &Attributes::pctIncrease},
    {AOracleTableDlg::Freelists, 1248, "Freelists :", &Attributes::freelists},
    {AOracleTableDlg::FreelistGroups, 1251, "Freelist Groups:", &Attributes::freelistGroups},
};
const std::span<const StepField> FieldGroups[] = {AttributeFields, StorageFields};
// The fields Oracle does not alter: disabled in ALTER mode.
constexpr int CreateOnlyFields[] = {AOracleTableDlg::InitialExtent, AOracleTableDlg::MinExtents,
                                    AOracleTableDlg::Freelists, AOracleTableDlg::FreelistGroups};

QString NoneChoice() {
    return Strings::load(StringId::OracleNoneChoice);
}

QString TablesQuery(const QString& schema) {
    return QStringLiteral("SELECT table_name FROM   sys.all_tables WHERE  owner = %1")
        .arg(SqlLiteral::quoted(schema));
}

// What the form reads in alter mode after the table's details, once they have found it: sent in
// the details' turn, after them, in this order.
enum AlterRead { AlterDetails, AlterSchemas, AlterTables };
// LoadData finds the answers by position: the details are rows[0], so the first entry here becomes
// rows[1], AlterSchemas, and the second rows[2], AlterTables.
std::vector<OracleFormQuery::Asked> AlterReads(const QString& schema) {
    return {{AOracleUtil::GetSQLSchema(), 1}, {TablesQuery(schema), 1}};
}

// The byte count in whole kilobytes; empty stays empty.
QString InKilobytes(const QString& bytes) {
    // Whole division drops the remainder: 65536 gives 64, and 1500 gives 1.
    return bytes.isEmpty() ? QString() : QString::number(bytes.toLongLong() / Kilobyte);
}

} // namespace

// The join gives a row when both views hold the table under the same owner and name. The arg call
// takes both values together, so a %2 inside the first is not replaced by the second.
QString AOracleTableDlg::DetailsQuery(const QString& schema, const QString& table) {
    return QStringLiteral(
               "SELECT t.owner,        t.table_name,        t.tablespace_name,        t.cluster_name,        "
               "t.pct_free,        t.pct_used,        t.ini_trans,        t.max_trans,        "
               "t.initial_extent,        t.next_extent,        t.min_extents,        t.max_extents,        "
               "t.pct_increase,        t.freelists,        t.freelist_groups,        t.buffer_pool,        "
               "t.owner,        c.comments FROM   sys.all_tables t,        sys.all_tab_comments c WHERE  "
               "t.owner = %1 AND    t.table_name = %2 AND    t.owner = c.owner AND    t.table_name = "
               "c.table_name")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(table));
}

QString AOracleTableDlg::ColumnQuery(const QString& schema, const QString& table, const QString& column) {
    return QStringLiteral(
               "SELECT column_name,        data_type,        data_length,        data_precision,        "
               "data_scale,        nullable,        data_default,        char_used,        char_length "
               "FROM   sys.all_tab_columns WHERE  owner       = %1 AND    table_name  = %2 AND    "
               "column_name = %3")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(table), SqlLiteral::quoted(column));
}

AOracleTableDlg::AOracleTableDlg()
    : AOracleDirectSaveForm(TableDialog, StringId::OracleTableTitle, TablesFolder) {
    auto* grid = new QGridLayout(GetFormPage());
    auto* schema = SetControlId(new AOracleIconListBox, Schema);
    auto* table = SetControlId(new AOracleIconListBox, Table);
    table->setEditable(true);
    // Enter in the box must not make a typed name one of the listed tables.
    table->setInsertPolicy(QComboBox::NoInsert);
    table->SetUppercase();
    auto* clusterSchema = SetControlId(new AOracleIconListBox, ClusterSchema);
    auto* cluster = SetControlId(new AOracleIconListBox, Cluster);
    for (QWidget* box : {static_cast<QWidget*>(clusterSchema), static_cast<QWidget*>(cluster)}) {
        box->setToolTip(Strings::load(StringId::OracleClusterBoxNotAvailable));
    }
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Schema", schema},
        {"Table", table},
        {"Clusterschema", clusterSchema},
        {"Cluster", cluster},
        {"Comment", SetControlId(new QLineEdit, Comment)},
        {"Tablespace", SetControlId(new AOracleIconListBox, Tablespace)},
        {"Bufferpool :", SetControlId(new QComboBox, BufferPool)},
    };
    int row = 0;
    for (const auto& [label, box] : boxes) {
        grid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        grid->addWidget(box, row++, 1, 1, 5);
    }
    // The step edits in two columns of their group.
    const auto group = [this, grid, &row](const char* title, std::span<const StepField> fields) {
        auto* box = new QGroupBox(QString::fromLatin1(title));
        auto* layout = new QGridLayout(box);
        for (int index = 0; index < int(fields.size()); ++index) {
            const StepField& field = fields[std::size_t(index)];
            AddStepEdit(layout, index / 2, (index % 2) * 3, QString::fromLatin1(field.label), field.edit,
                        field.spin);
        }
        grid->addWidget(box, row++, 0, 1, 6);
        return layout;
    };
    group("Tablespace storage, extents and storage", AttributeFields);
    QGridLayout* storageGrid = group("Storage", StorageFields);
    auto* unlimited = SetControlId(new ACheckBox(QStringLiteral("unlimited Max extents")), Unlimited);
    // The seven storage fields take rows 0 to 3, two to a row, so the check box gets row 4; more
    // than eight fields would run into it.
    storageGrid->addWidget(unlimited, 4, 0, 1, 6);
    grid->setRowStretch(row, 1);

    // clicked comes from a click and not from a check set in code, which is why EnableForMode
    // applies the same rule after a load.
    connect(unlimited, &QAbstractButton::clicked, this,
            [this] { EnableControl(MaxExtents, GetCheck(Unlimited) == 0); });
    connect(table, &QComboBox::activated, this, [this] { RunLoad(LoadChosenTable()); });
}

Attributes AOracleTableDlg::Values() const {
    Attributes values;
    for (std::span<const StepField> fields : FieldGroups) {
        for (const StepField& field : fields) {
            values.*(field.member) = GetControlText(field.edit).trimmed();
        }
    }
    values.comment = GetControlText(Comment).trimmed();
    const QString pool = GetControlText(BufferPool);
    // The none entry is a text for the user; in the builder's values no pool is an empty string.
    values.bufferPool = pool == NoneChoice() ? QString() : pool;
    values.unlimited = GetCheck(Unlimited) != 0;
    return values;
}

// In alter mode the name is the loaded table's, whatever the box holds. The const_cast is there
// because GetObjectA is not const; the name is read and not changed.
QString AOracleTableDlg::TableName() const {
    return IsAlterMode() != 0 ? const_cast<AOracleTableDlg*>(this)->GetObjectA()
                              : GetControlText(Table).trimmed();
}

FormLoad<> AOracleTableDlg::LoadForm() {
    const QString table = IsAlterMode() != 0 ? GetObjectA() : QString();
    if (co_await LoadData(GetSchema(), table) != 0) {
        DoDataExchange(true);
    }
    // The grid is filled once, on the form's first load, even when LoadData returned 0. The flag
    // is set before the wait, so that a second load started meanwhile does not fill it again.
    if (!m_gridFilled && m_grid != nullptr) {
        // The grid reads the dictionary in the form's turn on the connection.
        m_gridFilled = true;
        co_await m_grid->FirstFill();
    }
}

FormLoad<int> AOracleTableDlg::LoadData(QString schema, QString table) {
    const bool alter = IsAlterMode() != 0;
    const std::vector<std::optional<QList<QStringList>>> rows = co_await QueryThen(
        {DetailsQuery(schema, table), DetailColumns}, nullptr,
        alter ? OracleFormQuery::FollowUps([schema](const QStringList&) { return AlterReads(schema); })
              : OracleFormQuery::FollowUps());
    const std::optional<QList<QStringList>>& details = rows[AlterDetails];
    if (!details) {
        co_return 0;
    }
    if (alter) {
        // This check has to stand before ShowAlter, which indexes the schemas and tables answers:
        // those queries are sent once the details have found the table, so with no row there may
        // be nothing to index.
        if (details->isEmpty()) {
            ShowMessage(StringId::OracleTableNotFound, {schema, table});
            co_return 0;
        }
        ShowAlter(schema, table, details->first(), rows);
    } else {
        co_await LoadCreate(schema);
    }
    // Comes after the filling, since it looks at the number of tablespaces and at the unlimited
    // check box.
    EnableForMode();
    SetTitle();
    co_return 1;
}

// Adds to the box without emptying it, so that LoadCreate can put the none entry first and have it
// selected here.
FormLoad<> AOracleTableDlg::FillSchemas(int box, QString selected) {
    ShowSchemas(box, co_await Query(AOracleUtil::GetSQLSchema(), 1), selected);
}

void AOracleTableDlg::ShowSchemas(int box, const std::optional<QList<QStringList>>& schemas,
                                  const QString& selected) {
    if (schemas) {
        for (const QStringList& row : *schemas) {
            AddEntry(box, row.first(), SchemaImage);
        }
    }
    // The cast holds for boxes made as AOracleIconListBox; BufferPool is a plain QComboBox and
    // must not be passed. The selection is made even when no schemas came.
    static_cast<AOracleIconListBox*>(GetDlgItem(box))->SelectTheItem(selected);
}

void AOracleTableDlg::FillBufferPool(const QString& selected) {
    ResetContent(BufferPool);
    AddEntry(BufferPool, NoneChoice(), -1);
    const QStringList& pools = OracleDdlValues::BufferPools();
    for (const QString& pool : pools) {
        AddEntry(BufferPool, pool, -1);
    }
    // The none entry shifts the pools by one: the pool at index 1 is entry 2, and a name that is
    // not listed gives -1 + 1 = 0, the none entry.
    SetCurSel(BufferPool, int(pools.indexOf(selected)) + 1);
}

Attributes AOracleTableDlg::FromDetails(const QStringList& details) {
    Attributes shown;
    shown.comment = details[Comments];
    shown.pctFree = details[PctFreeColumn];
    shown.pctUsed = details[PctUsedColumn];
    shown.iniTrans = details[IniTransColumn];
    shown.maxTrans = details[MaxTransColumn];
    shown.initialExtent = InKilobytes(details[InitialExtentColumn]);
    // A null next extent or percent increase is shown as 0, where the other numbers stay empty.
    shown.nextExtent =
        details[NextExtentColumn].isEmpty() ? QStringLiteral("0") : InKilobytes(details[NextExtentColumn]);
    shown.minExtents = details[MinExtentsColumn];
    shown.maxExtents = details[MaxExtentsColumn];
    shown.pctIncrease =
        details[PctIncreaseColumn].isEmpty() ? QStringLiteral("0") : details[PctIncreaseColumn];
    shown.freelists = details[FreelistsColumn];
    shown.freelistGroups = details[FreelistGroupsColumn];
    shown.unlimited = details[MaxExtentsColumn] == UnlimitedExtents;
    for (const QString& pool : OracleDdlValues::BufferPools()) {
        // The dictionary's text may be just the beginning of a pool's name. The empty test is
        // needed because startsWith is true for an empty string, which would match each pool in
        // turn and leave the last one chosen.
        if (!details[BufferPoolColumn].isEmpty() && pool.startsWith(details[BufferPoolColumn])) {
            shown.bufferPool = pool;
        }
    }
    return shown;
}

void AOracleTableDlg::ShowAlter(const QString& schema, const QString& table, const QStringList& details,
                                const std::vector<std::optional<QList<QStringList>>>& rows) {
    ResetContent(Schema);
    ShowSchemas(Schema, rows[AlterSchemas], schema);
    ResetContent(Table);
    ShowTables(rows[AlterTables], table);
    ResetContent(ClusterSchema);
    ResetContent(Cluster);
    const bool clustered = !details[ClusterOwner].isEmpty() && !details[ClusterName].isEmpty();
    AddEntry(ClusterSchema, clustered ? details[ClusterOwner] : NoneChoice(), SchemaImage);
    AddEntry(Cluster, clustered ? details[ClusterName] : NoneChoice(), ClusterImage);
    SetCurSel(ClusterSchema, 0);
    SetCurSel(Cluster, 0);
    ResetContent(Tablespace);
    AddEntry(Tablespace, details[TablespaceName], TablespaceImage);
    SetCurSel(Tablespace, 0);
    const Attributes shown = FromDetails(details);
    for (std::span<const StepField> fields : FieldGroups) {
        for (const StepField& field : fields) {
            SetControlText(field.edit, shown.*(field.member));
        }
    }
    SetControlText(Comment, shown.comment);
    SetCheck(Unlimited, shown.unlimited ? 1 : 0);
    FillBufferPool(shown.bufferPool);
    GetObjectA() = table;
    // Read back from the controls and not copied from shown, so that it has gone through the same
    // trimming and pool lookup as a later call of Values; it has to stay after the last control is
    // filled.
    m_loaded = Values();
}

FormLoad<> AOracleTableDlg::LoadCreate(QString schema) {
    ResetContent(Schema);
    AddEntry(Schema, schema, SchemaImage);
    SetCurSel(Schema, 0);
    ResetContent(ClusterSchema);
    AddEntry(ClusterSchema, NoneChoice(), SchemaImage);
    co_await FillSchemas(ClusterSchema, NoneChoice());
    ResetContent(Cluster);
    AddEntry(Cluster, NoneChoice(), ClusterImage);
    SetCurSel(Cluster, 0);
    ResetContent(Tablespace);
    AddEntry(Tablespace, NoneChoice(), TablespaceImage);
    AOracleConnection* oracle = Oracle();
    const QString user = oracle != nullptr ? *oracle->GetUser() : QString();
    if (const std::optional<QList<QStringList>> tablespaces =
            co_await Query(OracleStatements::Tablespaces(user), 1);
        tablespaces) {
        for (const QStringList& row : *tablespaces) {
            AddEntry(Tablespace, row.first(), TablespaceImage);
        }
    }
    // More than one entry means there is a tablespace besides the none entry; if the query brought
    // nothing, the box is disabled with none selected.
    EnableControl(Tablespace, GetEntries(Tablespace).size() > 1);
    SetCurSel(Tablespace, 0);
    const std::pair<int, const char*> defaults[] = {
        {PctFree, "10"}, {PctUsed, "40"}, {MinExtents, "1"}, {MaxExtents, "1"}, {PctIncrease, "50"}};
    for (const auto& [control, value] : defaults) {
        SetControlText(control, QString::fromLatin1(value));
    }
    FillBufferPool(QString());
    co_await SetTables(schema);
    // Cleared after the list is filled, so that a new table starts without a name and not with a
    // listed one.
    SetControlText(Table, QString());
}

FormLoad<> AOracleTableDlg::SetTables(QString schema) {
    ResetContent(Table);
    ShowTables(co_await Query(TablesQuery(schema), 1), std::nullopt);
}

// The callers empty the box first, which makes an index in names the index in the box: with DEPT
// and EMP listed, EMP is 1 in both. No answer leaves the box empty; a table that is not listed
// leaves the selection alone.
void AOracleTableDlg::ShowTables(const std::optional<QList<QStringList>>& tables,
                                 const std::optional<QString>& table) {
    if (!tables) {
        return;
    }
    QStringList names;
    names.reserve(tables->size());
    for (const QStringList& row : *tables) {
        names << row.first();
    }
    auto* box = static_cast<AOracleIconListBox*>(GetDlgItem(Table));
    box->InsertTheItems(TableImage, names);
    if (!table) {
        SetCurSel(Table, -1);
    } else if (const qsizetype listed = names.indexOf(*table); listed >= 0) {
        // The box lists the names in their order: the name's place, found without asking the box's
        // model item by item over tens of thousands of tables.
        box->setCurrentIndex(int(listed));
    }
}

void AOracleTableDlg::EnableForMode() {
    const bool alter = IsAlterMode() != 0;
    EnableControl(Schema, false);
    EnableControl(Table, !alter);
    EnableControl(ClusterSchema, false);
    EnableControl(Cluster, false);
    EnableControl(Tablespace, !alter && GetEntries(Tablespace).size() > 1);
    for (int field : CreateOnlyFields) {
        EnableControl(field, !alter);
    }
    // Depends on the check box and not on the mode: a maximum can be altered, but it has no
    // meaning beside unlimited.
    EnableControl(MaxExtents, GetCheck(Unlimited) == 0);
}

// The mode decides how the grid starts again, so it has to be set before the call: 1 is passed for
// a new table and 0 for an existing one.
FormLoad<> AOracleTableDlg::ReloadGrid() {
    if (m_grid != nullptr) {
        m_grid->DeInitTheGrid(0);
        co_await m_grid->InitTheGrid(IsAlterMode() != 0 ? 0 : 1);
    }
}

void AOracleTableDlg::Retitle(const QString& table) {
    for (AViewContainer* container : {GetContainer(), m_grid != nullptr ? m_grid->GetContainer() : nullptr}) {
        if (container != nullptr) {
            container->SetNewTitle(GetSchema(), table);
        }
    }
}

FormLoad<> AOracleTableDlg::LoadChosenTable() {
    const QString table = GetControlText(Table);
    // A typed name that is not in the list is the new table's name and must not load anything; the
    // comparison is exact, case included.
    if (IsAlterMode() != 0 || table.isEmpty() || GetEntries(Table).indexOf(table) < 0) {
        co_return;
    }
    // Mode and name are set before the load, because LoadData and ReloadGrid branch on the mode
    // and TableName reads both.
    SetAlterMode(1);
    GetObjectA() = table;
    if (co_await LoadData(GetSchema(), table) != 0) {
        co_await ReloadGrid();
        Retitle(table);
    }
}

// The column commands belong to the grid, and passing them on makes them work while the form is
// the active view. Without a grid they go to the base class like the rest.
bool AOracleTableDlg::OnCommand(int commandId) {
    if ((commandId == CommandId::AddColumn || commandId == CommandId::DropColumn) && m_grid != nullptr) {
        return m_grid->OnCommand(commandId);
    }
    return AOracleDirectSaveForm::OnCommand(commandId);
}

// The condition has to match OnCommand's, so that the state shown comes from the view that will
// carry out the command.
bool AOracleTableDlg::OnUpdateCommand(int commandId, CommandState& state) {
    if ((commandId == CommandId::AddColumn || commandId == CommandId::DropColumn) && m_grid != nullptr) {
        return m_grid->OnUpdateCommand(commandId, state);
    }
    return AOracleDirectSaveForm::OnUpdateCommand(commandId, state);
}
