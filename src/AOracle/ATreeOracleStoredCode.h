#pragma once

#include "AOracle/ATreeOracleElement.h"
#include "AOracle/OracleSourceLoader.h"
#include "Tree/NodeTextBuffer.h"

// The schema's folders of stored units and the units whose source opens in an editor.

// A stored unit with its source: a double click or Alter reads the source from the catalog and
// opens the kind's editor on it, the catalog status the folder read shows as the node's picture
// and as red text while the unit does not compile; New opens the kind's editor on a new unit
// from its template. Execute on a function, procedure, package or package body runs the execution
// wizard.
class ATreeOracleSourceUnit : public ATreeOracleElement, public NodeTextBuffer {
public:
    QString GetTextBuffer() const override { return m_text; }
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    void OnDblclk() override;
    void OnAlterObject() override;
    void OnExecute() override;
    void OnNewObject() override;
    // The picture and the red mark of the unit's status.
    void SetIconValid(int valid) override;

protected:
    explicit ATreeOracleSourceUnit(const OracleNodeRow& row);
    ATreeOracleSourceUnit(const OracleNodeRow& row, const TreeFamilyIdentity& identity);

    // The catalog status of the listing that made the node; a node made without one is valid.
    void TakeDetail(const QString& status) override;

private:
    void LoadSource();
    // The kind's editor on the loaded text.
    void ShowSource();

    QString m_text;
    OracleSourceLoader m_loader;
};

#define KORVANE_ORACLE_SOURCE_UNIT(Class)                                                                    \
    class Class : public ATreeOracleSourceUnit {                                                             \
        KORVANE_TREE_ELEMENT(Class)                                                                          \
    public:                                                                                                  \
        Class();                                                                                             \
        Class(const QString& schema, const QString& name);                                                   \
    };

// The constructors and the by-name registration of such a class, for its source file.
#define KORVANE_ORACLE_SOURCE_UNIT_DEFINITION(Class, Row)                                                    \
    Class::Class() : ATreeOracleSourceUnit(OracleNodeRows::Row) {}                                           \
    Class::Class(const QString& schema, const QString& name)                                                 \
        : ATreeOracleSourceUnit(OracleNodeRows::Row, {schema, name, {}}) {}                                  \
    KORVANE_REGISTER_TREE_ELEMENT(Class)

KORVANE_ORACLE_SOURCE_UNIT(ATreeOracleProcedure)
KORVANE_ORACLE_SOURCE_UNIT(ATreeOracleFunction)

// A folder of the schema's units of one kind; New opens the kind's editor on a new unit from its
// template, whose text the folder keeps for that editor.
class ATreeOracleUnitFolder : public ATreeOracleElement, public NodeTextBuffer {
public:
    QString GetTextBuffer() const override { return m_text; }
    void OnNewObject() override;

protected:
    explicit ATreeOracleUnitFolder(const OracleNodeRow& row);
    ATreeOracleUnitFolder(const OracleNodeRow& row, const QString& schema);

private:
    QString m_text;
};

#define KORVANE_ORACLE_UNIT_FOLDER(Class)                                                                    \
    class Class : public ATreeOracleUnitFolder {                                                             \
        KORVANE_TREE_ELEMENT(Class)                                                                          \
    public:                                                                                                  \
        Class();                                                                                             \
        explicit Class(const QString& schema);                                                               \
    };

KORVANE_ORACLE_UNIT_FOLDER(ATreeOracleProcedureRoot)
KORVANE_ORACLE_UNIT_FOLDER(ATreeOracleFunctionRoot)
KORVANE_ORACLE_UNIT_FOLDER(ATreeOraclePackageRoot)
KORVANE_ORACLE_UNIT_FOLDER(ATreeOraclePackageBodyRoot)
KORVANE_ORACLE_UNIT_FOLDER(ATreeOracleTypeRoot)
KORVANE_ORACLE_UNIT_FOLDER(ATreeOracleTypeBodyRoot)
