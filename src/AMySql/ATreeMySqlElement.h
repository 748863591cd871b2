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
    // -1 while counts are off; else the number of children the listing makes (0 after the error
    // box when it fails), one for a table and none for the other objects.
    int checkChild() override;
    // A node without children loses its placeholder; the others list or make their folders.
    void OnExpanding() override;
    void OnRClick() override;
    void OnSetFocus() override;

    const MySqlNodeRow& MySqlRow() const { return m_mySqlRow; }

protected:
    // A node without values, as the project file's reader makes it.
    explicit ATreeMySqlElement(const MySqlNodeRow& row);
    // A node with its identity, as its folder makes it.
    ATreeMySqlElement(const MySqlNodeRow& row, const TreeFamilyIdentity& identity);

    std::unique_ptr<CatalogSession> OpenSession() override;
    // A table's folders belong to the table's own database.
    TreeFamilyIdentity FolderIdentity() override;
    TreeListingLane::Work ListingWork(CatalogSession& session) override;

    // The node's connection once the tree's worker has sent its last statement on it; null
    // without a MySQL connection.
    AMySqlConnection* QuietConnection() const;
    // Makes the node's database the connection's current one; false after the connection's error
    // box.
    bool SelectDatabase();
    // The node's object as the listings name it: `database`.`table`, or `database` alone.
    QString ObjectIdentifier();
    // One line in the output window, the window shown.
    static void ShowOutputLine(const QString& text);
    // Switches on the tool states of the kind's row.
    void SwitchOnRowTools() const;

private:
    const MySqlNodeRow& m_mySqlRow;
};

// The constructor without values and the by-name registration of a MySQL node class, for its
// source file.
#define KORVANE_MYSQL_NODE(Class, Row)                                                                       \
    Class::Class() : ATreeMySqlElement(MySqlNodeRows::Row) {}                                                \
    KORVANE_REGISTER_TREE_ELEMENT(Class)
