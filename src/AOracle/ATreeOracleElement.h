#pragma once

#include "AOracle/OracleNodeRows.h"
#include "DBUtilities/AOracleUtil.h"
#include "Tree/ATreeFamilyElement.h"
#include "Tree/ATreeNodeClass.h"

class OutputWindow;

// The common base of every node class of the Oracle tree: the family behaviour with the Oracle
// catalog session, the common context menu (refresh and the monitors) and focus tools, and the
// kind's own commands and tools from its row. A listing that fails says so in one output line
// and leaves the node unloaded, so that expanding it again or Refresh retries.
//
// The object commands are the row's: each sends its statement on the connection's worker, after
// the listings and commands before it, and reports in the output window when the server has
// answered; the window answers meanwhile, the wait cursor and the status bar show the command,
// and Escape breaks it at the server. A name Oracle cannot take sends nothing and says so. A kind
// whose row leaves a command out (no drop prefix, no bit) does nothing for it.
class ATreeOracleElement : public ATreeFamilyElement {
public:
    void OnRClick() override;
    void OnSetFocus() override;
    // Lists the children again and renews the count behind the label: the number listed once the
    // listing is in, so that no count waits for the listing on the window's thread.
    void RefreshNode() override;
    // The row's drop statement on owner.name (or the name); its message on success, and the node
    // leaves the tree. The parent counts again either way. 0: the node goes only once the server
    // has dropped the object.
    int OnDropObject() override;
    // Compiles the unit of the node's element type (bit 8) and shows whether it is valid.
    void OnCompile() override;
    // What the node shows once the server has compiled its unit: whether it is valid, and the
    // folders that relate other objects to it list again where the compile may have changed them.
    void ShowCompiled(int valid);
    // A trigger's ENABLE and DISABLE (bits 16 and 32).
    void OnEnableObject() override;
    void OnDisableObject() override;
    // Marks the column unused in the table its parameter "table" names (bit 2); 0, the table
    // lists its columns again after it.
    int MarkColumnDrop() override;
    // Drops the table's unused columns (bit 64), then lists the table again.
    void OnDropUnusedColumns() override;
    // The row's editor: new on any node, alter and double click on an object node.
    void OnNewObject() override;
    void OnAlterObject() override;
    void OnDblclk() override;
    // The node's status and, where its row has them, its valid or invalid picture.
    void SetIconValid(int valid) override;
    // A failed listing leaves the node unloaded with its expand button, so that expanding it
    // again tries once more.
    void ListingEnded(bool ok, bool cancelled, const QString& error) override;

    const OracleNodeRow& OracleRow() const { return m_oracleRow; }

protected:
    // The drop statement of the row on owner.name; a kind whose statement names its object
    // otherwise in some schema (a public synonym) says so here.
    virtual std::optional<QString> DropStatement(const QString& owner, const QString& name);
    // A node without values, as the project file's reader makes it.
    explicit ATreeOracleElement(const OracleNodeRow& row);
    // A node with its identity, as its folder makes it.
    ATreeOracleElement(const OracleNodeRow& row, const TreeFamilyIdentity& identity);
    // Stores a parameter beyond the identity (the row's further ones) and reads the node's state
    // back; an empty value is not stored.
    void StoreParameter(int index, const QString& value);

    std::unique_ptr<CatalogSession> OpenSession() override;
    // A folder belongs to its node's own schema and object.
    TreeFamilyIdentity FolderIdentity() override;
    // A folder whose lists take the object's type (the dependency lists) gets the node's, where
    // its row names one: a body's lists are the body's, not its specification's.
    void PrepareFolder(ATreeFamilyElement& folder) override;
    void ShowListingError(const QString& error) override;
    // The stored parameters of the row's layout, by their names.
    TreeFamilyStatements::NamedValues StatementValues() override;
    // The valid or invalid picture by the node's status, where the row has them.
    ATreeNodeKind Picture() const override;

    // A trigger learns its new state after ENABLE or DISABLE; nothing by default.
    virtual void EnabledChanged(bool enabled);
    // Sends the command's statements on the connection's worker (ConnectionTurn::Run); the report
    // runs unless the node has gone by then. A command Oracle refuses to start (another window's
    // statement runs) says the connection is busy.
    // With the read sent behind the command's statements in the same trip to the worker, and
    // answered after the report unless its node has gone.
    void RunOnWorker(AOracleUtil::ServerPart part, std::optional<NodeRead> behind = std::nullopt);
    // Sends the drop statement on the connection's worker, the parent's count behind it in the
    // same trip: once it ran, said tells the user (the output line) and the node leaves the tree;
    // then the parent shows its count. Not sent, with the refused name's line, without a
    // statement.
    void DropOnWorker(const std::optional<QString>& statement, const QString& refusedName,
                      std::function<void(bool dropped)> said);
    // After the drop statement: the node leaves the tree when it ran, and the node given counts
    // again.
    void Dropped(bool dropped, ATreeElement* countAgain);
    // The stored parameter the row's layout names so; empty when there is none.
    QString NamedParameter(const char* name) const;
    // The owner the object commands name: the parameter "owner" where the row has one (a
    // trigger below another schema's table), else the node's schema.
    QString ObjectOwner();
    // Opens the row's editor on the node: alter (modify) or new; false when no window opened.
    bool OpenEditor(bool modify);

    // A child of the listing that made the node: its status ("VALID", "INVALID") where the list
    // read one, for its picture.
    void TakeDetail(const QString& detail) override;
    // Puts the listing's children in; a row of a kind the list cannot show (ErrorItemClass)
    // becomes an item that says so, not a node.
    void ListingBlock(std::deque<TreeFamilyChild>& children) override;

    // One line in the node's output window; the window itself (null without a program).
    static void ShowOutputLine(const QString& text);
    static OutputWindow* Output();

private:
    void SwitchTrigger(bool enable);

    const OracleNodeRow& m_oracleRow;
    bool m_valid = true;
    // A refresh whose listing runs shows the number of children it made as the count.
    bool m_countWhenListed = false;
};

// The constructor without values and the by-name registration of an Oracle node class, for its
// source file.
#define KORVANE_ORACLE_NODE(Class, Row)                                                                      \
    Class::Class() : ATreeOracleElement(OracleNodeRows::Row) {}                                              \
    KORVANE_REGISTER_TREE_ELEMENT(Class)
