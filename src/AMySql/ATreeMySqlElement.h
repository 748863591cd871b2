#pragma once

#include "AMySql/MySqlNodeRows.h"
#include "Tree/ATreeFamilyElement.h"
#include "Tree/ATreeNodeClass.h"

class AMySqlConnection;

// The common base of every node class of the MySQL tree: the family behaviour with the MySQL
// catalog reader, names quoted as identifiers in the listings, counts that run the listing
// itself, the family's context menu (refresh, process and user management) and the kind's own
// commands and tool states from its row.
class ATreeMySqlElement : public ATreeFamilyElement {
public:
    ~ATreeMySqlElement() override;

    void deInitElement() override;

    // A node without children loses its placeholder; the others list or make their folders.
    void OnExpanding() override;
    void OnRClick() override;
    // The family's tool states; a node inside a database then makes that database the
    // connection's current one (SwitchDatabase) and switches its own tools on once that has worked.
    void OnSetFocus() override;

    const MySqlNodeRow& MySqlRow() const { return m_mySqlRow; }

    // Creates the database on the connection's worker behind its listings, as a command of the
    // node (RunCommandOnWorker): answered learns on the window's thread whether the server made
    // it, with the server's text when it did not, unless the node has gone by then. False, with
    // nothing sent, without a MySQL connection.
    bool CreateDatabase(const QString& name,
                        std::function<void(bool created, const QString& error)> answered);

protected:
    // A node without values, as the project file's reader makes it.
    explicit ATreeMySqlElement(const MySqlNodeRow& row);
    // A node with its identity, as its folder makes it.
    ATreeMySqlElement(const MySqlNodeRow& row, const TreeFamilyIdentity& identity);

    std::unique_ptr<CatalogSession> OpenSession() override;
    // A table's folders belong to the table's own database.
    TreeFamilyIdentity FolderIdentity() override;
    TreeListingLane::Work ListingWork(CatalogSession& session) override;
    // The count is the number of children the listing makes, sent on the connection's worker:
    // -1 while counts are off, one for a table and none for the other objects, 0 after the error
    // box when the listing fails.
    std::optional<int> CountWithoutServer() override;
    NodeRead::Sender CountSender(CatalogSession& session) override;
    int CountFailed(const QString& error) override;

    // What a command does on the worker with the node's connection; it answers what the window
    // does with the result.
    using ConnectionPart = std::function<std::function<void()>(AMySqlConnection& connection)>;
    // Sends the command on the connection's worker behind its listings (RunCommandOnWorker);
    // false, with nothing sent, without a MySQL connection. The busy box, with nothing sent, when
    // another window's statement holds the connection as its turn comes.
    bool RunOnConnection(ConnectionPart part);
    // Makes the node's database the connection's current one on the tree's worker, in order with
    // the connection's other tree statements: the error box when that fails; after it, when asked
    // and the node still has the focus, the kind's tools.
    void SwitchDatabase(bool thenTools);
    // The work that makes the node's database the connection's current one and then runs the
    // next work; the next work alone without a client handle.
    TreeListingLane::Work SwitchingWork(TreeListingLane::Work then);
    // The node's object as the listings name it: `database`.`table`, or `database` alone.
    QString ObjectIdentifier();
    // One line in the output window, the window shown.
    static void ShowOutputLine(const QString& text);
    // Switches on the tool states of the kind's row.
    void SwitchOnRowTools() const;

private:
    class DatabaseSwitch;

    // The switch has ended: the error box, or the node's tools when asked and it still has the
    // focus.
    void DatabaseSwitched(bool ok, bool cancelled, const QString& error);

    const MySqlNodeRow& m_mySqlRow;
    std::unique_ptr<DatabaseSwitch> m_switch;
    bool m_toolsAfterSwitch = false;
};

// The constructor without values and the by-name registration of a MySQL node class, for its
// source file.
#define KORVANE_MYSQL_NODE(Class, Row)                                                                       \
    Class::Class() : ATreeMySqlElement(MySqlNodeRows::Row) {}                                                \
    KORVANE_REGISTER_TREE_ELEMENT(Class)
