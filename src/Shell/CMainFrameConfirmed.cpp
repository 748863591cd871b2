#include "DBUtilities/AUtil.h"
#include "Shell/CMainFrame.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace {

QString TextOf(const QString* text) {
    return text != nullptr ? *text : QString();
}

// "host database - user", as the disconnect question names the database.
QString DatabaseDescription(ATreeElement& node) {
    QString user = TextOf(node.GetUser());
    if (user.isEmpty()) {
        user = Strings::load(StringId::DefaultServerName);
    }
    return Strings::fill(QStringLiteral("%s %s - %s"),
                         {TextOf(node.GetHost()), TextOf(node.GetDatabase()), user});
}

} // namespace

void CMainFrame::InstallConfirmedCommands() {
    m_confirmed.SetWorkBar(GetWorkBar());
    m_confirmed.SetDialogParent(this);
    m_confirmed.SetDisconnect([this](ATreeElement& node, int ask) { return DisconnectElement(&node, ask); });
    m_confirmed.SetOutput([this](const QString& text) { ShowOutputLineText(text); });
}

bool CMainFrame::DisconnectElement(ATreeElement* node, int ask) {
    CWorkBar* workBar = GetWorkBar();
    if (node == nullptr || workBar == nullptr) {
        return false;
    }
    if (ask != 0 && MessageBox::question(Strings::fill(Strings::load(StringId::DisconnectQuestion),
                                                       {DatabaseDescription(*node)})) != MessageBox::IdYes) {
        return false;
    }
    if (AUtil().CheckRootElement(node->GetType()) == 0) {
        MessageBox::showMessage(Strings::load(StringId::DisconnectUnknownDatabase));
        return false;
    }
    // Once for the whole connection, so a window that refuses to close is asked only once. A
    // window that stayed has said why, and keeps its connection with the node.
    if (!CloseWindowsOfConnection(node)) {
        return false;
    }
    // The node leaves the project as any removed node does: the project is to be saved again.
    workBar->DeleteChildElements(node, true, false);
    workBar->SetProjectSaved(0);
    workBar->UpdateProjectTitle();
    return true;
}
