#include "AVelocis/ATreeVelocisUsers.h"

#include "AMenu/AMenu.h"
#include "AVelocis/VelocisCatalog.h"
#include "AVelocis/VelocisNodeRows.h"
#include "Kernel/AConnection.h"
#include "Kernel/BusyState.h"
#include "Kernel/Velocis/AVelocisCursor.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/TemplateOpeners.h"

#include <algorithm>

namespace {

// The user form on the node: altering that user, or creating one.
void OpenUserForm(ATreeElement* node, bool alter) {
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetElementOfView(node, 0);
        state->SetModifyObject(alter);
    }
    if (TemplateOpeners* openers = TemplateOpeners::Application(); openers != nullptr) {
        openers->OpenTemplate(TemplateKind::VelocisUser);
    }
}

void AppendMenuItems(std::initializer_list<std::pair<int, int>> commands) {
    CWorkBar* workBar = CWorkBar::Instance();
    AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr;
    if (menu == nullptr) {
        return;
    }
    menu->addSeparator();
    for (const auto& [command, caption] : commands) {
        menu->AppendMenuItem(command, caption);
    }
}

void ShowLine(const QString& text) {
    CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

} // namespace

KORVANE_REGISTER_TREE_ELEMENT(ATreeVelocisUserRoot)

ATreeVelocisUserRoot::ATreeVelocisUserRoot() : ATreeVelocisElement(VelocisNodeRows::UserRoot) {}

std::optional<int> ATreeVelocisUserRoot::CountWithoutServer() {
    return CountsChildren() ? std::nullopt : std::optional<int>(-1);
}

NodeRead::Sender ATreeVelocisUserRoot::CountSender(CatalogSession&) {
    return [](CatalogSession& session) {
        int users = 0;
        const auto count = [&users](const QStringList& row) {
            users += VelocisCatalog::IsGuest(row.value(0)) ? 0 : 1;
            return true;
        };
        NodeRead::Answer answer;
        // A failed count shows the expand button: expanding then says what went wrong.
        answer.outcome = session.run(QString::fromLatin1(VelocisNodeRows::ShowUsers),
                                     VelocisNodeRows::ShowUsersColumns, count, answer.error)
                             ? NodeRead::Answer::Outcome::Ran
                             : NodeRead::Answer::Outcome::Failed;
        answer.row = {QString::number(users)};
        return answer;
    };
}

void ATreeVelocisUserRoot::ListingBlock(std::deque<TreeFamilyChild>& children) {
    std::erase_if(children, [](const TreeFamilyChild& child) {
        return VelocisCatalog::IsGuest(child.parameters.value(1));
    });
    ATreeVelocisElement::ListingBlock(children);
}

void ATreeVelocisUserRoot::OnRClick() {
    ATreeVelocisElement::OnRClick();
    AppendMenuItems({{CommandId::NewObject, StringId::VelocisNewUser}});
}

void ATreeVelocisUserRoot::OnSetFocus() {
    ATreeVelocisElement::OnSetFocus();
    SwitchOn(ToolFlag::NewObject);
}

void ATreeVelocisUserRoot::OnNewObject() {
    OpenUserForm(this, false);
    ATreeVelocisElement::OnNewObject();
}

KORVANE_REGISTER_TREE_ELEMENT(ATreeVelocisUser)

ATreeVelocisUser::ATreeVelocisUser() : ATreeVelocisElement(VelocisNodeRows::User) {}

ATreeVelocisUser::ATreeVelocisUser(const QString& schema, const QString& name)
    : ATreeVelocisElement(VelocisNodeRows::User, schema, name, 0) {}

void ATreeVelocisUser::OnRClick() {
    ATreeVelocisElement::OnRClick();
    AppendMenuItems({{CommandId::NewObject, StringId::VelocisNewUser},
                     {CommandId::AlterObject, StringId::VelocisAlterUser},
                     {CommandId::DropObject, StringId::VelocisDropUser}});
}

void ATreeVelocisUser::OnSetFocus() {
    ATreeVelocisElement::OnSetFocus();
    SwitchOn(ToolFlag::NewObject);
    SwitchOn(ToolFlag::AlterObject);
    SwitchOn(ToolFlag::DropObject);
}

void ATreeVelocisUser::OnDblclk() {
    OpenUserForm(this, true);
    ATreeVelocisElement::OnDblclk();
}

void ATreeVelocisUser::OnAlterObject() {
    OpenUserForm(this, true);
    ATreeVelocisElement::OnAlterObject();
}

void ATreeVelocisUser::OnNewObject() {
    ATreeElement* folder = GetParentElement();
    OpenUserForm(folder != nullptr ? folder : this, false);
    ATreeVelocisElement::OnNewObject();
}

int ATreeVelocisUser::OnDropObject() {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::Velocis) {
        return 0;
    }
    const QString name = *GetObjectA();
    RunCommandOnWorker(
        [this, connection, name](CatalogSession&) {
            QString statement = VelocisCatalog::DropUserStatement(name);
            // Without its own box: the window shows it with the answer.
            AVelocisCursor cursor(connection, &statement, 0);
            const bool dropped = cursor.execute() == 0;
            const QString box = dropped ? QString() : cursor.ErrorBoxText();
            const QString line = dropped ? Strings::fill(Strings::load(StringId::UserDropped), {name})
                                         : VelocisCatalog::ErrorLine(*cursor.GetErrorText());
            cursor.close();
            return [this, dropped, box, line] {
                if (!box.isEmpty()) {
                    MessageBox::error(box);
                }
                ShowLine(line);
                ATreeVelocisElement::OnDropObject();
                if (dropped) {
                    // The folder counts its users again: its count went on naming the dropped one.
                    ATreeElement* folder = GetParentElement();
                    RemoveDropped();
                    if (folder != nullptr) {
                        refreshCount(folder);
                    }
                }
            };
        },
        [] { ShowBusyMessage(StringId::ConnectionBusy); });
    // The node leaves the tree when the server has dropped the user, not now.
    return 0;
}
