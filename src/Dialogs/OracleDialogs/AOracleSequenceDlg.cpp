#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/OracleDialogs/OracleSequenceFormStringIds.h"
#include "Frames/AViewContainer.h"
#include "Kernel/SqlLiteral.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace OracleSequenceStatements;

namespace {

constexpr int SequenceDialog = 279;
constexpr int SequencesFolder = 124;
constexpr int SchemaImage = 0;
constexpr int SequenceImage = 14;
constexpr int GeneralHelp = 700;
constexpr int LoadColumns = 9;

enum LoadColumn {
    Owner,
    Name,
    MinColumn,
    MaxColumn,
    IncrementColumn,
    CycleFlag,
    OrderFlag,
    CacheColumn,
    Last
};

QString SequencesQuery(const QString& schema) {
    return QStringLiteral("SELECT sequence_name FROM   sys.all_sequences WHERE  sequence_owner = %1")
        .arg(SqlLiteral::quoted(schema));
}

bool IsYes(const QString& flag) {
    return flag == QLatin1String("Y");
}

} // namespace

QString AOracleSequenceDlg::LoadQuery(const QString& schema, const QString& sequence) {
    return QStringLiteral(
               "SELECT sequence_owner,        sequence_name,        min_value,        max_value,        "
               "increment_by,        cycle_flag,        order_flag,        cache_size,        last_number "
               "FROM   sys.all_sequences WHERE  sequence_owner = %1 AND    sequence_name = %2")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(sequence));
}

AOracleSequenceDlg::AOracleSequenceDlg()
    : AOracleDirectSaveForm(SequenceDialog, StringId::OracleSequenceTitle, SequencesFolder) {
    SetGeneralHelpID(GeneralHelp);
    auto* grid = new QGridLayout(GetFormPage());
    AOracleIconListBox* sequence = AddNameBox(Sequence);
    auto* lastNumber = SetControlId(new QLineEdit, LastNumber);
    lastNumber->setReadOnly(true);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Schema", SetControlId(new AOracleIconListBox, Schema)},
        {"Sequence", sequence},
        {"Increment by:", SetControlId(new QLineEdit, Increment)},
        {"Start with:", SetControlId(new QLineEdit, StartWith)},
        {"Minimum Value:", SetControlId(new QLineEdit, MinValue)},
        {"Maximum Value:", SetControlId(new QLineEdit, MaxValue)},
    };
    int row = 0;
    for (const auto& [label, control] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        grid->addWidget(control, row++, 1, 1, 3);
    }
    grid->addWidget(SetControlId(new ACheckBox(QStringLiteral("Recycle after min or max")), Cycle), row, 1);
    grid->addWidget(SetControlId(new ACheckBox(QStringLiteral("Guaranteed order")), Order), row++, 2);
    auto* cache = SetControlId(new ACheckBox(QStringLiteral("Cache values")), CacheValues);
    grid->addWidget(cache, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cache Size:")), row, 2);
    grid->addWidget(SetControlId(new QLineEdit, CacheSize), row++, 3);
    grid->addWidget(new QLabel(QStringLiteral("Last Number:")), row, 0);
    grid->addWidget(lastNumber, row++, 1, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(cache, &QAbstractButton::clicked, this, [this] { OnCacheValue(); });
    connect(sequence, &QComboBox::activated, this, [this] { RunLoad(LoadChosenSequence()); });
}

std::vector<std::pair<int, int>> AOracleSequenceDlg::GetHelpIDs() const {
    return {{CacheSize, 701}, {CacheValues, 702}, {Increment, 703}, {LastNumber, 704},
            {MaxValue, 705},  {MinValue, 706},    {Order, 707},     {Cycle, 708},
            {Schema, 709},    {Sequence, 710},    {StartWith, 711}};
}

void AOracleSequenceDlg::DoDataExchange(bool toScreen) {
    const std::pair<int, QString*> texts[] = {
        {CacheSize, &m_cacheSize}, {Increment, &m_increment}, {LastNumber, &m_lastNumber},
        {MaxValue, &m_maxValue},   {MinValue, &m_minValue},   {StartWith, &m_start},
    };
    const std::pair<int, int*> flags[] = {{CacheValues, &m_cache}, {Order, &m_order}, {Cycle, &m_cycle}};
    for (const auto& [control, field] : texts) {
        if (toScreen) {
            SetControlText(control, *field);
        } else {
            *field = GetControlText(control);
        }
    }
    for (const auto& [control, field] : flags) {
        if (toScreen) {
            SetCheck(control, *field);
        } else {
            *field = GetCheck(control);
        }
    }
    if (toScreen) {
        SetCacheSizeReadOnly();
    }
}

void AOracleSequenceDlg::SetCacheSizeReadOnly() {
    if (auto* size = qobject_cast<QLineEdit*>(GetDlgItem(CacheSize)); size != nullptr) {
        size->setReadOnly(m_cache == 0);
    }
}

FormLoad<> AOracleSequenceDlg::LoadForm() {
    const QString sequence = IsAlterMode() != 0 ? GetObjectA() : QString();
    if (co_await LoadData(GetSchema(), sequence) != 0) {
        DoDataExchange(true);
    }
}

FormLoad<int> AOracleSequenceDlg::LoadData(QString schema, QString sequence) {
    const std::optional<QList<QStringList>> found = co_await Query(LoadQuery(schema, sequence), LoadColumns);
    if (!found) {
        co_return 0;
    }
    const bool alter = IsAlterMode() != 0;
    if (alter && found->isEmpty()) {
        ShowMessage(StringId::OracleSequenceNotFound, {schema, sequence});
        co_return 0;
    }
    ResetContent(Schema);
    if (alter) {
        if (const std::optional<QList<QStringList>> schemas = co_await Query(AOracleUtil::GetSQLSchema(), 1);
            schemas) {
            for (const QStringList& row : *schemas) {
                AddEntry(Schema, row.first(), SchemaImage);
            }
        }
        IconBox(Schema)->SelectTheItem(schema);
        co_await LoadAlter(schema, found->first());
    } else {
        AddEntry(Schema, schema, SchemaImage);
        SetCurSel(Schema, 0);
        co_await FillNames(Sequence, SequencesQuery(schema), SequenceImage, std::nullopt);
    }
    EnableControl(Schema, false);
    EnableControl(StartWith, !alter);
    EnableControl(Sequence, !alter);
    SetCacheSizeReadOnly();
    GetObjectA() = sequence;
    SetTitle();
    co_return 1;
}

FormLoad<> AOracleSequenceDlg::LoadAlter(QString schema, QStringList row) {
    co_await FillNames(Sequence, SequencesQuery(schema), SequenceImage, row[Name]);
    m_minValue = row[MinColumn];
    m_maxValue = row[MaxColumn];
    m_increment = row[IncrementColumn];
    m_cycle = IsYes(row[CycleFlag]) ? 1 : 0;
    m_order = IsYes(row[OrderFlag]) ? 1 : 0;
    m_cache = row[CacheColumn] != QLatin1String("0") ? 1 : 0;
    m_cacheSize = row[CacheColumn];
    m_lastNumber = row[Last];
    if (QWidget* increment = GetDlgItem(Increment); increment != nullptr) {
        increment->setFocus();
    }
    m_loaded.minValue = m_minValue;
    m_loaded.maxValue = m_maxValue;
    m_loaded.increment = m_increment;
    m_loaded.cycle = m_cycle != 0;
    m_loaded.order = m_order != 0;
    m_loaded.cache = m_cache != 0;
    m_loaded.cacheSize = m_cacheSize;
}

void AOracleSequenceDlg::OnCacheValue() {
    m_cache = GetCheck(CacheValues);
    SetCacheSizeReadOnly();
}

FormLoad<> AOracleSequenceDlg::LoadChosenSequence() {
    const QString sequence = GetControlText(Sequence);
    if (IsAlterMode() != 0 || sequence.isEmpty() || GetEntries(Sequence).indexOf(sequence) < 0) {
        co_return;
    }
    SetAlterMode(1);
    if (co_await LoadData(GetSchema(), sequence) != 0) {
        RetitleContainer(GetSchema(), sequence);
        DoDataExchange(true);
    }
}

void AOracleSequenceDlg::SaveForm(SaveDone done) {
    OnChangeData();
    Form form;
    form.schema = GetSchema();
    form.sequence = IsAlterMode() != 0 ? GetObjectA() : GetControlText(Sequence).trimmed();
    form.values = {m_increment,  m_start,      m_minValue,   m_maxValue,
                   m_cycle != 0, m_order != 0, m_cache != 0, m_cacheSize};
    form.loaded = m_loaded;
    IsAlterMode() != 0 ? SaveAlter(form, std::move(done)) : SaveCreate(form, std::move(done));
}

void AOracleSequenceDlg::SaveCreate(const Form& form, SaveDone done) {
    const Built built = Create(form);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    RunSaveStatement(built.statement, StringId::OracleSequenceNotCreated, {form.schema, form.sequence},
                     std::move(done), [this, form] { return AfterSave(form, true); });
}

void AOracleSequenceDlg::SaveAlter(const Form& form, SaveDone done) {
    const Built built = Alter(form);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    if (built.statement.isEmpty()) {
        ShowMessage(StringId::OracleSequenceNotModified, {form.schema, form.sequence});
        RetitleContainer(form.schema, form.sequence);
        done(true);
        return;
    }
    RunSaveStatement(built.statement, StringId::OracleSequenceNotAltered, {form.schema, form.sequence},
                     std::move(done), [this, form] { return AfterSave(form, false); });
}

FormLoad<> AOracleSequenceDlg::AfterSave(Form form, bool created) {
    co_await ReloadAfterSave(form.sequence);
    if (created) {
        RefreshFolder();
    }
    ShowMessage(created ? StringId::OracleSequenceCreated : StringId::OracleSequenceAltered,
                {form.schema, form.sequence});
}

FormLoad<> AOracleSequenceDlg::ReloadAfterSave(QString sequence) {
    SetAlterMode(1);
    if (co_await LoadData(GetSchema(), sequence) != 0) {
        DoDataExchange(true);
    }
    RetitleContainer(GetSchema(), sequence);
}
