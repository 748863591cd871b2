#include "AMySql/ATreeMySqlUsers.h"

#include "DBUtilities/AMySqlUtil.h"
#include "Tree/HandOverState.h"
#include "platform/TemplateOpeners.h"

namespace {

// Opens the user form on the node: a new account, or the node's own.
void OpenUserForm(ATreeElement& node, bool alter) {
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetElementOfView(&node, 0);
        state->SetModifyObject(alter);
    }
    if (TemplateOpeners* openers = TemplateOpeners::Application(); openers != nullptr) {
        openers->OpenTemplate(TemplateKind::MySqlUser);
    }
}

} // namespace

KORVANE_MYSQL_NODE(ATreeMySqlUserRoot, UserRoot)

void ATreeMySqlUserRoot::OnNewObject() {
    OpenUserForm(*this, false);
    ATreeMySqlElement::OnNewObject();
}

KORVANE_MYSQL_NODE(ATreeMySqlUser, User)
ATreeMySqlUser::ATreeMySqlUser(const QString& schema, const QString& name)
    : ATreeMySqlElement(MySqlNodeRows::User, {schema, name, {}}) {}

void ATreeMySqlUser::OnNewObject() {
    OpenUserForm(*this, false);
    ATreeMySqlElement::OnNewObject();
}

void ATreeMySqlUser::OnAlterObject() {
    OpenUserForm(*this, true);
    ATreeMySqlElement::OnAlterObject();
}

void ATreeMySqlUser::OnDblclk() {
    OpenUserForm(*this, true);
    ATreeMySqlElement::OnDblclk();
}

int ATreeMySqlUser::OnDropObject() {
    const QString name = GetStoredStringParameter(1);
    RunOnConnection([this, name](AMySqlConnection& connection) {
        // The output window is the window's: its lines are written with the answer.
        QStringList lines;
        const int dropped =
            AMySqlUtil().DropUser(&connection, &name, [&lines](const QString& line) { lines << line; });
        return [this, lines, dropped] {
            for (const QString& line : lines) {
                ShowOutputLine(line);
            }
            ATreeMySqlElement::OnDropObject();
            if (dropped != 0) {
                RemoveDropped();
            }
        };
    });
    // The node leaves the tree when the server has dropped the account, not now.
    return 0;
}
