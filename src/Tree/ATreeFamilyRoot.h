#pragma once

#include "Kernel/AConnection.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/ClosedItemChange.h"
#include "Tree/LoginAgainNode.h"
#include "Tree/StoredLoginReconnect.h"
#include "Tree/StoredPasswordPrompt.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QPersistentModelIndex>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The connection node of a database tree, on the system's family base (Element). It owns its
// connection (a clone shares its source's and never disconnects, unless the system's clone logs in
// by itself), logs in through the system's
// dialog or reconnects silently, shows the system's label, offers Disconnect database and frees
// the connection when it leaves the tree. While a project is read, a node whose reconnect failed
// stays with its failure picture, so that saving the project keeps it, and logs on again once a
// folder below it is opened. A stored password that this user's key cannot open is asked for.
template <class Element> class ATreeFamilyRoot : public Element, public LoginAgainNode {
public:
    using ATreeElement::Create;

    // False when the login through the dialog is cancelled or fails. A node with stored values
    // puts its item in and logs on with them on a worker: it is made at once, shows it connecting
    // meanwhile, and takes its connection and its folders when the server answers
    // (LogsOn, AfterLogon).
    bool Create(AWorkTree* tree, ATreeElement* parent) override {
        if (!SharesSourceConnection()) {
            if (HasStoredLogin()) {
                if (!this->UnreadablePassword().isEmpty() && !TakeAskedPassword(tree)) {
                    return KeepWithoutPassword(tree, parent);
                }
                LogOnWithStoredValues(tree, parent);
                return true;
            }
            if (!LogInThroughDialog()) {
                return false;
            }
        }
        const WaitCursor waitCursor;
        AConnection* connection = SharesSourceConnection() ? this->GetConnection() : m_connection.get();
        const QString label = MakeTitle();
        AttachConnection(connection);
        const TreeFamilyRow& row = this->Row();
        this->ATreeElement::Create(tree, label, row.iconId, row.imageIndex, parent);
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

    // The node's commands wait while it logs on.
    bool CommandRuns() const override { return LogsOn() || Element::CommandRuns(); }

    void deInitElement() override {
        DropLogon();
        if (!SharesSourceConnection() && m_ownsConnection && m_connection) {
            this->Disconnect(std::move(m_connection));
            m_ownsConnection = false;
        }
        Element::deInitElement();
    }

    // The node's label.
    virtual QString MakeTitle() = 0;

    bool LogInAgain(std::function<void(LoginAgain outcome)> answered) override {
        if (SharesSourceConnection() || !m_ownsConnection || !m_connection) {
            return false;
        }
        const auto broken = std::make_shared<std::atomic<bool>>(false);
        return this->RunCommandOnWorker(
            [this, connection = m_connection.get(), login = LogonWork().login, answered,
             broken](CatalogSession&) -> std::function<void()> {
                bool loggedIn = false;
                std::vector<MessageBox::Request> boxes;
                {
                    MessageBox::HeldBoxes held;
                    connection->disconnect();
                    loggedIn = login(*connection);
                    boxes = held.Take();
                }
                // Runs only while the node lives.
                return [this, connection, boxes = std::move(boxes), loggedIn, answered, broken] {
                    for (const MessageBox::Request& box : boxes) {
                        MessageBox::show(box.text, box.caption, box.icon, box.buttons);
                    }
                    if (Remembered(loggedIn)) {
                        answered(LoginAgain::LoggedIn);
                    } else if (broken->load()) {
                        answered(LoginAgain::Untold);
                    } else {
                        // Told as any failed logon of the node, long after a project's read.
                        m_logonForProject = false;
                        ReportFailedLogon(*connection);
                        answered(LoginAgain::Refused);
                    }
                };
            },
            [answered] { answered(LoginAgain::Untold); }, broken);
    }

    bool LogOnAfterFailure(std::function<void(bool connected)> answered) override {
        if (!m_failedLogon || LogsOn() || m_connection || this->GetEntry() == nullptr) {
            return false;
        }
        if (!this->UnreadablePassword().isEmpty() && !TakeAskedPassword(this->GetTreeCtrl())) {
            return false;
        }
        // Not a logon of a project's read any more: its failure is told in a box.
        m_logonForProject = false;
        StartStoredLogon(this->GetEntry()->text(0), std::move(answered));
        return true;
    }

protected:
    using Element::Element;

    // The node has the values of a login and logs on with them, without asking.
    virtual bool HasStoredLogin() const = 0;
    // Logs in through the system's dialog and takes the connection (TakeConnection); false when
    // the login was cancelled or failed.
    virtual bool LogInThroughDialog() = 0;
    // A connection of the system, not logged on yet, for the stored values.
    virtual std::unique_ptr<AConnection> NewConnection() const = 0;
    // What the worker runs for a logon with the stored values: the login, and what breaks at the
    // server a statement of it that runs when the user cancels (nothing by default).
    struct Logon {
        std::function<bool(AConnection&)> login;
        std::function<void()> breakRunning;
    };
    virtual Logon LogonWork() const { return {StoredLogin(), {}}; }
    // The stored values' logon connected, before the node takes the connection.
    virtual void LoggedOn(AConnection&) {}
    // Tells the user why the stored values' logon failed: KeepFailedNode while a project is read,
    // the connection's error otherwise.
    virtual void ReportFailedLogon(AConnection& connection) = 0;
    // The node's icon and picture when its logon failed.
    virtual std::pair<int, int> FailedPicture() const = 0;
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

    // The running or last logon with the stored values started while a project was read.
    bool LogonForProject() const { return m_logonForProject; }
    // After a failed logon with the stored values, while a project is read: the node stays with
    // its failure picture, so that saving the project keeps it, and the line goes to the output
    // window; opening it, or a folder of the file below it, logs it on again. True when that
    // happened.
    bool KeepFailedNode(const QString& line) {
        CWorkBar* workBar = this->WorkBar();
        if (workBar == nullptr || !m_logonForProject) {
            return false;
        }
        const auto [iconId, imageIndex] = FailedPicture();
        this->ShowPicture(iconId, imageIndex);
        m_failedLogon = true;
        // Its expand button logs it on again, unless folders of the file come below it.
        if (this->GetEntry()->childCount() == 0) {
            this->InsertDummyElement(nullptr);
        }
        if (OutputWindow* output = workBar->GetOutputWindow(); output != nullptr) {
            output->ShowOutputLineText(line);
        }
        return true;
    }

private:
    // The node's item goes in, showing the node connecting, and the logon starts on its worker.
    void LogOnWithStoredValues(AWorkTree* tree, ATreeElement* parent) {
        CWorkBar* workBar = this->WorkBar();
        m_projectSavedBeforeItem = workBar != nullptr ? workBar->IsProjectSaved() : 0;
        m_logonForProject = workBar != nullptr && workBar->GetProjectLoading() != 0;
        const QString label = MakeTitle();
        const TreeFamilyRow& row = this->Row();
        this->ATreeElement::Create(tree, label, row.iconId, row.imageIndex, parent);
        m_itemWhileConnecting = QPersistentModelIndex(tree->indexFromItem(this->GetEntry()));
        // While a project is read its parents open to show it (the file's states are set once
        // the project is in); otherwise it shows where the user made it.
        if (m_logonForProject) {
            tree->scrollToItem(this->GetEntry());
        }
        StartStoredLogon(label, {});
    }

    // The logon with the stored values starts on the node's worker, its item shown; answered, when
    // given, learns after the node whether it connected.
    void StartStoredLogon(const QString& label, std::function<void(bool connected)> answered) {
        m_itemWhileConnecting = QPersistentModelIndex(this->GetTreeCtrl()->indexFromItem(this->GetEntry()));
        Logon work = LogonWork();
        this->StartLogon(this->WorkBar(), label, NewConnection(), std::move(work.login),
                         std::move(work.breakRunning),
                         [this, label, answered = std::move(answered)](
                             StoredLogonOutcome outcome, std::unique_ptr<AConnection> connection) {
                             TakeLogon(outcome, std::move(connection), label);
                             // The node may have gone: only the copy of answered is used.
                             if (answered) {
                                 answered(outcome == StoredLogonOutcome::Connected);
                             }
                         });
    }

    // The password the user gives for one that cannot be read becomes the stored one, for this
    // logon; the unreadable one stays for the project's save until a logon with it connected.
    bool TakeAskedPassword(QWidget* window) {
        const std::optional<QString> password = AskUnreadablePassword(window, MakeTitle());
        if (!password) {
            return false;
        }
        this->SetStoredStringParameter(*password, this->GetPasswordParameterIndex());
        this->InitializeClass(nullptr);
        return true;
    }

    // No password given for one that cannot be read: while a project is read the node stays, as
    // one whose logon was cancelled, so that saving the project keeps it; otherwise it is not made.
    bool KeepWithoutPassword(AWorkTree* tree, ATreeElement* parent) {
        CWorkBar* workBar = this->WorkBar();
        m_logonForProject = workBar != nullptr && workBar->GetProjectLoading() != 0;
        if (!m_logonForProject) {
            return false;
        }
        const QString label = MakeTitle();
        const TreeFamilyRow& row = this->Row();
        this->ATreeElement::Create(tree, label, row.iconId, row.imageIndex, parent);
        KeepFailedNode(QCoreApplication::translate("ATreeFamilyRoot", "Logon cancelled: %1").arg(label));
        return true;
    }

    // After a logon again: the nodes below that came without a connection work on the new one;
    // below the node itself its own nodes (copies of other nodes there keep theirs), below a copy
    // of it the copy's.
    void GiveConnectionBelow(const QTreeWidgetItem& item, int cloneFlag = 0) {
        CWorkBar* workBar = this->WorkBar();
        for (int i = 0; i < item.childCount(); ++i) {
            const QTreeWidgetItem* child = item.child(i);
            ATreeElement* node = workBar != nullptr ? workBar->FindElementByItem(child) : nullptr;
            if (node == nullptr) {
                continue;
            }
            if ((node->GetCloneFlag() != 0 ? 1 : 0) == cloneFlag && node->GetConnection() == nullptr) {
                node->SetConnection(m_connection.get(), this->GetUser(), this->GetPassword(),
                                    this->GetDatabase(), this->GetHost(), this->GetPort());
            }
            GiveConnectionBelow(*child, cloneFlag);
        }
    }

    // After a logon again: the copies of the node that the project file joined to it (by their
    // identity) work on its connection, and so do the nodes below them.
    void GiveConnectionToCopies() {
        const QString& identity = this->GetProjectIndicator();
        CWorkBar* workBar = this->WorkBar();
        if (identity.trimmed().isEmpty() || workBar == nullptr) {
            return;
        }
        for (QTreeWidgetItemIterator it(this->GetTreeCtrl()); *it != nullptr; ++it) {
            ATreeElement* copy = workBar->FindElementByItem(*it);
            if (copy != nullptr && copy != this && copy->GetCloneFlag() != 0 &&
                copy->GetConnection() == nullptr && copy->GetProjectIndicator() == identity) {
                copy->SetConnection(m_connection.get(), this->GetUser(), this->GetPassword(),
                                    this->GetDatabase(), nullptr, nullptr);
                GiveConnectionBelow(**it, 1);
            }
        }
    }

    void TakeLogon(StoredLogonOutcome outcome, std::unique_ptr<AConnection> connection,
                   const QString& label) {
        // The tree's model forgets the index of an item that leaves it (taken, deleted, the tree
        // cleared or gone), without a walk over the whole tree: the answer then goes.
        const QPersistentModelIndex shown = std::exchange(m_itemWhileConnecting, {});
        if (!shown.isValid() || this->GetTreeCtrl()->itemFromIndex(shown) != this->GetEntry()) {
            return;
        }
        if (outcome == StoredLogonOutcome::Connected) {
            const bool again = std::exchange(m_failedLogon, false);
            // A password the user gave replaces the one that could not be read.
            this->KeepUnreadablePassword({});
            LoggedOn(*connection);
            m_connection = std::move(connection);
            AttachConnection(m_connection.get());
            m_ownsConnection = true;
            if (again) {
                const TreeFamilyRow& row = this->Row();
                this->ShowPicture(row.iconId, row.imageIndex);
                GiveConnectionBelow(*this->GetEntry());
                GiveConnectionToCopies();
            }
            // Only the node's row is painted again, with its expand button.
            const ClosedItemChange change(this->GetEntry());
            if (this->GetEntry()->childCount() == 0) {
                this->InsertDummyElement(nullptr);
            }
            // The node took the focus while it logged on, when its connection's commands were
            // still off: they follow the connection now.
            if (CWorkBar* workBar = this->WorkBar();
                workBar != nullptr && workBar->GetCurrentElement() == this) {
                this->OnSetFocus();
            }
            return;
        }
        if (outcome == StoredLogonOutcome::Cancelled) {
            const QString line =
                QCoreApplication::translate("ATreeFamilyRoot", "Logon cancelled: %1").arg(label);
            const bool again = m_failedLogon;
            if (!KeepFailedNode(line)) {
                if (!again) {
                    Withdraw();
                }
                if (OutputWindow* output = Output(); output != nullptr) {
                    output->ShowOutputLineText(line);
                }
            }
            return;
        }
        ReportFailedLogon(*connection);
        if (m_logonForProject) {
            m_failedLogon = true;
        } else if (!m_failedLogon) {
            Withdraw();
        }
    }

    // A node whose logon did not connect leaves the tree, outside a project being read; the
    // project is as saved as before. The node is gone after this.
    void Withdraw() {
        CWorkBar* workBar = this->WorkBar();
        if (workBar == nullptr) {
            delete this->GetEntry();
            this->SetEntry(nullptr);
            return;
        }
        const int saved = m_projectSavedBeforeItem;
        workBar->DeleteChildElements(this, true, false);
        workBar->SetProjectSaved(saved);
        workBar->UpdateProjectTitle();
    }

    OutputWindow* Output() const {
        CWorkBar* workBar = this->WorkBar();
        return workBar != nullptr ? workBar->GetOutputWindow() : nullptr;
    }

    bool m_ownsConnection = false;
    std::unique_ptr<AConnection> m_connection;
    int m_projectSavedBeforeItem = 0;
    // The logon started while a project was read: a failed one keeps the node.
    bool m_logonForProject = false;
    // The node stayed without a connection after its logon while a project was read; its folders
    // log it on again.
    bool m_failedLogon = false;
    // The item put in for the logon, until its answer.
    QPersistentModelIndex m_itemWhileConnecting;
};
