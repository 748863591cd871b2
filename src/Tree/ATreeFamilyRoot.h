#pragma once

#include "Kernel/AConnection.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/LoginAgainNode.h"
#include "Tree/StoredLoginReconnect.h"
#include "platform/OutputWindow.h"
#include "platform/WaitCursor.h"

#include <QPersistentModelIndex>
#include <QTreeWidgetItem>
#include <memory>
#include <utility>

// The connection node of a database tree, on the system's family base (Element). It owns its
// connection (a clone shares its source's and never disconnects, unless the system's clone logs in
// by itself), logs in through the system's
// dialog or reconnects silently, shows the system's label, offers Disconnect database and frees
// the connection when it leaves the tree. While a project is read, a node whose reconnect failed
// stays with its failure picture, so that saving the project keeps it.
template <class Element> class ATreeFamilyRoot : public Element, public LoginAgainNode {
public:
    using ATreeElement::Create;

    // False when the login is cancelled or the reconnect fails.
    bool Create(AWorkTree* tree, ATreeElement* parent) override {
        if (!SharesSourceConnection() && !Connect(tree, parent)) {
            return false;
        }
        const WaitCursor waitCursor;
        AConnection* connection = SharesSourceConnection() ? this->GetConnection() : m_connection.get();
        // A node that showed itself while it logged on has its item and label.
        const bool shown = this->GetEntry() != nullptr;
        const QString label = shown ? QString() : MakeTitle();
        AttachConnection(connection);
        if (!shown) {
            const TreeFamilyRow& row = this->Row();
            this->ATreeElement::Create(tree, label, row.iconId, row.imageIndex, parent);
        }
        m_ownsConnection = !SharesSourceConnection();
        this->InsertDummyElement(nullptr);
        return true;
    }

    ATreeElement* Clone(ATreeElement* parent, AConnection* connection) override {
        ATreeElement* clone = NewClone();
        clone->SetCloneFlag(1);
        clone->SetConnection(connection, nullptr, nullptr, nullptr, nullptr, nullptr);
        clone->SetTitle(this->GetEntry() != nullptr ? this->GetEntry()->text(0) : *this->GetTitle());
        clone->Create(this->GetTreeCtrl(), parent);
        return clone;
    }

    void OnRClick() override {
        Element::OnRClick();
        this->AppendDisconnect();
    }

    void OnSetFocus() override {
        Element::OnSetFocus();
        this->SwitchDisconnect();
    }

    // A connection node keeps its expand button after a project is read: it never counts, and
    // its folders are made when it opens.
    void SettleCountAfterLoad() override {}

    void deInitElement() override {
        if (!SharesSourceConnection() && m_ownsConnection && m_connection) {
            this->Disconnect(std::move(m_connection));
            m_ownsConnection = false;
        }
        Element::deInitElement();
    }

    // The node's label.
    virtual QString MakeTitle() = 0;

    bool LogInAgain() override {
        if (SharesSourceConnection() || !m_ownsConnection || !m_connection) {
            return false;
        }
        const std::function<bool(AConnection&)> login = StoredLogin();
        return Remembered(ReconnectWithStoredLogin(this->WorkBar(), this->GetEntry()->text(0), m_connection,
                                                   [&login](AConnection& connection) {
                                                       connection.disconnect();
                                                       return login(connection);
                                                   }));
    }

protected:
    using Element::Element;

    // Logs in through the dialog or with the stored values and takes the connection (TakeConnection);
    // false when the login was cancelled or failed.
    virtual bool Connect(AWorkTree* tree, ATreeElement* parent) = 0;
    // Hands the connection and the login strings to the node; its children inherit them.
    virtual void AttachConnection(AConnection* connection) = 0;
    // The login with the node's values, for the worker: it holds copies of them. True when
    // connected.
    virtual std::function<bool(AConnection&)> StoredLogin() const = 0;
    // A node of the class with the same login values, not created yet.
    virtual ATreeElement* NewClone() = 0;
    // True for a clone that works on its source's connection; a system whose clone logs in by
    // itself answers false, and the clone then owns and closes its own connection.
    virtual bool SharesSourceConnection() const { return this->GetCloneFlag() != 0; }

    void TakeConnection(std::unique_ptr<AConnection> connection) { m_connection = std::move(connection); }

    // Puts the node's item in the tree before its logon, so that it shows while the server
    // answers; Create then keeps it. Its label.
    QString ShowWhileConnecting(AWorkTree* tree, ATreeElement* parent) {
        CWorkBar* workBar = this->WorkBar();
        m_projectSavedBeforeItem = workBar != nullptr ? workBar->IsProjectSaved() : 0;
        const QString label = MakeTitle();
        const TreeFamilyRow& row = this->Row();
        this->ATreeElement::Create(tree, label, row.iconId, row.imageIndex, parent);
        m_itemWhileConnecting = QPersistentModelIndex(tree->indexFromItem(this->GetEntry()));
        // While a project is read its parents open to show it (the file's states are set once
        // the project is in); otherwise it shows where the user made it.
        if (workBar != nullptr && workBar->GetProjectLoading() != 0) {
            tree->scrollToItem(this->GetEntry());
        }
        return label;
    }
    // After the logon: false when the tree let go of the item meanwhile (the project cleared by
    // another start of the program, say); the node then forgets it, and the logon's answer goes.
    bool StillShownAfterConnecting() {
        // The tree's model forgets the index of an item that leaves it (taken, deleted, the tree
        // cleared or gone), without a walk over the whole tree.
        const QPersistentModelIndex shown = std::exchange(m_itemWhileConnecting, {});
        if (shown.isValid() && this->GetTreeCtrl()->itemFromIndex(shown) == this->GetEntry()) {
            return true;
        }
        this->SetEntry(nullptr);
        return false;
    }
    // Takes away the item of a node whose logon did not connect and that does not stay; the
    // project is as saved as before.
    void WithdrawWhenNotConnected() {
        delete this->GetEntry();
        this->SetEntry(nullptr);
        if (CWorkBar* workBar = this->WorkBar(); workBar != nullptr) {
            workBar->SetProjectSaved(m_projectSavedBeforeItem);
            workBar->UpdateProjectTitle();
        }
    }

    // After a failed reconnect: while a project is read the node's item is made anyway, with the
    // failure picture, and the line goes to the output window. True when that happened.
    bool KeepFailedNode(AWorkTree* tree, ATreeElement* parent, int iconId, int imageIndex,
                        const QString& line) {
        CWorkBar* workBar = this->WorkBar();
        if (workBar == nullptr || workBar->GetProjectLoading() == 0) {
            return false;
        }
        if (this->GetEntry() != nullptr) {
            this->ShowPicture(iconId, imageIndex);
        } else {
            this->ATreeElement::Create(tree, MakeTitle(), iconId, imageIndex, parent);
        }
        if (OutputWindow* output = workBar->GetOutputWindow(); output != nullptr) {
            output->ShowOutputLineText(line);
        }
        return true;
    }

private:
    bool m_ownsConnection = false;
    std::unique_ptr<AConnection> m_connection;
    int m_projectSavedBeforeItem = 0;
    // The item ShowWhileConnecting put in, until StillShownAfterConnecting.
    QPersistentModelIndex m_itemWhileConnecting;
};
