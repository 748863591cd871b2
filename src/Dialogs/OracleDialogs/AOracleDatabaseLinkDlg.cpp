/*
 * Creates a database link, or shows an existing one without letting it be edited; the alter mode
 * tells the two states apart. LoadData fills the controls for the current mode and then calls
 * EnableForMode, so the mode must be set before it runs. LoadChosenLink and AfterSave both switch
 * to alter mode and load the link that way. SaveForm builds and runs the statement in create mode
 * and reports its outcome through the done callback.
 */
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/GeneratedText.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/OracleDialogs/OracleDatabaseLinkFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Frames/AViewContainer.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/SqlLiteral.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace OracleDatabaseLinkStatements;

namespace {

constexpr int LinkDialog = 8609;
constexpr int LinksFolder = 103;
constexpr int SchemaImage = 0;
constexpr int LinkImage = 17;
// Counts the whole select list of LoadQuery, including the creation date, which LoadColumn does
// not name.
constexpr int LoadColumns = 6;
const QString PublicOwner = QStringLiteral("PUBLIC");

// Follows the select list of LoadQuery, as the rows are indexed by these values.
enum LoadColumn { Owner, Name, UserName, PasswordMask, Host };

// The name as a LIKE pattern that takes it literally.
QString LikeLiteral(const QString& text) {
    QString escaped = text;
    // The backslash comes first; done later, it would double the backslashes added for the
    // wildcards. A_B% becomes A_B\% and then A\_B\%.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return escaped;
}

} // namespace

QString AOracleDatabaseLinkDlg::LoadQuery(const QString& owner, const QString& link) {
    // Matches the name itself or the name followed by a dot and a domain: SALES finds SALES and
    // SALES.WORLD, but not SALES2. The password column is a constant mask, so no password is read.
    return QStringLiteral(
               "SELECT owner,        db_link,        username,        '********',        host,        "
               "created FROM   sys.all_db_links WHERE  owner  = %1 AND    (db_link = %2 OR db_link "
               "LIKE %3 ESCAPE '\\')")
        .arg(SqlLiteral::quoted(owner), SqlLiteral::quoted(link),
             SqlLiteral::quoted(LikeLiteral(link) + QStringLiteral(".%")));
}

AOracleDatabaseLinkDlg::AOracleDatabaseLinkDlg()
    : AOracleDirectSaveForm(LinkDialog, StringId::OracleDatabaseLinkTitle, LinksFolder) {
    auto* grid = new QGridLayout(GetFormPage());
    AOracleIconListBox* link = AddNameBox(DbLink);
    grid->addWidget(new QLabel(QStringLiteral("Schema")), 0, 0);
    grid->addWidget(SetControlId(new AOracleIconListBox, Schema), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Database Link")), 1, 0);
    grid->addWidget(link, 1, 1);
    grid->addWidget(SetControlId(new ACheckBox(QStringLiteral("Public Database Link")), Public), 2, 1);
    auto* remote = new QGroupBox(QStringLiteral("Connect to remote database as"));
    auto* remoteGrid = new QGridLayout(remote);
    auto* password = SetControlId(new QLineEdit, Password);
    password->setEchoMode(QLineEdit::Password);
    const std::pair<const char*, QWidget*> rows[] = {
        {"User :", SetControlId(new QLineEdit, User)},
        {"Password :", password},
        {"Connect String :", SetControlId(new QLineEdit, ConnectString)},
    };
    int row = 0;
    for (const auto& [label, edit] : rows) {
        remoteGrid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        remoteGrid->addWidget(edit, row++, 1);
    }
    grid->addWidget(remote, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    connect(link, &QComboBox::activated, this, [this] { RunLoad(LoadChosenLink()); });
}

// Without a connection the result is empty, which equals no named schema.
QString AOracleDatabaseLinkDlg::LoginUser() const {
    AOracleConnection* oracle = Oracle();
    return oracle != nullptr ? oracle->GetUser()->toUpper() : QString();
}

FormLoad<> AOracleDatabaseLinkDlg::LoadForm() {
    co_await LoadData(GetSchema(), IsAlterMode() != 0 ? GetObjectA() : QString());
}

// Returns 0 in alter mode when the query fails or finds no link, before the names, enabled states
// and title are touched. The texts are taken by value, as they are still needed after the queries.
FormLoad<int> AOracleDatabaseLinkDlg::LoadData(QString schema, QString link) {
    const bool alter = IsAlterMode() != 0;
    if (alter) {
        const std::optional<QList<QStringList>> found = co_await Query(LoadQuery(schema, link), LoadColumns);
        if (!found) {
            co_return 0;
        }
        if (found->isEmpty()) {
            ShowMessage(StringId::OracleDatabaseLinkNotFound, {schema, link});
            co_return 0;
        }
        co_await LoadAlter(found->first());
        // Takes the name as the dictionary has it, which may carry a domain that the requested
        // name lacked.
        GetObjectA() = found->first()[Name];
    } else {
        ResetContent(Schema);
        AddEntry(Schema, schema, SchemaImage);
        SetCurSel(Schema, 0);
        co_await FillNames(DbLink,
                           QStringLiteral("SELECT db_link FROM   sys.all_db_links WHERE  owner = %1")
                               .arg(SqlLiteral::quoted(schema)),
                           LinkImage, std::nullopt);
        for (int edit : {User, Password, ConnectString}) {
            SetControlText(edit, QString());
        }
        GetObjectA().clear();
        // A private link is made in the login user's own schema only.
        const bool own = schema.compare(LoginUser(), Qt::CaseInsensitive) == 0;
        // From another schema only a public link can be made, so the box is checked here and
        // EnableForMode keeps it closed; the tooltip gives the reason.
        SetCheck(Public, own ? 0 : 1);
        GetDlgItem(Public)->setToolTip(own ? QString()
                                           : Strings::load(StringId::OracleDatabaseLinkOwnSchemaOnly));
    }
    GetSchema() = schema;
    // Has to follow the schema assignment, because EnableForMode compares GetSchema() with the
    // login user.
    EnableForMode();
    SetTitle();
    if (alter) {
        // The controls now show the stored link, so filling them must not count as an edit.
        SetUnsavedChanges(false);
    }
    co_return 1;
}

FormLoad<> AOracleDatabaseLinkDlg::LoadAlter(QStringList row) {
    ResetContent(Schema);
    // A failed schema query does not stop the load; the owner is then added on its own below.
    if (const std::optional<QList<QStringList>> schemas = co_await Query(AOracleUtil::GetSQLSchema(), 1);
        schemas) {
        for (const QStringList& schema : *schemas) {
            AddEntry(Schema, schema.first(), SchemaImage);
        }
    }
    // An owner that is not in the schema list, as PUBLIC may be, is inserted and selected.
    if (IconBox(Schema)->SelectTheItem(row[Owner]) < 0) {
        SetCurSel(Schema, IconBox(Schema)->InsertTheItem(SchemaImage, row[Owner]));
    }
    ResetContent(DbLink);
    AddEntry(DbLink, row[Name], LinkImage);
    SetCurSel(DbLink, 0);
    SetCheck(Public, row[Owner] == PublicOwner ? 1 : 0);
    SetControlText(User, row[UserName]);
    SetControlText(Password, row[PasswordMask]);
    SetControlText(ConnectString, row[Host]);
}

void AOracleDatabaseLinkDlg::EnableForMode() {
    const bool create = IsAlterMode() == 0;
    EnableControl(Schema, false);
    EnableControl(DbLink, create);
    EnableControl(Public, create && GetSchema().compare(LoginUser(), Qt::CaseInsensitive) == 0);
    for (int edit : {User, Password, ConnectString}) {
        // Read-only and not disabled, so the texts of an existing link can still be selected.
        qobject_cast<QLineEdit*>(GetDlgItem(edit))->setReadOnly(!create);
    }
}

FormLoad<> AOracleDatabaseLinkDlg::LoadChosenLink() {
    const QString link = GetControlText(DbLink);
    // Only a listed name picked in create mode is loaded; a new name has no link to show.
    if (IsAlterMode() != 0 || link.isEmpty() || GetEntries(DbLink).indexOf(link) < 0) {
        co_return;
    }
    // LoadData chooses its path by this mode, so it must be set first.
    SetAlterMode(1);
    if (co_await LoadData(GetSchema(), link) != 0) {
        RetitleContainer(GetSchema(), link);
    }
}

void AOracleDatabaseLinkDlg::SaveForm(SaveDone done) {
    // Shown only once it exists: there is nothing to save.
    if (IsAlterMode() != 0) {
        done(true);
        return;
    }
    Form form;
    form.isPublic = GetCheck(Public) != 0;
    form.name = GetControlText(DbLink).trimmed();
    form.user = GetControlText(User).trimmed();
    // Password and connect string are taken as typed, unlike the trimmed names, because blanks may
    // belong to them.
    form.password = GetControlText(Password);
    form.connectString = GetControlText(ConnectString);
    const Built built = Create(form);
    // The owner under which the dictionary lists the new link; AfterSave needs it to find the link
    // again.
    const QString owner = form.isPublic ? PublicOwner : LoginUser();
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    // The form, owner and callback are captured by value, since the result may arrive after this
    // method has returned. The lambda is mutable so that done can be moved on.
    RunStatement(built.statement, [=, this, done = std::move(done)](const RunResult& result) mutable {
        if (!result.ok()) {
            // A server's message may quote the statement, password and all.
            QString errorText = result.errorText;
            // An empty search text would match at every position and scatter the mask through the
            // message.
            if (!form.password.isEmpty()) {
                errorText.replace(form.password, GeneratedText::SecretMask);
            }
            ShowMessage(StringId::OracleDatabaseLinkNotCreated,
                        {owner, form.name, result.codeText, errorText});
            done(false);
            return;
        }
        RunLoad(AfterSave(owner, form.name, std::move(done)));
    });
}

// Calls done last, after the reload, the folder refresh and the messages. The callback is a
// by-value parameter, so it outlives the suspension.
FormLoad<> AOracleDatabaseLinkDlg::AfterSave(QString owner, QString name, SaveDone done) {
    SetAlterMode(1);
    co_await LoadData(owner, name);
    RefreshFolder();
    // Prefers the dictionary's name, possibly with its domain, and falls back to the typed one if
    // no name was loaded.
    ShowMessage(StringId::OracleDatabaseLinkCreated, {owner, GetObjectA().isEmpty() ? name : GetObjectA()});
    RetitleContainer(GetSchema(), GetObjectA().isEmpty() ? name : GetObjectA());
    done(true);
}
