/*
 * Provides a small but complete user form for the tests, together with the window that shows it
 * beside a DDL tab. The constructor builds the widgets and gives them ids; PrepareDatas then
 * describes the same ids to the dialog controller, with the selects and columns that fill them.
 * The SQL comes from m_statements, which works on a snapshot that Values takes of the controls at
 * each call. After a load the granted privileges are remembered, so that later statements can be
 * worked out from the difference.
 */
#include "TestUserForm.h"

#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/Controls/Spin/ASpinCtrl.h"
#include "Frames/Forms/ADialogController.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/SqlLiteral.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace ControllerKind;

// The statement writer quotes through this form, so the connection is looked up at the time of
// each call, not when the form is made.
TestUserForm::TestUserForm()
    : AFormView(8619), m_statements([this](const QString& value) { return Literal(value); }) {
    SetControlParameter(TitleId, UsersFolder);
    auto* grid = new QGridLayout(GetFormPage());
    auto* user = SetControlId(new AOracleIconListBox, User);
    user->setEditable(true);
    auto* host = SetControlId(new QLineEdit, Host);
    auto* password = SetControlId(new QLineEdit, Password);
    password->setEchoMode(QLineEdit::Password);
    auto* connections = SetControlId(new QLineEdit, MaxConnections);
    auto* spin = SetControlId(new ASpinCtrl, MaxConnectionsSpin);
    spin->SetBuddy(connections);
    auto* limit = SetControlId(new ACheckBox(QStringLiteral("Limit connections")), LimitConnections);
    auto* spinRow = new QHBoxLayout;
    spinRow->setSpacing(0);
    spinRow->addWidget(connections);
    spinRow->addWidget(spin);
    spinRow->addSpacing(12);
    spinRow->addWidget(limit);
    grid->addWidget(new QLabel(QStringLiteral("User:")), 0, 0);
    grid->addWidget(user, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Host:")), 1, 0);
    grid->addWidget(host, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Password:")), 2, 0);
    grid->addWidget(password, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Connections:")), 3, 0);
    grid->addLayout(spinRow, 3, 1, 1, 3);
    auto* available = SetControlId(new QListWidget, Available);
    auto* granted = SetControlId(new QListWidget, Granted);
    for (QListWidget* list : {available, granted}) {
        // Both lists sort themselves, so an entry's place does not depend on the order in which it
        // was moved.
        list->setSortingEnabled(true);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setFixedHeight(90);
    }
    auto* buttons = new QVBoxLayout;
    const struct {
        Control id;
        const char* caption;
        bool all;
        bool toGranted;
    } moves[] = {{GrantOne, ">", false, true},
                 {GrantAll, ">>", true, true},
                 {RevokeOne, "<", false, false},
                 {RevokeAll, "<<", true, false}};
    // Each row makes one button; GrantOne, for example, moves the selected entries from Available
    // to Granted. The row is captured by value because the table is gone once the constructor
    // returns.
    for (const auto& move : moves) {
        auto* button = SetControlId(new AButton, move.id);
        button->setText(QString::fromLatin1(move.caption));
        buttons->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, move] {
            const int from = move.toGranted ? Available : Granted;
            const int to = move.toGranted ? Granted : Available;
            move.all ? GetDialogController()->MoveAllEntries(from, to)
                     : GetDialogController()->MoveSelectedEntries(from, to);
        });
    }
    grid->addWidget(new QLabel(QStringLiteral("Privileges on the database:")), 4, 0, 1, 4);
    grid->addWidget(available, 5, 1);
    grid->addLayout(buttons, 5, 2);
    grid->addWidget(granted, 5, 3);
    // activated comes only from a choice by the user. Filling the box from code does not raise it,
    // so loading cannot start another switch.
    connect(user, &QComboBox::activated, this, [this] { SwitchIntoAlterMode(nullptr, nullptr); });
}

AMySqlConnection* TestUserForm::MySql() const {
    AConnection* connection = GetConnection();
    // The type check is what makes the static_cast valid; without a connection or with another
    // type the result is null.
    return connection != nullptr && connection->GetDBType() == 2 ? static_cast<AMySqlConnection*>(connection)
                                                                 : nullptr;
}

// Falls back to general quoting when there is no MySQL connection, so the statements can be shown
// without a server.
QString TestUserForm::Literal(const QString& value) const {
    AMySqlConnection* connection = MySql();
    return connection != nullptr ? SqlLiteral::mySqlQuoted(*connection, value) : SqlLiteral::quoted(value);
}

void TestUserForm::OnInitialUpdate() {
    // Each run of PrepareDatas adds the whole set of items to the controller again, so it is done
    // only while the form is not yet initialised.
    if (!IsInitialised()) {
        PrepareDatas(&GetSchema(), &GetObjectA());
    }
    AFormView::OnInitialUpdate();
}

void TestUserForm::PrepareDatas(QString*, QString* object) {
    ADialogController& controller = *GetDialogController();
    // Without a given name the form's own object name is used.
    const QString user = object != nullptr ? *object : GetObjectA();
    controller.SetMainCursor(std::make_unique<AMySqlCursor>());
    controller.SetMainDialog(this);
    // The items' column numbers count this select's columns from 1: user, host, limit, and a 'Y'
    // or 'N' made from the limit. A limit of 20 gives 'Y', 0 gives 'N'.
    controller.SetMainSelect(QStringLiteral("SELECT user, host, max_user_connections, "
                                            "IF(max_user_connections > 0, 'Y', 'N') FROM mysql.user "
                                            "WHERE user = %1")
                                 .arg(Literal(user)));
    SetGeneralHelpID(500);
    SetEditType(4);
    // One item is filled and added again and again, so a field keeps its value until it is set
    // anew: the "0" of the spin field is still the default value when the check box is added.
    // Moving a block can therefore change what later items carry.
    ADialogControllerItem item;
    item.kind = PictureCombo;
    item.controlId = User;
    item.column = 1;
    item.image = 94;
    item.noNone = 1;
    item.enabledInAlterMode = 0;
    // The underscores are escaped so that LIKE takes them literally and the list holds no users
    // but those with the tests' prefix.
    item.listSelect =
        QStringLiteral("SELECT DISTINCT user FROM mysql.user WHERE user LIKE 'korvane\\_tmp\\_form%'");
    controller.AddItem(item);
    item.kind = Edit;
    item.controlId = Host;
    item.column = 2;
    item.defaultValue = QStringLiteral("localhost");
    item.enabledInAlterMode = 0;
    controller.AddItem(item);
    item.kind = SpinEdit;
    item.controlId = MaxConnections;
    item.spinId = MaxConnectionsSpin;
    item.column = 3;
    item.defaultValue = QStringLiteral("0");
    item.SetRangeAndDelta(0, 1000, 10);
    controller.AddItem(item);
    item.kind = CheckBox;
    item.controlId = LimitConnections;
    item.column = 4;
    // Matches the 'Y' that the main select's fourth column gives for a limit above 0.
    item.checkedText = QStringLiteral("Y");
    item.compareChecked = 1;
    controller.AddItem(item);
    item.kind = GroupLeftList;
    item.controlId = Available;
    item.entries = Privileges;
    controller.AddItem(item);
    for (const auto& [kind, id] : {std::pair{GroupBackButton, RevokeOne},
                                   {GroupAllBackButton, RevokeAll},
                                   {GroupForwardButton, GrantOne},
                                   {GroupAllForwardButton, GrantAll}}) {
        item.kind = kind;
        item.controlId = id;
        controller.AddItem(item);
    }
    item.kind = GroupRightList;
    item.controlId = Granted;
    QStringList granted;
    for (const QString& privilege : Privileges) {
        // Each privilege gets a select that returns its name if its column holds 'Y': SELECT
        // becomes Select_priv. All four values go in with one arg() call, so a percent sign in a
        // name is not taken for a place. UNION ALL then gives one row per privilege held.
        granted << QStringLiteral("SELECT '%1' FROM mysql.db WHERE user = %2 AND db = %3 AND %4_priv = 'Y'")
                       .arg(privilege, Literal(user),
                            Literal(TestUserStatements::GrantedDatabase(GetSchema())),
                            privilege.left(1) + privilege.mid(1).toLower());
    }
    item.listSelect = granted.join(QStringLiteral(" UNION ALL "));
    controller.AddItem(item);
}

FormLoad<int> TestUserForm::LoadOldData(QString* schema, QString* object) {
    // The base class has to finish first, as the list is filled by its load. Copied earlier, the
    // list would still hold the previous entries, and the statements would be worked out from a
    // wrong starting point.
    const int loaded = co_await AFormView::LoadOldData(schema, object);
    m_loadedGranted = GetDialogController()->GetListBoxArray(Granted);
    co_return loaded;
}

// Reads the controls afresh on each call, so the DDL tab follows edits that have not been saved.
TestUserValues TestUserForm::Values() const {
    TestUserValues values;
    // GetSchema is not const, hence the cast; the value is only copied.
    values.database = const_cast<TestUserForm*>(this)->GetSchema();
    values.user = GetControlText(User);
    values.host = GetControlText(Host);
    values.password = GetControlText(Password);
    values.maxConnections = GetControlText(MaxConnections);
    // Only state 1 counts as checked; any other value means no limit.
    values.limitConnections = GetCheck(LimitConnections) == 1;
    values.granted = GetDialogController()->GetListBoxArray(Granted);
    values.loadedGranted = m_loadedGranted;
    return values;
}

QString TestUserForm::GetCreateString(int display) {
    return m_statements.Create(Values(), display);
}

QString TestUserForm::GetAlterString(int display) {
    return m_statements.Alter(Values(), display);
}

// The index is not passed on, so m_statements itself has to know which statement comes next.
// Create and alter mode share this sequence.
QString TestUserForm::GetMoreCreateStrings(int, int display) {
    return m_statements.More(Values(), display);
}

QString TestUserForm::GetMoreAlterStrings(int, int display) {
    return m_statements.More(Values(), display);
}

// Both arguments are ignored and the name is taken from the user box. With an empty box the form
// stays in the mode it is in.
void TestUserForm::SwitchIntoAlterMode(const QString*, const QString*) {
    const QString user = GetControlText(User);
    if (!user.isEmpty()) {
        AFormView::SwitchIntoAlterMode(nullptr, &user);
    }
}

// Pairs a control with its help topic; the help test expects 502 for the host field.
std::vector<std::pair<int, int>> TestUserForm::GetHelpIDs() const {
    return {{User, 501}, {Host, 502}, {Password, 503}, {LimitConnections, 519}};
}

TestUserChildFrame::TestUserChildFrame() {
    // The order fixes the tab indexes: the form is view 0 and the DDL view 1, which the tests rely
    // on.
    AddView(QStringLiteral("Userdatas"), [] { return new TestUserForm; });
    AddShowDDLView();
    AddGroup(QStringLiteral("User"), 1, 0);
}

bool TestUserChildFrame::OnCreateClient() {
    // The tool bar is added before the base class creates the views.
    AddEditToolBar();
    return ATabFrm::OnCreateClient();
}
