#include "Dialogs/VelocisDialogs/AVelocisUserDlg.h"

#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/VelocisDialogs/VelocisUserStringIds.h"
#include "Frames/Forms/ADialogController.h"
#include "Kernel/SqlIdentifier.h"
#include "Kernel/SqlLiteral.h"
#include "Kernel/Velocis/AVelocisCursor.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("AVelocisUserDlg", source);
}

// A sorted list box of the two database lists, inside its frame.
QGroupBox* ListGroup(AVelocisUserDlg& form, const char* title, int listId) {
    auto* group = new QGroupBox(Text(title));
    auto* list = form.SetControlId(new QListWidget, listId);
    list->setSortingEnabled(true);
    list->setMinimumSize(236, 176);
    (new QVBoxLayout(group))->addWidget(list);
    return group;
}

} // namespace

AVelocisUserDlg::AVelocisUserDlg() : AFormView(DialogId) {
    SetControlParameter(StringId::VelocisUserTitle, UsersFolderType);
    auto* page = new QVBoxLayout(GetFormPage());

    auto* identity = new QGridLayout;
    auto* user = SetControlId(new AOracleIconListBox, User);
    user->setEditable(true);
    auto* password = SetControlId(new QLineEdit, Password);
    password->setEchoMode(QLineEdit::Password);
    auto* homeDevice = SetControlId(new AOracleIconListBox, HomeDevice);
    for (QWidget* box : {static_cast<QWidget*>(user), static_cast<QWidget*>(homeDevice)}) {
        box->setMinimumWidth(200);
    }
    identity->addWidget(new QLabel(Text("User:")), 0, 0);
    identity->addWidget(user, 0, 1);
    identity->addWidget(new QLabel(Text("Password:")), 0, 2);
    identity->addWidget(password, 0, 3);
    identity->addWidget(new QLabel(Text("Home device:")), 1, 0);
    identity->addWidget(homeDevice, 1, 1);
    identity->addWidget(SetControlId(new QCheckBox(Text("Admin privilege level")), AdminPrivilege), 1, 2, 1,
                        2);
    identity->setColumnStretch(1, 1);
    identity->setColumnStretch(3, 1);
    page->addLayout(identity);

    auto* permissions = new QGroupBox(Text("Access permissions"));
    auto* permissionRow = new QHBoxLayout(permissions);
    const std::pair<int, const char*> checks[] = {{Insert, "Insert"}, {Update, "Update"}, {Delete, "Delete"}};
    for (const auto& [id, caption] : checks) {
        permissionRow->addWidget(SetControlId(new QCheckBox(Text(caption)), id));
        permissionRow->addSpacing(40);
    }
    permissionRow->addStretch(1);
    permissionRow->addWidget(SetControlId(new QPushButton(Text("Assign access")), AssignAccess));
    page->addWidget(permissions);

    auto* databases = new QHBoxLayout;
    databases->addWidget(ListGroup(*this, "Possible databases", PossibleDatabases));
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    const std::pair<int, const char*> buttons[] = {
        {GrantOne, ">"}, {GrantAll, ">>"}, {RevokeOne, "<"}, {RevokeAll, "<<"}};
    for (const auto& [id, caption] : buttons) {
        auto* button = SetControlId(new QPushButton(QString::fromLatin1(caption)), id);
        button->setFixedWidth(32);
        moves->addWidget(button);
    }
    moves->addStretch(1);
    databases->addLayout(moves);
    databases->addWidget(ListGroup(*this, "Database access", DatabaseAccess));
    page->addLayout(databases);
    // Nothing reads the home device, the access permissions or the database lists, and their
    // buttons have nothing to do: they are shown greyed rather than taking input that is lost.
    for (const int id : {HomeDevice, Insert, Update, Delete, AssignAccess, PossibleDatabases, GrantOne,
                         GrantAll, RevokeOne, RevokeAll, DatabaseAccess}) {
        EnableControl(id, false);
    }
}

void AVelocisUserDlg::EnableCreateInput() {
    // Only the create reads the password and the admin level: the form alters nothing.
    const bool creates = GetModifyState() == 0;
    EnableControl(Password, creates);
    EnableControl(AdminPrivilege, creates);
}

void AVelocisUserDlg::OnInitialUpdate() {
    // Once: a later update (the form shown) keeps the items its load fills.
    if (!IsInitialised()) {
        PrepareDatas(&GetSchema(), &GetObjectA());
    }
    AFormView::OnInitialUpdate();
    EnableCreateInput();
}

void AVelocisUserDlg::PrepareDatas(QString*, QString* object) {
    ADialogController& controller = *GetDialogController();
    const QString name = object != nullptr ? *object : GetObjectA();
    controller.SetMainSelect(
        QStringLiteral("SELECT name FROM   sysuser WHERE  name = %1").arg(SqlLiteral::quoted(name)));
    controller.SetMainCursor(std::make_unique<AVelocisCursor>());
    controller.SetMainDialog(this);
    SetGeneralHelpID(GeneralHelpId);
    ADialogControllerItem item;
    item.kind = ControllerKind::PictureCombo;
    item.controlId = User;
    item.column = 1;
    item.image = UserImage;
    item.noNone = 1;
    item.listSelect = QStringLiteral("select name from sysuser");
    item.enabledInCreateMode = 1;
    item.enabledInAlterMode = 0;
    controller.AddItem(item);
}

QString AVelocisUserDlg::SelectedUser() const {
    return GetControlText(User).trimmed();
}

QString AVelocisUserDlg::GetCreateString(int) {
    const QString user = SelectedUser();
    if (user.isEmpty()) {
        return {};
    }
    QString statement =
        QStringLiteral("CREATE USER %1 PASSWORD %2")
            .arg(SqlIdentifier::doubleQuoted(user), SqlLiteral::quoted(GetControlText(Password)));
    if (GetCheck(AdminPrivilege) != 0) {
        statement += QStringLiteral(" ADMIN");
    }
    return statement;
}

bool AVelocisUserDlg::OnCommand(int commandId) {
    if (commandId == CommandId::NewObject && GetModifyState() == 0) {
        return true;
    }
    return AFormView::OnCommand(commandId);
}

bool AVelocisUserDlg::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId == CommandId::NewObject && GetModifyState() == 0) {
        state.enabled = false;
        return true;
    }
    return AFormView::OnUpdateCommand(commandId, state);
}

void AVelocisUserDlg::SwitchIntoAlterMode(const QString*, const QString*) {
    const QString user = SelectedUser();
    if (!user.isEmpty()) {
        AFormView::SwitchIntoAlterMode(nullptr, &user);
        EnableCreateInput();
    }
}

void AVelocisUserDlg::PrintSuccessMessage(int code) {
    const int text =
        code >= 1 && code <= 6 ? StringId::VelocisUserCreated + code - 1 : StringId::VelocisUserCreated;
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(Strings::fill(Strings::load(text), {SelectedUser()}));
    }
}

std::vector<std::pair<int, int>> AVelocisUserDlg::GetHelpIDs() const {
    return {{User, 301}, {AdminPrivilege, 302}, {HomeDevice, 303}};
}
