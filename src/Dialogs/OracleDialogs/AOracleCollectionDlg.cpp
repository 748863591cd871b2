/*
 * Edits a varray or nested table type in one form, where the kind follows from which of two name
 * boxes is filled. LoadForm and AfterSave both go through LoadData, which fills the boxes by way
 * of LoadCreate or LoadAlter, depending on the alter mode. Size, length and scale pass through
 * members that DoDataExchange copies to and from the edits; the other values are read straight
 * from the controls. SaveForm runs the opposite way: exchange, ReadForm, Create, then the
 * statement, with AfterSave as its follow-up.
 */
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/OracleDialogs/OracleCollectionFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Kernel/SqlLiteral.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace OracleCollectionStatements;

namespace {

constexpr int CollectionDialog = 380;
constexpr int CollectionsFolder = 102;
constexpr int SchemaImage = 0;
constexpr int TypeImage = 34;
constexpr int NestedImage = 60;
constexpr int VarrayImage = 61;
// Has to equal the number of columns LoadQuery selects.
constexpr int LoadColumns = 10;
// Compared with the coll_type value of the loaded row to tell a varray from a nested table.
const QString VaryingArray = QStringLiteral("VARYING ARRAY");

// Follows the select list of LoadQuery; LoadAlter indexes the row by these values, so both must
// change together.
enum LoadColumn {
    Owner,
    TypeName,
    CollType,
    ElemTypeMod,
    ElemTypeOwner,
    ElemTypeName,
    UpperBound,
    LengthColumn,
    PrecisionColumn,
    ScaleColumn
};

QString NoneChoice() {
    return Strings::load(StringId::OracleNoneChoice);
}

// Whether the name box stands on its empty choice, which its upper-casing edit may show in
// capitals.
bool IsNone(const QString& text) {
    return text.compare(NoneChoice(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString AOracleCollectionDlg::ScalarChoice() {
    return QStringLiteral("<SCALAR_TYPE>");
}

QString AOracleCollectionDlg::LoadQuery(const QString& schema, const QString& type) {
    return QStringLiteral("SELECT owner,        type_name,        coll_type,        elem_type_mod,        "
                          "elem_type_owner,  "
                          "      elem_type_name,        upper_bound,        length,        precision,        "
                          "scale FROM   "
                          "sys.all_coll_types WHERE  owner     = %1 AND    type_name = %2")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(type));
}

QString AOracleCollectionDlg::ObjectTypeQuery(const QString& schema) {
    return QStringLiteral("SELECT type_name FROM sys.all_types WHERE owner = %1 AND typecode = 'OBJECT' "
                          "ORDER BY type_name")
        .arg(SqlLiteral::quoted(schema));
}

AOracleCollectionDlg::AOracleCollectionDlg()
    : AOracleDirectSaveForm(CollectionDialog, StringId::OracleCollectionTypeTitle, CollectionsFolder) {
    SetWindowStyle(1, 0, 0);
    auto* grid = new QGridLayout(GetFormPage());
    AOracleIconListBox* varray = AddNameBox(Varray);
    AOracleIconListBox* nested = AddNameBox(Nested);
    auto* dataTypeSchema = SetControlId(new AOracleIconListBox, DataTypeSchema);
    auto* dataType = SetControlId(new AOracleIconListBox, DataType);
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Schema", SetControlId(new AOracleIconListBox, Schema)},
        {"Varray type:", varray},
        {"Nested table type:", nested},
    };
    int row = 0;
    for (const auto& [label, box] : boxes) {
        grid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        grid->addWidget(box, row++, 1, 1, 2);
    }
    AddStepEdit(grid, row++, 0, QStringLiteral("Size:"), Size, SizeSpin);
    grid->addWidget(new QLabel(QStringLiteral("Data type schema:")), row, 0);
    grid->addWidget(dataTypeSchema, row++, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Datatype:")), row, 0);
    grid->addWidget(dataType, row++, 1, 1, 2);
    AddStepEdit(grid, row++, 0, QStringLiteral("Length"), Length, LengthSpin);
    AddStepEdit(grid, row++, 0, QStringLiteral("Scale:"), Scale, ScaleSpin);
    grid->addWidget(SetControlId(new ACheckBox(QStringLiteral("Use object reference (REF)")), Reference),
                    row++, 1, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    // textEdited and activated fire on user input only, so filling the boxes from code does not
    // run these handlers. That is why the load methods set the enabled states themselves.
    connect(varray->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditchangeOracolVarray(); });
    connect(nested->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditchangeOracolNested(); });
    connect(varray, &QComboBox::activated, this, [this] { OnSelchangeOracolVarray(); });
    connect(nested, &QComboBox::activated, this, [this] { OnSelchangeOracolNested(); });
    // Choosing a schema may need a query, so this handler is a coroutine started through RunLoad,
    // unlike the plain calls around it.
    connect(dataTypeSchema, &QComboBox::activated, this, [this] { RunLoad(LoadChosenDataTypeSchema()); });
    connect(dataType, &QComboBox::activated, this, [this] { OnSelchangeOracolDattype(); });
}

void AOracleCollectionDlg::DoDataExchange(bool toScreen) {
    const std::pair<int, QString*> fields[] = {{Length, &m_length}, {Scale, &m_scale}, {Size, &m_size}};
    for (const auto& [control, field] : fields) {
        if (toScreen) {
            SetControlText(control, *field);
        } else {
            *field = GetControlText(control);
        }
    }
}

FormLoad<> AOracleCollectionDlg::LoadForm() {
    // A new type starts with an empty name, whatever object name the form carries; LoadData then
    // stores that empty name.
    const QString type = IsAlterMode() != 0 ? GetObjectA() : QString();
    // After a failed load the members are not copied out, so the three edits keep their text.
    if (co_await LoadData(GetSchema(), type) != 0) {
        DoDataExchange(true);
    }
}

// The texts are taken by value because the coroutine suspends at its queries and still needs them
// afterwards. A result of 0 stops before the object name and the title are updated.
FormLoad<int> AOracleCollectionDlg::LoadData(QString schema, QString type) {
    ResetContent(Schema);
    AddEntry(Schema, schema, SchemaImage);
    SetCurSel(Schema, 0);
    EnableControl(Schema, false);
    const std::optional<QList<QStringList>> schemas = co_await Query(AOracleUtil::GetSQLSchema(), 1);
    if (!schemas) {
        co_return 0;
    }
    // Cleared only once the query has succeeded, so a failed one keeps the earlier list.
    m_schemas.clear();
    for (const QStringList& row : *schemas) {
        m_schemas << row.first();
    }
    ResetContent(DataTypeSchema);
    // The none choice goes in first because LoadCreate selects index 0 to mean that nothing is
    // chosen yet.
    AddEntry(DataTypeSchema, NoneChoice(), SchemaImage);
    AddEntry(DataTypeSchema, ScalarChoice(), SchemaImage);
    IconBox(DataTypeSchema)->InsertTheItems(SchemaImage, m_schemas);
    if (IsAlterMode() != 0) {
        const std::optional<QList<QStringList>> found = co_await Query(LoadQuery(schema, type), LoadColumns);
        if (!found) {
            co_return 0;
        }
        if (found->isEmpty()) {
            ShowMessage(StringId::OracleCollectionNotFound, {schema, type});
            co_return 0;
        }
        co_await LoadAlter(found->first());
    } else {
        co_await LoadCreate(schema);
    }
    GetObjectA() = type;
    SetTitle();
    co_return 1;
}

// Fills one name box with the existing types of one kind, after the none choice at index 0. If the
// query fails, the box holds just the none choice and the result is false. The kind is placed
// between quotes as it stands, so it must be a plain literal such as TABLE.
FormLoad<bool> AOracleCollectionDlg::FillCollections(int box, QString schema, const char* kind, int image) {
    ResetContent(box);
    AddEntry(box, NoneChoice(), image);
    const std::optional<QList<QStringList>> types = co_await Query(
        QStringLiteral("SELECT type_name FROM   sys.all_coll_types WHERE  owner = %1 AND    coll_type = '%2'")
            .arg(SqlLiteral::quoted(schema), QString::fromLatin1(kind)),
        1);
    if (!types) {
        co_return false;
    }
    for (const QStringList& row : *types) {
        AddEntry(box, row.first(), image);
    }
    SetCurSel(box, 0);
    co_return true;
}

FormLoad<> AOracleCollectionDlg::LoadCreate(QString schema) {
    SetCurSel(DataTypeSchema, 0);
    // The second box is queried only if the first one was filled; when either fails, the enabled
    // states below are left as they were.
    if (!co_await FillCollections(Varray, schema, "VARYING ARRAY", VarrayImage) ||
        !co_await FillCollections(Nested, schema, "TABLE", NestedImage)) {
        co_return;
    }
    EnableControl(Varray, true);
    EnableControl(Nested, true);
    ResetContent(DataType);
    // With no data type schema chosen there is nothing to list, so the type box stays closed until
    // LoadChosenDataTypeSchema opens it.
    EnableControl(DataType, false);
    EnableControl(Reference, false);
}

// Shows an existing type from its dictionary row. Both name boxes are reduced to one entry and
// disabled, which fixes the name and the kind.
FormLoad<> AOracleCollectionDlg::LoadAlter(QStringList row) {
    const bool varray = row[CollType] == VaryingArray;
    const std::pair<int, int> boxes[] = {{Varray, VarrayImage}, {Nested, NestedImage}};
    for (const auto& [box, image] : boxes) {
        ResetContent(box);
        // Gives the name to the box of the matching kind. For a VARYING ARRAY row the Varray test
        // is true == true and takes the name, while the Nested test is false == true and takes the
        // none choice; for a TABLE row the results swap.
        AddEntry(box, (box == Varray) == varray ? row[TypeName] : NoneChoice(), image);
        SetCurSel(box, 0);
        EnableControl(box, false);
    }
    // Only the members are set here; the edits show them when the caller runs DoDataExchange(true)
    // after LoadData returns 1.
    m_size = row[UpperBound];
    m_length = ShownLength(row[ElemTypeName], row[LengthColumn], row[PrecisionColumn]);
    m_scale = row[ScaleColumn];
    const QString owner = row[ElemTypeOwner];
    // A row without an element owner has a scalar element type, so it is shown under the scalar
    // entry.
    IconBox(DataTypeSchema)->SelectTheItem(owner.isEmpty() ? ScalarChoice() : owner);
    if (owner.isEmpty()) {
        FillScalarType();
    } else {
        co_await FillDataType(owner);
    }
    // The type list must be filled before its entry can be selected, and both fill methods select
    // index 0 themselves.
    IconBox(DataType)->SelectTheItem(row[ElemTypeName]);
    // Set after the fill, because FillScalarType clears this box.
    SetCheck(Reference, row[ElemTypeMod] == QLatin1String("REF") ? 1 : 0);
    EnablePair(Size, SizeSpin, varray);
    // Run again for the type now selected; the call inside FillScalarType judged the first entry
    // of the list.
    OnSelchangeOracolDattype();
}

// Lists the built-in types. REF applies to object types, so the reference box is cleared and
// closed here.
void AOracleCollectionDlg::FillScalarType() {
    ResetContent(DataType);
    SetCheck(Reference, 0);
    EnableControl(Reference, false);
    IconBox(DataType)->InsertTheItems(TypeImage, ScalarTypes());
    SetCurSel(DataType, 0);
    OnSelchangeOracolDattype();
}

// Lists the object types of one schema after a none choice. When the query fails, the type box
// stays empty and the reference box keeps its state.
FormLoad<> AOracleCollectionDlg::FillDataType(QString schema) {
    ResetContent(DataType);
    const std::optional<QList<QStringList>> types = co_await Query(ObjectTypeQuery(schema), 1);
    if (!types) {
        co_return;
    }
    AddEntry(DataType, NoneChoice(), TypeImage);
    for (const QStringList& row : *types) {
        AddEntry(DataType, row.first(), TypeImage);
    }
    SetCurSel(DataType, 0);
    // A reference needs an object type to point to, so a schema without any closes the box.
    EnableControl(Reference, !types->isEmpty());
}

void AOracleCollectionDlg::EnablePair(int edit, int spin, bool enabled) {
    EnableControl(edit, enabled);
    EnableControl(spin, enabled);
}

// Typing a varray name closes the nested table box, so only one kind can be given. Length and
// scale close too, and open again when OnSelchangeOracolDattype judges a chosen data type.
void AOracleCollectionDlg::OnEditchangeOracolVarray() {
    EnableControl(Nested, false);
    EnableControl(Varray, true);
    EnablePair(Size, SizeSpin, true);
    EnablePair(Length, LengthSpin, false);
    EnablePair(Scale, ScaleSpin, false);
}

void AOracleCollectionDlg::OnEditchangeOracolNested() {
    EnableControl(Varray, false);
    EnableControl(Nested, true);
    // A nested table has no upper bound, so the size is closed.
    EnablePair(Size, SizeSpin, false);
}

void AOracleCollectionDlg::OnSelchangeOracolVarray() {
    EnablePair(Size, SizeSpin, true);
    // Going back to the none choice opens both name boxes, leaving the kind undecided again.
    if (IsNone(GetControlText(Varray))) {
        EnableControl(Varray, true);
        EnableControl(Nested, true);
        return;
    }
    EnableControl(Nested, false);
    EnablePair(Length, LengthSpin, false);
    EnablePair(Scale, ScaleSpin, false);
}

void AOracleCollectionDlg::OnSelchangeOracolNested() {
    // One flag drives three controls: with the none choice, the varray box and the size open
    // again; with a real name, both close.
    const bool none = IsNone(GetControlText(Nested));
    EnableControl(Nested, true);
    EnableControl(Varray, none);
    EnablePair(Size, SizeSpin, none);
}

// Refills the type box for the chosen schema entry: nothing for the none choice, built-in types
// for the scalar entry, object types for a real schema.
FormLoad<> AOracleCollectionDlg::LoadChosenDataTypeSchema() {
    const QString schema = IconBox(DataTypeSchema)->GetTheActualString();
    if (schema == NoneChoice() || schema.isEmpty()) {
        ResetContent(DataType);
        EnableControl(DataType, false);
        OnSelchangeOracolDattype();
        co_return;
    }
    if (schema == ScalarChoice()) {
        FillScalarType();
    } else {
        co_await FillDataType(schema);
        // Needed in this branch only, since FillScalarType already makes the same call.
        OnSelchangeOracolDattype();
    }
    EnableControl(DataType, true);
}

// Opens length and scale only for a scalar type that takes them. An object type closes both,
// whatever its name.
void AOracleCollectionDlg::OnSelchangeOracolDattype() {
    const QString schema = IconBox(DataTypeSchema)->GetTheActualString();
    const QString type = IconBox(DataType)->GetTheActualString();
    const bool scalar = schema == ScalarChoice();
    EnablePair(Length, LengthSpin, scalar && TakesLength(type));
    EnablePair(Scale, ScaleSpin, scalar && TakesScale(type));
}

Form AOracleCollectionDlg::ReadForm() const {
    Form form;
    form.schema = IconBox(Schema)->GetTheActualString();
    const QString varray = GetControlText(Varray).trimmed();
    // The varray box decides the kind; an empty text or the none choice counts as not filled.
    form.varray = !varray.isEmpty() && !IsNone(varray);
    const QString nested = GetControlText(Nested).trimmed();
    // The nested name is used only when there is no varray name. With varray on the none choice
    // and ADDR_LIST in the nested box, varray is false and the name is ADDR_LIST; with both on the
    // none choice, the name is empty.
    form.name = form.varray ? varray : IsNone(nested) ? QString() : nested;
    form.size = m_size;
    const QString owner = IconBox(DataTypeSchema)->GetTheActualString();
    // The two special entries are not schemas, so both yield an empty owner.
    form.elementOwner = owner == ScalarChoice() || owner == NoneChoice() ? QString() : owner;
    form.elementType = IconBox(DataType)->GetTheActualString();
    form.reference = GetCheck(Reference) != 0;
    form.length = m_length;
    form.scale = m_scale;
    form.creation =
        IsAlterMode() != 0 ? OracleDdlValues::Creation::ReplaceLoaded : OracleDdlValues::Creation::New;
    return form;
}

void AOracleCollectionDlg::SaveForm(SaveDone done) {
    // Must come before ReadForm, which takes size, length and scale from the members and not from
    // the edits.
    DoDataExchange(false);
    const Form form = ReadForm();
    const Built built = Create(form);
    // A refused form runs no statement: the user gets the message and the save ends as failed.
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    // The form is captured by value because the follow-up runs after this method's locals may be
    // gone.
    RunSaveStatement(built.statement, StringId::OracleCollectionNotCreated, {form.schema, form.name},
                     std::move(done), [this, form] { return AfterSave(form); });
}

FormLoad<> AOracleCollectionDlg::AfterSave(Form form) {
    // Read before the mode changes, since the outcome message depends on whether the type existed
    // before this save.
    const bool wasAlter = IsAlterMode() != 0;
    // Set before LoadData, which then reads the type back from the dictionary in place of offering
    // a new one.
    SetAlterMode(1);
    if (co_await LoadData(form.schema, form.name) != 0) {
        DoDataExchange(true);
    }
    RefreshFolder();
    ShowMessage(wasAlter ? StringId::OracleCollectionAltered : StringId::OracleCollectionCreated,
                {form.schema, form.name});
    RetitleContainer(form.schema, form.name);
}
