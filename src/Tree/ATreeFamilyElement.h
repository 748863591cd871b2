#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/NodeReadBatch.h"
#include "Tree/TreeFamilyRow.h"
#include "Tree/TreeFamilyStatements.h"
#include "Tree/TreeListingLane.h"

#include <atomic>
#include <memory>
#include <optional>

class CatalogSession;

// The common base of the node classes of a database tree whose kinds differ only in data. Each
// class hands its descriptor row to this base, which reads it for the stored identity, the
// label and picture, the count of children, the listing of a folder on its first expansion, the
// fixed folders of a node that has them, refresh, clone, the context menu and the tool states.
// A database system adds the way its catalog is read (OpenSession).
//
// Listings run on a worker and put their children in block by block (TreeListingLane); the node
// keeps the wait cursor until the last block is in and then counts as loaded.
class ATreeFamilyElement : public ATreeElement, public TreeListingLane::Listener {
public:
    ~ATreeFamilyElement() override;

    // A node leaving the work bar's list stops its listing at once: it may be freed turns later.
    void deInitElement() override;

    void InitializeClass(const QStringList* parameters) override;
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    // What the node knows without asking the server: -1 (the expand button) while counts are
    // off or a project is read, and for a count the server must give (CountChildren).
    int checkChild() override;
    // The count the server gives is sent on the connection's worker; -1 when it fails.
    void CountChildren(const std::function<void(int count)>& show) override;
    void SettleCountAfterLoad() override;
    void OnExpanding() override;
    void RefreshNode() override;
    // A node listed already lists its children again where it stands: the selection and the
    // current node stay as they are. A node not listed yet lists at its first expansion.
    void ListAgainInPlace();
    // A folder that relates its object to others (what the object uses, what uses it) shows
    // objects of any owner and kind. The statement that gives a row when its listing would show
    // the object {changed_owner}.{changed_name} now, with the folder's own values; null for the
    // other folders.
    virtual const char* RelationTest() const { return nullptr; }
    // Such a folder, listed already, lists again in place once the server has said that its
    // listing would show that object now; the read goes with the connection's other reads.
    void ListAgainWhenItWouldShow(const QString& owner, const QString& name);
    ATreeElement* Clone(ATreeElement* parent, AConnection* connection) override;
    void OnRClick() override;
    void OnSetFocus() override;

    const TreeFamilyRow& Row() const { return m_row; }
    // The read of the node's count that refreshCount would send, for a command of a child that
    // sends it behind its own statements in the same trip to the worker (a drop counts its
    // folder again); its answer rewrites the count. None when refreshCount would send nothing.
    std::optional<NodeRead> CountRefreshRead();
    // Whether the node lists children, from the catalog or as its fixed folders: Refresh is
    // offered only then, as a node without any has nothing to list again. A kind that lists
    // otherwise than by its row says so.
    virtual bool Lists() const;
    const QString& GetOwnerId() const { return m_ownerId; }

    void ListingRowsWaiting(std::size_t count) override;
    void ListingBlock(std::deque<TreeFamilyChild>& children) override;
    void ListingEnded(bool ok, bool cancelled, const QString& error) override;
    QWidget* ListingWindow() const override;
    QString ListingBusyText() const override;
    bool CommandRuns() const override;
    // Stands for the node to the answers of its commands and reads on the worker, and to any other
    // answer that comes back to it (TreeListingLane::Command, NodeRead): it goes when the node
    // leaves the work bar's list, turns before the node is freed, and an answer whose context
    // has gone is dropped.
    QObject* CommandContext();
    // The listing that runs is one again in place whose rows have not come: a failure leaves the
    // folder with the children it showed.
    bool KeepsOldChildren() const { return m_oldChildrenStay; }

    using ATreeElement::Create;

protected:
    // A node without a connection, at or below a connection node whose logon failed while the
    // project was read: the connection node logs on again, and this node opens once it has
    // connected. False when no logon was started.
    bool LogOnBeforeExpanding();
    explicit ATreeFamilyElement(const TreeFamilyRow& row);
    // Takes the listener's listing, running or held, off the connection's lane.
    void ForgetListing(TreeListingLane::Listener* listener);
    // Stores the identity as the row's layout places it, then reads it back.
    void SetIdentity(const TreeFamilyIdentity& identity);
    void SetOwnerId(const QString& ownerId) { m_ownerId = ownerId; }

    // The system's catalog reader on the node's connection; null without one.
    virtual std::unique_ptr<CatalogSession> OpenSession() = 0;
    // The identity handed to the node's fixed folders.
    virtual TreeFamilyIdentity FolderIdentity();
    // Whether the node makes the fixed folder of the class: all of its row's by default.
    virtual bool WantsFolder(const char* className);
    // A fixed folder just made with the node's identity, before it enters the tree; nothing more
    // by default.
    virtual void PrepareFolder(ATreeFamilyElement&) {}
    // The node's picture: the row's.
    virtual ATreeNodeKind Picture() const;
    // Tells the user why a listing failed: the server's message in an error box.
    virtual void ShowListingError(const QString& error);
    // The label of a folder: its row's string.
    virtual QString FolderLabel() const;
    // The label of a copy: the node's item text.
    virtual QString CloneTitle();
    // The count statement as sent: the row's, filled with the node's identity and values; empty
    // when it is not to be sent.
    virtual QString CountStatement(CatalogSession& session);
    // The count statements as the worker sends them: the first that runs gives the count, and
    // the node learns which one it was (CountedWith) with the count. The count statement alone
    // by default; none when it is not to be sent. Built on the user-interface thread: nothing
    // here may send a statement.
    virtual QStringList CountStatements(CatalogSession& session);
    virtual void CountedWith(int statement);
    // A count that is more than the first row of a statement sends itself (NodeRead::send) and
    // answers the count as its row's first value; none by default (CountStatements). Built on
    // the user-interface thread.
    virtual NodeRead::Sender CountSender(CatalogSession& session);
    // The values the node's statements take beyond its identity (TreeFamilyStatements::Fill);
    // none by default.
    virtual TreeFamilyStatements::NamedValues StatementValues();
    // What the count answers when it fails: -1, the expand button.
    virtual int CountFailed(const QString& error);
    // The count known without asking the server (a row that always or never has children,
    // counts off, a number the listing read); nothing when the count must be sent. Counts that
    // are sent go on the connection's worker, behind the listings and commands there, and a
    // folder shows its count when it arrives.
    virtual std::optional<int> CountWithoutServer();
    // Sends a command's statements on the connection's worker behind its listings, in the node's
    // own catalog session (ConnectionTurn::Run): the node's commands are grey meanwhile, Escape or
    // Break in the tree breaks the statement at the server, and the answer runs on the
    // user-interface thread unless the node has gone. False, with nothing sent, without a session.
    // broken, when given, is set once the statement is broken.
    bool RunCommandOnWorker(TreeListingLane::ServerPart part, std::function<void()> refused = {},
                            std::shared_ptr<std::atomic<bool>> broken = {});
    // After its object was dropped on the worker: the node leaves the tree.
    void RemoveDropped();
    // Sends the count statement on the worker; show learns the count (CountFailed's when it
    // failed) unless the node has gone by then.
    void CountOnWorker(std::function<void(int count)> show);
    // The count's read as the worker sends it, built with the session; it sends nothing when the
    // node has no count statement.
    NodeRead CountRead(CatalogSession& session, std::function<void(int count)> show);
    // Sends the statements on the worker with the other reads of the connection (NodeReadBatch);
    // take learns the answer unless the node has gone by then. Without a session nothing is sent.
    void ReadOnWorker(const QStringList& statements, int columns,
                      std::function<void(const NodeRead::Answer& answer)> take);
    void ReadOnWorker(NodeRead read);
    // The one statement of the node's listing: the row's. A class whose listing depends on its
    // own state (made or received) picks another of its statements.
    virtual const TreeFamilyStatement* ListingStatement() const { return m_row.listing; }
    // The statements of the node's listing for the worker: the row's. A system whose listings
    // need more (names quoted as identifiers, several statements) builds its own.
    virtual TreeListingLane::Work ListingWork(CatalogSession& session);
    // A value of the listing that made the node, before it is created; nothing by default.
    virtual void TakeDetail(const QString& detail);
    // The count goes behind the label of a folder that counts (one that always shows an expand
    // button has counted nothing); a system may count an object's children too.
    virtual bool ShowsCount() const {
        return m_row.titleString != 0 && m_row.count == TreeChildCount::Counted;
    }

    // The node's own values: schema, object name and owner id.
    TreeFamilyIdentity Identity();
    // The work of a listing of one statement filled with that identity, for a kind that lists
    // with another statement than its row's or by other values than its own.
    static TreeListingLane::Work StatementListing(const TreeFamilyStatement& statement,
                                                  const TreeFamilyIdentity& identity,
                                                  CatalogSession& session);
    // Makes the fixed folders of the classes below the node, those it wants, in their order.
    void MakeFolders(std::span<const char* const> folders);

    // What a connection node adds: Disconnect in the context menu (grey without a connection)
    // and its tool state on exactly when the current node has a connection.
    static void AppendDisconnect();
    static void SwitchDisconnect();
    // Ends the node's own connection, which it hands over: the node has none at once, a listing
    // or command still running on it is broken off, and the connection disconnects and goes once
    // the worker has sent its last statement.
    void Disconnect(std::unique_ptr<AConnection> connection);

private:
    bool HasChildrenToMake() const;
    // True when the expansion waits behind a running listing of the connection.
    bool HeldBehindListing(void (ATreeFamilyElement::*operation)());
    // False when nothing was started (no session, the connection busy elsewhere).
    bool StartListing();
    // The first rows of a listing again in place have come, or it ended with none: the children
    // shown before go.
    void DropOldChildren();
    // After a listing that failed because the server had closed the session, or because the
    // last login again had failed: the connection node logs in again, says so in the output
    // window, and the listing runs once more; a login that fails shows the listing's error.
    // False, with nothing started, when no login again can be made.
    bool ListAgainAfterLogin(bool sessionLost, const QString& error);
    // The connection node this node belongs to (itself, or the nearest above it that logs on);
    // null when there is none.
    ATreeElement* ConnectionNodeAbove();
    const TreeFamilyRow& m_row;
    QString m_ownerId;
    // Made at the first command or count on the worker.
    std::unique_ptr<QObject> m_commands;
    // The running listing is the one after a login again.
    bool m_listingAfterLogin = false;
    // The connection node logs in again for this folder's listing (ListAgainAfterLogin).
    bool m_waitingForLogin = false;
    // The node has started a listing or held an action on its connection's lane.
    bool m_onLane = false;
    // A listing again in place runs whose rows have not come yet: the old children stay.
    bool m_oldChildrenStay = false;
};
