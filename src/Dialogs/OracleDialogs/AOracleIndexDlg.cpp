/*
 * Drives a form that creates an Oracle index or alters an existing one. LoadData reads the index's
 * dictionary row and, by the alter mode, fills the controls through LoadAlter or LoadCreate;
 * EnableForMode then decides which of them can be edited. SaveForm gathers the controls into a
 * Form, has Create or Alter build a statement or a refusal, and runs the statement. AfterSave then
 * reloads the form from the dictionary. The loads are coroutines that wait for queries on a
 * worker, so control returns to the window between their steps. The alter mode must be set before
 * LoadData is called, because it picks the path.
 */
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"

#include "DBUtilities/OracleStatements.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/ColumnMover.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/Controls/MacButtons/ARadioButton.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleIndexFormStringIds.h"
#include "Frames/AViewContainer.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/SqlLiteral.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

using namespace OracleIndexStatements;

namespace {

constexpr int IndexDialog = 8607;
constexpr int IndexesFolder = 108;
constexpr int SchemaImage = 0;
constexpr int TableImage = 9;
constexpr int IndexImage = 11;
constexpr int ClusterImage = 12;
constexpr int TablespaceImage = 64;
// The number of columns DetailsQuery selects. It is passed to Query with the statement, so a
// column added there or taken away must change this count too.
constexpr int DetailColumns = 50;
const QString UnlimitedExtents = QStringLiteral("2147483645");
constexpr qlonglong Kilobyte = 1024;

// The columns of the details query the form shows.
enum Detail {
    // The values are zero-based positions in the select list of DetailsQuery: index_type is the
    // third column, so it is 2, and buffer_pool is the fortieth, so it is 39. A column inserted
    // into that list shifts each position after it.
    IndexType = 2,
    TableName = 4,
    TableType = 5,
    Uniqueness = 6,
    Compression = 7,
    PrefixLengthColumn = 8,
    TablespaceName = 9,
    IniTransColumn = 10,
    MaxTransColumn = 11,
    InitialExtentColumn = 12,
    NextExtentColumn = 13,
    MinExtentsColumn = 14,
    MaxExtentsColumn = 15,
    PctIncreaseColumn = 16,
    FreelistsColumn = 19,
    FreelistGroupsColumn = 20,
    PctFreeColumn = 21,
    BufferPoolColumn = 39,
};

// A storage edit with its step control and label, and where it stands in the builder's values;
// alterable says whether ALTER INDEX can change it.
struct StepField {
    // One table entry serves the constructor, StorageValues, LoadAlter and EnableForMode, which
    // loop over the fields instead of naming them. A new field therefore needs an entry here and
    // no further code in those loops.
    int edit;
    int spin;
    const char* label;
    // A pointer to the member of Storage that takes the edit's text; StorageValues writes through
    // it.
    QString Storage::*member;
    int detail;
    bool alterable;
};
// The constructor places these two to a row from row 1 of their grid, so the three fields take
// rows 1 and 2 and the Storage box follows in row 3. A fifth field would run into that box.
constexpr StepField AttributeFields[] = {
    {AOracleIndexDlg::PctFree, 1154, "Pct Free :", &Storage::pctFree, PctFreeColumn, false},
    {AOracleIndexDlg::IniTrans, 1155, "Int trans :", &Storage::iniTrans, IniTransColumn, true},
    {AOracleIndexDlg::MaxTrans, 1156, "Max trans :", &Storage::maxTrans, MaxTransColumn, true},
};
// Seven fields, two to a row, fill rows 0 to 3 of the storage grid, and the unlimited check box
// stands in row 4. There is room for an eighth field beside the last one; a ninth would land on
// the check box's row.
constexpr StepField StorageFields[] = {
    {AOracleIndexDlg::InitialExtent, 1157, "Initial extent (Kb) :", &Storage::initialExtent,
     InitialExtentColumn, false},
    {AOracleIndexDlg::NextExtent, 1158, "Next extent (Kb) :", &Storage::nextExtent, NextExtentColumn, true},
    {AOracleIndexDlg::MinExtents, 1162, "Min extents :", &Storage::minExtents, MinExtentsColumn, false},
    {AOracleIndexDlg::MaxExtents, 1164, "Max extents :", &Storage::maxExtents, MaxExtentsColumn, true},
    {AOracleIndexDlg::PctIncrease, 1160, "Pct increase :", &Storage::pctIncrease, PctIncreaseColumn, true},
    {AOracleIndexDlg::Freelists, 1170, "Freelists :", &Storage::freelists, FreelistsColumn, false},
    {AOracleIndexDlg::FreelistGroups, 1171, "Freelist Groups:", &Storage::freelistGroups,
     FreelistGroupsColumn, false},
};
const std::span<const StepField> FieldGroups[] = {AttributeFields, StorageFields};
// The control ids of the column mover's buttons, in the order of the ColumnMover::Move values 0 to
// 3, since the constructor uses the same number for both.
constexpr int MoveButtonIds[] = {1000, 1001, 1002, 1004};

QString NoneChoice() {
    return Strings::load(StringId::OracleNoneChoice);
}

// The none entry is recognised by its text, so the boxes must be filled with the same NoneChoice
// that is compared here. The statement builder then gets an empty string where nothing was chosen.
QString OrEmptyForNone(const QString& choice) {
    return choice == NoneChoice() ? QString() : choice;
}

// The byte count in whole kilobytes; empty stays empty.
QString InKilobytes(const QString& bytes) {
    // Whole-number division drops the remainder: 65536 bytes give 64, and 1500 bytes give 1. An
    // empty value is kept apart because toLongLong would turn it into 0, which would look like a
    // real size.
    return bytes.isEmpty() ? QString() : QString::number(bytes.toLongLong() / Kilobyte);
}

// Options side by side in a widget of their own, which makes them one group.
QWidget* OptionGroup(std::initializer_list<QWidget*> options) {
    // Adding an option to the layout makes this widget its parent. The index kinds and the
    // directions each get such a widget, so that a choice in one set does not clear the choice in
    // the other.
    auto* group = new QWidget;
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* option : options) {
        layout->addWidget(option);
    }
    return group;
}

constexpr int KindOptions[] = {AOracleIndexDlg::Unique, AOracleIndexDlg::NonUnique, AOracleIndexDlg::Bitmap};
constexpr int DirectionOptions[] = {AOracleIndexDlg::Ascending, AOracleIndexDlg::Descending};

} // namespace

// Writes the state of each option in the group instead of setting just the chosen one, so the
// result does not depend on what was checked before. With KindOptions and Bitmap, Unique and
// NonUnique become 0 and Bitmap becomes 1.
void AOracleIndexDlg::CheckOption(std::span<const int> group, int chosen) {
    for (const int option : group) {
        SetCheck(option, option == chosen ? 1 : 0);
    }
}

// The order of the selected columns is fixed by the Detail positions. Both names go in through one
// arg call, which replaces the two markers in a single pass, so a name that itself contains a
// percent sign and a digit is not taken for a marker.
QString AOracleIndexDlg::DetailsQuery(const QString& schema, const QString& index) {
    return QStringLiteral(
               "SELECT owner, \t\tindex_name,\t\tindex_type, \t\ttable_owner, \t\ttable_name, "
               "\t\ttable_type, "
               "\t\tuniqueness, \t\tcompression, \t\tprefix_length, \t\ttablespace_name, \t\tini_trans, "
               "\t\tmax_trans, \t\tinitial_extent, \t\tnext_extent, \t\tmin_extents, \t\tmax_extents, "
               "\t\tpct_increase, \t\tpct_threshold, \t\tinclude_column, \t\tfreelists, \t\tfreelist_groups, "
               "\t\tpct_free, \t\tlogging, \t\tblevel, \t\tleaf_blocks, \t\tdistinct_keys, "
               "\t\tavg_leaf_blocks_per_key, \t\tavg_data_blocks_per_key, \t\tclustering_factor, \t\tstatus, "
               "\t\tnum_rows, \t\tsample_size, \t\tlast_analyzed, \t\tdegree, \t\tinstances, "
               "\t\tpartitioned, "
               "\t\ttemporary, \t\tgenerated, \t\tsecondary, \t\tbuffer_pool, \t\tuser_stats, \t\tduration, "
               "\t\tpct_direct_access, \t\tityp_owner, \t\tityp_name, \t\tparameters, \t\tglobal_stats, "
               "\t\tdomidx_status, \t\tdomidx_opstatus, \t\tfuncidx_status FROM   sys.all_indexes WHERE  "
               "owner = %1 AND    index_name = %2")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(index));
}

// Builds the controls, gives them their ids and connects them last, because the later methods and
// the connections find controls by id. The column mover keeps the chosen columns in the order they
// were inserted, which matters because column order is part of an index's definition.
AOracleIndexDlg::AOracleIndexDlg()
    : AOracleDirectSaveForm(IndexDialog, StringId::OracleIndexTitle, IndexesFolder),
      m_columns(new ColumnMover(QStringLiteral("Table/Cluster columns"), QStringLiteral("Indexed columns"),
                                ColumnMover::Order::AsInserted)) {
    auto* grid = new QGridLayout(GetFormPage());
    auto* schema = SetControlId(new AOracleIconListBox, Schema);
    auto* table = SetControlId(new AOracleIconListBox, Table);
    auto* index = SetControlId(new AOracleIconListBox, Index);
    index->setEditable(true);
    // Enter in the box must not make a typed name one of the listed indexes.
    index->setInsertPolicy(QComboBox::NoInsert);
    index->SetUppercase();
    auto* cluster = SetControlId(new AOracleIconListBox, Cluster);
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Schema", schema}, {"Table", table}, {"Index", index}, {"Cluster", cluster}};
    // Two label and box pairs go on each row: place 3, the cluster, gets row 1 with its label in
    // column 2 and its box in column 3.
    for (int place = 0; place < 4; ++place) {
        grid->addWidget(new QLabel(QString::fromLatin1(boxes[place].first)), place / 2, (place % 2) * 2);
        grid->addWidget(boxes[place].second, place / 2, (place % 2) * 2 + 1);
    }

    SetControlId(m_columns->AvailableList(), TableColumns);
    SetControlId(m_columns->ChosenList(), IndexedColumns);
    for (int move = 0; move < 4; ++move) {
        SetControlId(m_columns->Button(static_cast<ColumnMover::Move>(move)), MoveButtonIds[move]);
    }
    grid->addWidget(m_columns, 2, 0, 1, 3);
    auto* compress = SetControlId(new ACheckBox(QStringLiteral("Compress")), Compress);
    auto* prefix = SetControlId(new QLineEdit, PrefixLength);
    // Accepts up to ten digits and also an empty text, so the prefix length can be left out.
    prefix->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]{0,10}$")), prefix));
    auto* options = new QVBoxLayout;
    options->addWidget(OptionGroup({SetControlId(new ARadioButton(QStringLiteral("Unique")), Unique),
                                    SetControlId(new ARadioButton(QStringLiteral("Non-unique")), NonUnique),
                                    SetControlId(new ARadioButton(QStringLiteral("Bitmap")), Bitmap)}));
    options->addWidget(
        OptionGroup({SetControlId(new ARadioButton(QStringLiteral("Ascending")), Ascending),
                     SetControlId(new ARadioButton(QStringLiteral("Descending")), Descending)}));
    options->addWidget(compress);
    options->addWidget(prefix);
    options->addStretch();
    grid->addLayout(options, 2, 3);

    auto* attributes = new QGroupBox(QStringLiteral("Tablespace storage, extents and storage"));
    auto* attributeGrid = new QGridLayout(attributes);
    attributeGrid->addWidget(new QLabel(QStringLiteral("Tablespace")), 0, 0);
    attributeGrid->addWidget(SetControlId(new AOracleIconListBox, Tablespace), 0, 1, 1, 2);
    attributeGrid->addWidget(new QLabel(QStringLiteral("Bufferpool :")), 0, 3);
    attributeGrid->addWidget(SetControlId(new QComboBox, BufferPool), 0, 4, 1, 2);
    for (int place = 0; place < int(std::size(AttributeFields)); ++place) {
        const StepField& field = AttributeFields[place];
        AddStepEdit(attributeGrid, 1 + place / 2, (place % 2) * 3, QString::fromLatin1(field.label),
                    field.edit, field.spin);
    }
    auto* storage = new QGroupBox(QStringLiteral("Storage"));
    auto* storageGrid = new QGridLayout(storage);
    for (int place = 0; place < int(std::size(StorageFields)); ++place) {
        const StepField& field = StorageFields[place];
        AddStepEdit(storageGrid, place / 2, (place % 2) * 3, QString::fromLatin1(field.label), field.edit,
                    field.spin);
    }
    auto* unlimited = SetControlId(new ACheckBox(QStringLiteral("unlimited Max extents")), Unlimited);
    storageGrid->addWidget(unlimited, 4, 0, 1, 6);
    attributeGrid->addWidget(storage, 3, 0, 1, 6);
    grid->addWidget(attributes, 3, 0, 1, 4);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Qt sends activated and clicked for the user's actions, not when code changes a current index
    // or a check state. Methods that set the controls themselves therefore have to call
    // EnableForMode afterwards.
    connect(table, &QComboBox::activated, this, [this] { RunLoad(LoadChosenTable()); });
    connect(cluster, &QComboBox::activated, this, [this] { OnClusterChosen(); });
    connect(index, &QComboBox::activated, this, [this] { RunLoad(LoadChosenIndex()); });
    for (const int kind : {Unique, NonUnique, Bitmap, Compress}) {
        connect(qobject_cast<QAbstractButton*>(GetDlgItem(kind)), &QAbstractButton::clicked, this,
                [this] { UpdateCompression(); });
    }
    connect(unlimited, &QAbstractButton::clicked, this, [this] { EnableForMode(); });
}

// Reads the edits as trimmed text through the field tables. The extents stay in kilobytes, as the
// edits show them. LoadAlter uses this same method to record the loaded values, so both sets have
// one format.
Storage AOracleIndexDlg::StorageValues() const {
    Storage values;
    for (std::span<const StepField> fields : FieldGroups) {
        for (const StepField& field : fields) {
            values.*(field.member) = GetControlText(field.edit).trimmed();
        }
    }
    values.unlimited = GetCheck(Unlimited) != 0;
    return values;
}

// Takes a snapshot of the controls for the statement builder, with none choices turned into empty
// strings. The storage values as loaded go along, so that the builder has both the old and the new
// state.
Form AOracleIndexDlg::ReadForm() const {
    Form form;
    form.schema = GetControlText(Schema);
    form.index = GetControlText(Index).trimmed();
    form.unique = GetCheck(Unique) != 0;
    form.bitmap = GetCheck(Bitmap) != 0;
    form.table = OrEmptyForNone(GetControlText(Table));
    form.cluster = OrEmptyForNone(GetControlText(Cluster));
    form.columns = m_columns->ChosenColumns();
    form.ascending = GetCheck(Ascending) != 0;
    form.compress = GetCheck(Compress) != 0;
    form.prefixLength = GetControlText(PrefixLength).trimmed();
    form.tablespace = OrEmptyForNone(GetControlText(Tablespace));
    form.bufferPool = OrEmptyForNone(GetControlText(BufferPool));
    form.values = StorageValues();
    form.loaded = m_loaded;
    return form;
}

// In create mode the index name passed on is empty. The second load runs when the first one
// failed, nothing was loaded before and the form is in create mode, which LoadData also sets when
// it does not find the index. If a load had succeeded earlier, the values stay on the form instead
// of being replaced by a blank one.
FormLoad<> AOracleIndexDlg::LoadForm() {
    const QString index = IsAlterMode() != 0 ? GetObjectA() : QString();
    if (co_await LoadData(GetSchema(), index) == 0 && !m_loadedOnce && IsAlterMode() == 0) {
        // The index the form was opened on has gone: a new one can be made in its place.
        co_await LoadData(GetSchema(), QString());
    }
}

// Returns 1 once the form is filled and 0 when a query failed or the index was not found. The
// names are taken by value because the coroutine is suspended during its queries, and a reference
// to the caller's string could be dead when it resumes.
FormLoad<int> AOracleIndexDlg::LoadData(QString schema, QString index) {
    const std::optional<QList<QStringList>> details =
        co_await Query(DetailsQuery(schema, index), DetailColumns);
    // No value means that the query failed, while an empty list means that it ran and found no
    // index. In create mode the rows themselves are not used, but a failed query still ends the
    // load.
    if (!details) {
        co_return 0;
    }
    if (IsAlterMode() != 0) {
        if (details->isEmpty()) {
            ShowMessage(StringId::OracleIndexNotFound, {schema, index});
            // The form drops to create mode before its controls are enabled, because EnableForMode
            // reads the mode. The caller sees the 0 together with the changed mode.
            SetAlterMode(0);
            EnableForMode();
            co_return 0;
        }
        if (!co_await LoadAlter(schema, index, details->first())) {
            co_return 0;
        }
    } else {
        co_await LoadCreate(schema);
    }
    // From here on LoadForm no longer falls back to a blank create form.
    m_loadedOnce = true;
    // Comes after the fill, since what is enabled depends on the chosen cluster, the number of
    // tablespaces and the unlimited check box.
    EnableForMode();
    SetTitle();
    co_return 1;
}

// A failed query gives an empty list, so its box is shown without names instead of stopping the
// load. Each row must have at least one column, which the queries passed here ask for.
QStringList AOracleIndexDlg::Names(const std::optional<QList<QStringList>>& rows) {
    QStringList names;
    if (rows) {
        names.reserve(rows->size());
        for (const QStringList& row : *rows) {
            names << row.first();
        }
    }
    return names;
}

FormLoad<QStringList> AOracleIndexDlg::ColumnsOfTable(QString schema, QString table) {
    co_return Names(
        co_await Query(QStringLiteral("SELECT column_name FROM   sys.all_tab_columns WHERE  owner      = "
                                      "%1 AND    table_name = %2")
                           .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(table)),
                       1));
}

// Refills the index, table, cluster and tablespace boxes and resets their selections. Callers must
// therefore make their own selections after it, not before. The index is optional: without one the
// index box has no selection.
FormLoad<> AOracleIndexDlg::SetIndexes(QString schema, std::optional<QString> index) {
    const QString owner = SqlLiteral::quoted(schema);
    AOracleConnection* oracle = Oracle();
    const QString user = oracle != nullptr ? *oracle->GetUser() : QString();
    // The schema's indexes, tables and clusters and the user's tablespaces in one turn on the
    // worker.
    enum { IndexRows, TableRows, ClusterRows, TablespaceRows };
    // The results come back in the order of the queries, and the enum above names their places. A
    // query moved or inserted here needs the same change in the enum.
    const std::vector<std::optional<QList<QStringList>>> rows = co_await QueryEach({
        {QStringLiteral("SELECT index_name FROM   sys.all_indexes WHERE  owner = %1").arg(owner), 1},
        {QStringLiteral("SELECT table_name FROM   sys.all_tables WHERE  owner = %1").arg(owner), 1},
        // Only an index cluster takes a cluster index.
        {QStringLiteral("SELECT cluster_name FROM   sys.all_clusters WHERE  owner = %1 AND cluster_type = "
                        "'INDEX'")
             .arg(owner),
         1},
        {OracleStatements::Tablespaces(user), 1},
    });
    const struct {
        int box;
        int image;
        bool withNone;
        QStringList names;
    } boxes[] = {
        {Index, IndexImage, false, Names(rows[IndexRows])},
        {Table, TableImage, true, Names(rows[TableRows])},
        {Cluster, ClusterImage, true, Names(rows[ClusterRows])},
        {Tablespace, TablespaceImage, true, Names(rows[TablespaceRows])},
    };
    for (const auto& [box, image, withNone, names] : boxes) {
        ResetContent(box);
        auto* icons = static_cast<AOracleIconListBox*>(GetDlgItem(box));
        if (withNone) {
            icons->InsertTheItem(image, NoneChoice());
        }
        icons->InsertTheItems(image, names);
        // Where there is a none entry it was inserted first, so 0 selects it; the index box has
        // none and gets -1, no selection.
        SetCurSel(box, withNone ? 0 : -1);
    }
    if (index) {
        static_cast<AOracleIconListBox*>(GetDlgItem(Index))->SelectTheItem(*index);
    }
}

void AOracleIndexDlg::FillBufferPool(const QString& selected) {
    ResetContent(BufferPool);
    const QStringList pools = QStringList{NoneChoice()} + OracleDdlValues::BufferPools();
    for (const QString& pool : pools) {
        AddEntry(BufferPool, pool, -1);
    }
    // indexOf gives -1 for a pool that is not in the list, and max turns that into 0, the none
    // entry in front.
    SetCurSel(BufferPool, std::max(0, int(pools.indexOf(selected))));
}

FormLoad<> AOracleIndexDlg::FillLeftColumnBox() {
    const QString table = OrEmptyForNone(GetControlText(Table));
    m_columns->SetAvailable(table.isEmpty() ? QStringList()
                                            : co_await ColumnsOfTable(GetControlText(Schema), table));
}

// Puts the form in its state for a new index. The selections and the emptied index text come after
// SetIndexes, which refills those boxes.
FormLoad<> AOracleIndexDlg::LoadCreate(QString schema) {
    ResetContent(Schema);
    AddEntry(Schema, schema, SchemaImage);
    SetCurSel(Schema, 0);
    CheckOption(KindOptions, NonUnique);
    CheckOption(DirectionOptions, Ascending);
    co_await SetIndexes(schema, std::nullopt);
    SetControlText(Index, QString());
    const std::pair<int, const char*> defaults[] = {
        {PctFree, "10"}, {PctIncrease, "50"}, {MinExtents, "1"}, {MaxExtents, "1"}};
    for (const auto& [control, value] : defaults) {
        SetControlText(control, QString::fromLatin1(value));
    }
    SetCurSel(Table, 0);
    SetCurSel(Cluster, 0);
    m_columns->Clear();
    FillBufferPool(QString());
    // The object's name goes as well, so that the form does not keep the name of an index it
    // showed before.
    GetObjectA().clear();
}

// Fills the form from the details row and two further queries. It returns false when either of
// those fails, and then LoadData answers 0.
FormLoad<bool> AOracleIndexDlg::LoadAlter(QString schema, QString index, QStringList details) {
    // Both queries end in "index_owner = %1", and this text supplies the schema's literal together
    // with the condition on the index name.
    const QString literals =
        SqlLiteral::quoted(schema) + QStringLiteral(" AND    index_name  = ") + SqlLiteral::quoted(index);
    // The index's direction and columns in one turn on the worker.
    std::vector<std::optional<QList<QStringList>>> rows = co_await QueryEach({
        {QStringLiteral("SELECT descend FROM   all_ind_columns WHERE  index_owner = %1").arg(literals), 1},
        {QStringLiteral("SELECT column_name FROM   sys.all_ind_columns WHERE  index_owner = %1 ORDER BY "
                        "column_position DESC")
             .arg(literals),
         1},
    });
    const std::optional<QList<QStringList>> direction = std::move(rows[0]);
    const std::optional<QList<QStringList>> indexed = std::move(rows[1]);
    // Checked before a control is touched, so a failed read leaves the form as it was.
    if (!direction || !indexed) {
        co_return false;
    }
    ResetContent(Schema);
    AddEntry(Schema, schema, SchemaImage);
    SetCurSel(Schema, 0);
    co_await SetIndexes(schema, index);
    // For a cluster index the dictionary's table_name holds the cluster's name, so the name goes
    // to the cluster box and the table box is set to none. For other indexes it is the other way
    // round.
    const bool onCluster = details[TableType] == QLatin1String("CLUSTER");
    static_cast<AOracleIconListBox*>(GetDlgItem(onCluster ? Cluster : Table))
        ->SelectTheItem(details[TableName]);
    static_cast<AOracleIconListBox*>(GetDlgItem(onCluster ? Table : Cluster))->SelectTheItem(NoneChoice());
    static_cast<AOracleIconListBox*>(GetDlgItem(Tablespace))->SelectTheItem(details[TablespaceName]);

    // Bitmap is tested first because Oracle lists bitmap indexes as NONUNIQUE, and the uniqueness
    // test alone would show them as plain non-unique ones.
    const int kind = details[IndexType] == QLatin1String("BITMAP")       ? Bitmap
                     : details[Uniqueness] == QLatin1String("NONUNIQUE") ? NonUnique
                                                                         : Unique;
    CheckOption(KindOptions, kind);
    const bool compressed =
        !details[Compression].isEmpty() && details[Compression] != QLatin1String("DISABLED");
    SetCheck(Compress, compressed ? 1 : 0);
    SetControlText(PrefixLength, compressed ? details[PrefixLengthColumn] : QString());
    // The form has one direction for the whole index and takes it from the first row returned. An
    // index without column rows counts as ascending.
    const bool ascending = direction->isEmpty() || direction->first().first() == QLatin1String("ASC");
    CheckOption(DirectionOptions, ascending ? Ascending : Descending);
    FillBufferPool(details[BufferPoolColumn]);

    for (std::span<const StepField> fields : FieldGroups) {
        for (const StepField& field : fields) {
            SetControlText(field.edit, details[field.detail]);
        }
    }
    // The loop above has put the extents in as bytes, so these two lines must follow it to replace
    // them with kilobytes: 1048576 becomes 1024.
    SetControlText(InitialExtent, InKilobytes(details[InitialExtentColumn]));
    SetControlText(NextExtent, InKilobytes(details[NextExtentColumn]));
    // This extent count stands for no limit. It is shown as a checked box with an empty edit, not
    // as a number.
    const bool unlimited = details[MaxExtentsColumn] == UnlimitedExtents;
    SetCheck(Unlimited, unlimited ? 1 : 0);
    if (unlimited) {
        SetControlText(MaxExtents, QString());
    }

    QStringList columns;
    for (const QStringList& row : *indexed) {
        // The rows come with the highest position first, and prepending turns them round: C, B, A
        // read from positions 3, 2, 1 becomes A, B, C.
        columns.prepend(row.first());
    }
    const QString table = onCluster ? QString() : details[TableName];
    m_columns->SetColumns(table.isEmpty() ? QStringList() : co_await ColumnsOfTable(schema, table), columns);
    GetObjectA() = index;
    // Read back from the controls once the extents and the unlimited box are final. The record is
    // then in the form's own units, and an untouched field later reads the same as it does here.
    m_loaded = StorageValues();
    co_return true;
}

// Compression can be chosen for a new index that is neither bitmap nor on a cluster. The prefix
// length stays enabled during creation but is read-only until Compress is checked.
void AOracleIndexDlg::UpdateCompression() {
    const bool create = IsAlterMode() == 0;
    const bool onCluster = !OrEmptyForNone(GetControlText(Cluster)).isEmpty();
    const bool compressible = create && !onCluster && GetCheck(Bitmap) == 0;
    EnableControl(Compress, compressible);
    auto* prefix = qobject_cast<QLineEdit*>(GetDlgItem(PrefixLength));
    prefix->setEnabled(create);
    prefix->setReadOnly(!compressible || GetCheck(Compress) == 0);
}

// Sets what can be edited from the mode, the cluster choice and the unlimited box. In alter mode
// the fields marked alterable remain, and max extents is closed in both modes while unlimited is
// checked. It has to run again after a change to one of these.
void AOracleIndexDlg::EnableForMode() {
    const bool create = IsAlterMode() == 0;
    const bool onCluster = !OrEmptyForNone(GetControlText(Cluster)).isEmpty();
    EnableControl(Schema, false);
    for (const int control : {Table, Index, Cluster, NonUnique, Bitmap, Ascending, Descending, BufferPool}) {
        EnableControl(control, create);
    }
    // A cluster index is never unique and takes no columns of its own.
    EnableControl(Unique, create && !onCluster);
    m_columns->setEnabled(create && !onCluster);
    // The none entry is in this box as well, so a count of 1 means that there is no tablespace to
    // choose.
    EnableControl(Tablespace, create && GetEntries(Tablespace).size() > 1);
    for (std::span<const StepField> fields : FieldGroups) {
        for (const StepField& field : fields) {
            const bool enabled =
                (create || field.alterable) && !(field.edit == MaxExtents && GetCheck(Unlimited));
            EnableControl(field.edit, enabled);
            EnableControl(field.spin, enabled);
        }
    }
    UpdateCompression();
}

// A table and a cluster exclude each other, so the cluster goes back to none before the table's
// columns are read. EnableForMode then opens the column lists and the unique option again.
FormLoad<> AOracleIndexDlg::LoadChosenTable() {
    SetCurSel(Cluster, 0);
    co_await FillLeftColumnBox();
    EnableForMode();
}

// Choosing a cluster drops the table and its columns, and a unique index becomes non-unique
// because that option is about to be disabled. Picking the none entry runs the same steps.
void AOracleIndexDlg::OnClusterChosen() {
    SetCurSel(Table, 0);
    m_columns->Clear();
    if (GetCheck(Unique) != 0) {
        CheckOption(KindOptions, NonUnique);
    }
    EnableForMode();
}

FormLoad<> AOracleIndexDlg::LoadChosenIndex() {
    const QString index = GetControlText(Index);
    // A typed name that is not in the list is a name for a new index, so the form stays in create
    // mode.
    if (IsAlterMode() != 0 || index.isEmpty() || GetEntries(Index).indexOf(index) < 0) {
        co_return;
    }
    // Set before the load so that LoadData takes the path of an existing index. If the index has
    // gone meanwhile, LoadData puts the form back in create mode.
    SetAlterMode(1);
    if (co_await LoadData(GetControlText(Schema), index) != 0) {
        Retitle();
    }
}

void AOracleIndexDlg::Retitle() {
    if (AViewContainer* container = GetContainer(); container != nullptr) {
        container->SetNewTitle(GetSchema(), GetObjectA());
    }
}

// The save continues after this method returns, so done is moved along and is called on the path
// that ends the save. A refusal calls it with false; otherwise RunSaveStatement takes it over.
void AOracleIndexDlg::SaveForm(SaveDone done) {
    const Form form = ReadForm();
    IsAlterMode() != 0 ? SaveAlter(form, std::move(done)) : SaveCreate(form, std::move(done));
}

void AOracleIndexDlg::SaveCreate(const Form& form, SaveDone done) {
    const Built built = Create(form);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    // The lambda keeps its own copy of the form, because the reference received here may no longer
    // be valid when the statement has finished.
    RunSaveStatement(built.statement, StringId::OracleIndexNotCreated, {form.schema, form.index},
                     std::move(done), [this, form] { return AfterSave(form, true); });
}

void AOracleIndexDlg::SaveAlter(const Form& form, SaveDone done) {
    const Built built = Alter(form);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    // An empty statement without a refusal means that there is nothing to alter. The user is told
    // so, and the save still counts as done.
    if (built.statement.isEmpty()) {
        ShowMessage(StringId::OracleIndexNotModified, {form.schema, form.index});
        Retitle();
        done(true);
        return;
    }
    RunSaveStatement(built.statement, StringId::OracleIndexNotAltered, {form.schema, form.index},
                     std::move(done), [this, form] { return AfterSave(form, false); });
}

// Reloads the index, so that the form and the recorded storage values show what the server now
// holds. After a create the mode changes first, since LoadData would otherwise set up a blank form
// again.
FormLoad<> AOracleIndexDlg::AfterSave(Form form, bool created) {
    if (created) {
        SetAlterMode(1);
    }
    const int loaded = co_await LoadData(form.schema, form.index);
    if (created) {
        RefreshFolder();
    }
    ShowMessage(created ? StringId::OracleIndexCreated : StringId::OracleIndexAltered,
                {form.schema, form.index});
    // The title uses the object's name, which LoadAlter stores at its end. After a create whose
    // reload failed that name was not set, so the title is left alone; after an alter it was known
    // already.
    if (loaded != 0 || !created) {
        Retitle();
    }
}
