/*
 * Runs the form that creates a synonym or shows an existing one read-only. LoadData is the shared
 * path: it is reached on opening, on picking a listed synonym and after a save, and it branches on
 * the alter mode, which therefore has to be set before the call. m_public carries the check box to
 * and from the screen through DoDataExchange, while the other controls are filled and read
 * directly. A save builds its statement from the controls, runs it and then loads the new synonym
 * back from the dictionary.
 */
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/OracleDialogs/OracleSynonymFormStringIds.h"
#include "Frames/AViewContainer.h"
#include "Kernel/SqlLiteral.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace OracleSynonymStatements;

namespace {

constexpr int SynonymDialog = 8605;
constexpr int SynonymsFolder = 127;
constexpr int SchemaImage = 0;
constexpr int SynonymImage = 15;
constexpr int LinkImage = 17;
constexpr int ObjectImage = 23;
constexpr int LoadColumns = 5;
constexpr int LinkColumns = 4;
const QString PublicOwner = QStringLiteral("PUBLIC");

// Indexes into a row of LoadQuery, in the order of its select list; LoadAlter would show the wrong
// values if the two came apart.
enum LoadColumn { Owner, Name, TableOwner, TableName, Link };

} // namespace

QString AOracleSynonymDlg::LoadQuery(const QString& schema, const QString& synonym) {
    return QStringLiteral(
               "SELECT owner,        synonym_name,        table_owner,        table_name,        db_link "
               "FROM   sys.all_synonyms WHERE  owner = %1 AND    synonym_name = %2")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(synonym));
}

QString AOracleSynonymDlg::LinkQuery(const QString& schema) {
    return QStringLiteral(
               "SELECT owner,        db_link,        username,        host FROM   sys.all_db_links "
               "WHERE  owner IN ('PUBLIC', %1)")
        .arg(SqlLiteral::quoted(schema));
}

QString AOracleSynonymDlg::ObjectQuery(const QString& owner) {
    return QStringLiteral(
               "SELECT object_name,        object_type FROM   sys.all_objects WHERE  owner = %1 AND "
               "   object_type IN ('TABLE','VIEW','SEQUENCE','PROCEDURE','FUNCTION','PACKAGE','TYPE',"
               "'SYNONYM','MATERIALIZED VIEW','JAVA CLASS')")
        .arg(SqlLiteral::quoted(owner));
}

AOracleSynonymDlg::AOracleSynonymDlg()
    : AOracleDirectSaveForm(SynonymDialog, StringId::OracleSynonymTitle, SynonymsFolder) {
    auto* grid = new QGridLayout(GetFormPage());
    AOracleIconListBox* synonym = AddNameBox(Synonym);
    grid->addWidget(new QLabel(QStringLiteral("Schema")), 0, 0);
    grid->addWidget(SetControlId(new AOracleIconListBox, Schema), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Synonym")), 1, 0);
    grid->addWidget(synonym, 1, 1);
    grid->addWidget(SetControlId(new ACheckBox(QStringLiteral("Public synonym")), Public), 2, 1);
    auto* target = new QGroupBox(QStringLiteral("For"));
    auto* targetGrid = new QGridLayout(target);
    auto* forSchema = SetControlId(new AOracleIconListBox, ForSchema);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Schema", forSchema},
        {"Object", SetControlId(new AOracleIconListBox, Object)},
        {"DbLink", SetControlId(new AOracleIconListBox, DbLink)},
    };
    int row = 0;
    for (const auto& [label, box] : rows) {
        targetGrid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        targetGrid->addWidget(box, row++, 1);
    }
    targetGrid->setColumnStretch(1, 1);
    grid->addWidget(target, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    // Qt emits activated for a choice by the user, not when code sets the current index.
    connect(synonym, &QComboBox::activated, this, [this] { RunLoad(LoadChosenSynonym()); });
    connect(forSchema, &QComboBox::activated, this, [this] { RunLoad(LoadChosenForSchema()); });
}

void AOracleSynonymDlg::DoDataExchange(bool toScreen) {
    if (toScreen) {
        SetCheck(Public, m_public);
    } else {
        m_public = GetCheck(Public);
    }
}

FormLoad<> AOracleSynonymDlg::LoadForm() {
    const QString synonym = IsAlterMode() != 0 ? GetObjectA() : QString();
    if (co_await LoadData(GetSchema(), synonym) != 0) {
        DoDataExchange(true);
    }
}

// The strings are taken by value because the coroutine's frame must still own them after a
// co_await, when the caller's arguments may be gone.
FormLoad<int> AOracleSynonymDlg::LoadData(QString schema, QString synonym) {
    const bool alter = IsAlterMode() != 0;
    std::optional<QList<QStringList>> found;
    if (alter) {
        found = co_await Query(LoadQuery(schema, synonym), LoadColumns);
        // No value means the query gave no answer, an empty list that it ran and found no row; the
        // second case alone gets a message here.
        if (!found) {
            co_return 0;
        }
        if (found->isEmpty()) {
            ShowMessage(StringId::OracleSynonymNotFound, {schema, synonym});
            co_return 0;
        }
    }
    const std::optional<QList<QStringList>> schemas = co_await Query(AOracleUtil::GetSQLSchema(), 1);
    if (!schemas) {
        co_return 0;
    }
    // The boxes are emptied after the queries that can end the load, so a return of 0 leaves their
    // contents as they were.
    ResetContent(Schema);
    ResetContent(ForSchema);
    for (const QStringList& row : *schemas) {
        AddEntry(Schema, row.first(), SchemaImage);
        AddEntry(ForSchema, row.first(), SchemaImage);
    }
    IconBox(Schema)->SelectTheItem(schema);
    SetCurSel(ForSchema, -1);
    if (alter) {
        LoadAlter(found->first());
    } else {
        co_await FillNames(Synonym,
                           QStringLiteral("SELECT synonym_name FROM   sys.all_synonyms WHERE  owner = %1")
                               .arg(SqlLiteral::quoted(schema)),
                           SynonymImage, std::nullopt);
        ResetContent(Object);
        co_await LoadLinks(schema);
    }
    EnableForMode();
    // In alter mode the owner is taken from the row, so that the title and later loads use the
    // dictionary's own value.
    GetSchema() = alter ? found->first()[Owner] : schema;
    GetObjectA() = synonym;
    SetTitle();
    if (alter) {
        SetUnsavedChanges(false);
    }
    co_return 1;
}

void AOracleSynonymDlg::ShowOnly(int box, const QString& text, int image) {
    ResetContent(box);
    AddEntry(box, text, image);
    SetCurSel(box, 0);
}

void AOracleSynonymDlg::LoadAlter(const QStringList& row) {
    // PUBLIC need not be among the listed schemas; a negative index then makes the owner the box's
    // one entry.
    if (IconBox(Schema)->SelectTheItem(row[Owner]) < 0) {
        ShowOnly(Schema, row[Owner], SchemaImage);
    }
    ShowOnly(Synonym, row[Name], SynonymImage);
    ShowOnly(ForSchema, row[TableOwner], SchemaImage);
    ShowOnly(Object, row[TableName], ObjectImage);
    ShowOnly(DbLink, row[Link], LinkImage);
    m_public = row[Owner] == PublicOwner ? 1 : 0;
}

FormLoad<> AOracleSynonymDlg::LoadLinks(QString schema) {
    ResetContent(DbLink);
    const std::optional<QList<QStringList>> links = co_await Query(LinkQuery(schema), LinkColumns);
    if (!links) {
        co_return;
    }
    auto* box = IconBox(DbLink);
    for (const QStringList& link : *links) {
        // The entry names the owner too; the statement takes the link's own name.
        const int index = box->InsertTheItem(LinkImage, link[0] + QLatin1Char('.') + link[1]);
        // SaveForm reads this item data through currentData, so a link SALES of PUBLIC is shown as
        // PUBLIC.SALES and reaches Create as SALES.
        box->setItemData(index, link[1]);
    }
    // With no current entry currentData is an invalid QVariant and its string is empty, which is
    // how SaveForm passes on that no link was chosen.
    SetCurSel(DbLink, -1);
}

void AOracleSynonymDlg::EnableForMode() {
    const bool create = IsAlterMode() == 0;
    EnableControl(Schema, false);
    for (int control : {Synonym, Public, ForSchema, Object, DbLink}) {
        EnableControl(control, create);
    }
}

FormLoad<> AOracleSynonymDlg::LoadChosenForSchema() {
    // Emptied before the query, so that an object of the previous owner cannot stay beside the new
    // schema while the answer is awaited or when none comes.
    ResetContent(Object);
    const QString owner = IconBox(ForSchema)->GetTheActualString();
    if (owner.isEmpty()) {
        co_return;
    }
    if (const std::optional<QList<QStringList>> objects = co_await Query(ObjectQuery(owner), 2); objects) {
        QStringList names;
        names.reserve(objects->size());
        for (const QStringList& object : *objects) {
            names << object.first();
        }
        IconBox(Object)->InsertTheItems(ObjectImage, names);
    }
    SetCurSel(Object, -1);
}

FormLoad<> AOracleSynonymDlg::LoadChosenSynonym() {
    const QString synonym = GetControlText(Synonym);
    // The box also takes new names, so a name that is not among its entries is left as typed; the
    // match is exact, case included.
    if (IsAlterMode() != 0 || synonym.isEmpty() || GetEntries(Synonym).indexOf(synonym) < 0) {
        co_return;
    }
    // LoadData picks its branch by the mode, so the mode changes first.
    SetAlterMode(1);
    const QString schema = GetSchema();
    if (co_await LoadData(schema, synonym) != 0) {
        RetitleContainer(GetSchema(), synonym);
        DoDataExchange(true);
    }
}

QString AOracleSynonymDlg::OwnerOf(const Form& form) const {
    return form.isPublic ? PublicOwner : form.schema;
}

void AOracleSynonymDlg::SaveForm(SaveDone done) {
    // Shown only once it exists: there is nothing to save.
    if (IsAlterMode() != 0) {
        done(true);
        return;
    }
    DoDataExchange(false);
    Form form;
    form.schema = IconBox(Schema)->GetTheActualString();
    form.synonym = GetControlText(Synonym).trimmed();
    form.isPublic = m_public != 0;
    form.targetOwner = IconBox(ForSchema)->GetTheActualString();
    form.targetObject = IconBox(Object)->GetTheActualString();
    form.dbLink = IconBox(DbLink)->currentData().toString();
    const Built built = Create(form);
    // A refusal ends the save before any statement is sent, and done(false) reports that nothing
    // was saved.
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    // The lambda copies form because it is called once the statement has run, when this function's
    // locals may be gone.
    RunSaveStatement(built.statement, StringId::OracleSynonymNotCreated, {form.schema, form.synonym},
                     std::move(done), [this, form] { return AfterSave(form); });
}

FormLoad<> AOracleSynonymDlg::AfterSave(Form form) {
    SetAlterMode(1);
    // A public synonym belongs to PUBLIC, whatever folder it was made from.
    if (co_await LoadData(OwnerOf(form), form.synonym) != 0) {
        DoDataExchange(true);
    }
    // The folder and the message do not depend on the reload: the statement has already made the
    // synonym.
    RefreshFolder();
    if (form.isPublic) {
        ShowMessage(StringId::OraclePublicSynonymCreated, {form.synonym});
    } else {
        ShowMessage(StringId::OracleSynonymCreated, {form.schema, form.synonym});
    }
    // GetSchema is read after LoadData has set it to the row's owner: a public synonym EMP made
    // from SCOTT's folder is titled with PUBLIC.
    RetitleContainer(GetSchema(), form.synonym);
}
