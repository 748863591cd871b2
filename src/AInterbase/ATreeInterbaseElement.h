#pragma once

#include "AInterbase/InterbaseNodeRow.h"
#include "Tree/ATreeFamilyElement.h"
#include "Tree/ATreeNodeClass.h"

class AInterbaseConnection;
struct InterbaseListingInput;

// The common base of every node class of the InterBase tree: the family behaviour over the
// attachment's catalog, with what the InterBase kinds add: a system picture for objects the
// catalog flags, copies labelled with their connection, a commit before each listing, statements
// by the index behind a key, and the kinds' own listings of more than one statement.
class ATreeInterbaseElement : public ATreeFamilyElement {
public:
    void InitializeClass(const QStringList* parameters) override;
    // An object is never dropped from here: 0, the item stays.
    int OnDropObject() override;
    // The object finder searches the database of any node with a connection.
    void OnSetFocus() override;

    const InterbaseNodeRow& InterbaseRow() const { return m_interbaseRow; }
    // The system flag as the catalog gave it ("1" for a system object).
    QString GetSystemFlag() const;
    // The flag marks a system object of the kind: "1", or any number but 0 for a trigger.
    bool IsSystemObject() const;
    // The index behind a key node, or the table of an index; empty when not known.
    const QString& GetDetail() const { return m_detail; }

protected:
    // A node without values, as the project file's reader makes it.
    explicit ATreeInterbaseElement(const InterbaseNodeRow& row);
    // A node with its stored parameters (schema, name, flag ...), as its creator makes it.
    ATreeInterbaseElement(const InterbaseNodeRow& row, const QStringList& parameters);

    std::unique_ptr<CatalogSession> OpenSession() override;
    // The node's own schema and name.
    TreeFamilyIdentity FolderIdentity() override;
    ATreeNodeKind Picture() const override;
    QString CloneTitle() override;
    QString CountStatement(CatalogSession& session) override;
    // The server's message in a box; the folder shows no expand button.
    int CountFailed(const QString& error) override;
    TreeListingLane::Work ListingWork(CatalogSession& session) override;
    void TakeDetail(const QString& detail) override;

    AInterbaseConnection* Attachment() const;
    bool DetailTaken() const { return m_detailTaken; }
    void SetDetail(const QString& detail) { m_detail = detail; }
    // Sends the statement, filled with the node's name, with the connection's other reads on the
    // worker; take learns its first row. A failure shows the server's message.
    void ReadFirstRow(const char* statement, int columns, std::function<void(const QStringList& row)> take);

private:
    const InterbaseNodeRow& m_interbaseRow;
    QString m_detail;
    bool m_detailTaken = false;
};

// The constructors and the by-name registration of an InterBase node class, for its source file.
#define KORVANE_INTERBASE_NODE(Class, Row)                                                                   \
    Class::Class() : ATreeInterbaseElement(InterbaseNodeRows::Row) {}                                        \
    Class::Class(const QString& schema, const QString& name, const QString& flag)                            \
        : ATreeInterbaseElement(InterbaseNodeRows::Row, {schema, name, flag}) {}                             \
    KORVANE_REGISTER_TREE_ELEMENT(Class)

// The declaration of an InterBase node class that only its row tells from the others.
#define KORVANE_INTERBASE_NODE_CLASS(Class)                                                                  \
    class Class : public ATreeInterbaseElement {                                                             \
        KORVANE_TREE_ELEMENT(Class)                                                                          \
    public:                                                                                                  \
        Class();                                                                                             \
        explicit Class(const QString& schema, const QString& name = {}, const QString& flag = {});           \
    };
