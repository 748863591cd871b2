#pragma once

#include "AOracle/OracleNodeRows.h"
#include "Tree/ATreeFamilyElement.h"
#include "Tree/ATreeNodeClass.h"

// The common base of every node class of the Oracle tree: the family behaviour with the Oracle
// catalog session, the common context menu (refresh and the monitors) and focus tools, and the
// kind's own commands and tools from its row. A listing that fails says so in one output line
// and leaves the node unloaded, so that expanding it again or Refresh retries.
class ATreeOracleElement : public ATreeFamilyElement {
public:
    void OnRClick() override;
    void OnSetFocus() override;
    void RefreshNode() override;
    int OnDropObject() override;
    // A failed listing leaves the node unloaded with its expand button, so that expanding it
    // again tries once more.
    void ListingEnded(bool ok, bool cancelled, const QString& error) override;

    const OracleNodeRow& OracleRow() const { return m_oracleRow; }

protected:
    // A node without values, as the project file's reader makes it.
    explicit ATreeOracleElement(const OracleNodeRow& row);
    // A node with its identity, as its folder makes it.
    ATreeOracleElement(const OracleNodeRow& row, const TreeFamilyIdentity& identity);

    std::unique_ptr<CatalogSession> OpenSession() override;
    // A folder belongs to its node's own schema and object.
    TreeFamilyIdentity FolderIdentity() override;
    void ShowListingError(const QString& error) override;

    // One line in the node's output window.
    static void ShowOutputLine(const QString& text);

private:
    const OracleNodeRow& m_oracleRow;
};

// The constructor without values and the by-name registration of an Oracle node class, for its
// source file.
#define KORVANE_ORACLE_NODE(Class, Row)                                                                      \
    Class::Class() : ATreeOracleElement(OracleNodeRows::Row) {}                                              \
    KORVANE_REGISTER_TREE_ELEMENT(Class)
