#pragma once

#include "AOracle/OracleNodeRows.h"
#include "Tree/ATreeElement.h"

// The catalog statements of the schema objects of the Oracle tree: {schema} and {name} are the
// node's schema and object name, each as the contents of a string literal.
namespace OracleSchemaObjectStatements {

inline constexpr char Tables[] =
    "SELECT table_name  FROM   sys.all_tables WHERE  owner = '{schema}' ORDER BY table_name";
inline constexpr char CountTables[] = "SELECT COUNT(1) FROM   sys.all_tables WHERE  owner = '{schema}'";
// The kind of the trigger's base object comes with the row, so that no statement runs per trigger.
// The trigger's own catalog row (its status) is joined where the session sees it: a trigger of
// another owner on the user's table is listed as it is counted.
inline constexpr char Triggers[] =
    "SELECT at.trigger_name,        at.trigger_type,        at.triggering_event,        at.table_owner,      "
    "  at.table_name,        at.status,        ao.status,        ao.object_type,        at.base_object_type "
    "FROM   sys.all_triggers at LEFT JOIN all_objects ao ON ao.owner = at.owner AND ao.object_name = "
    "at.trigger_name AND ao.object_type = 'TRIGGER' WHERE  at.owner = '{schema}' ORDER BY at.trigger_name";
inline constexpr char CountTriggers[] = "SELECT COUNT(1) FROM   sys.all_triggers WHERE  owner = '{schema}'";
// Every index but the server's own large-object indexes; the database's view for a user who may
// read it, the user's own otherwise.
inline constexpr char DbaIndexes[] =
    "SELECT index_name,        uniqueness,        table_owner,        table_name,         index_type FROM   "
    "sys.dba_indexes WHERE  owner = '{schema}' AND    index_type <> 'LOB' ORDER BY index_name";
inline constexpr char AllIndexes[] =
    "SELECT index_name,        uniqueness,        table_owner,        table_name,         index_type FROM   "
    "sys.all_indexes WHERE  owner = '{schema}' AND    index_type <> 'LOB' ORDER BY index_name";
inline constexpr char CountDbaIndexes[] =
    "SELECT COUNT(1) FROM   sys.dba_indexes WHERE  owner = '{schema}' AND    index_type <> 'LOB'";
inline constexpr char CountAllIndexes[] =
    "SELECT COUNT(1) FROM   sys.all_indexes WHERE  owner = '{schema}' AND    index_type <> 'LOB'";
inline constexpr char Clusters[] =
    "SELECT cluster_name  FROM   sys.all_clusters WHERE  owner = '{schema}' ORDER BY cluster_name";
inline constexpr char CountClusters[] = "SELECT COUNT(1) FROM   sys.all_clusters WHERE  owner = '{schema}'";
inline constexpr char Views[] = "SELECT v.view_name,        a.status FROM   sys.all_views v, all_objects a "
                                "WHERE  v.owner = a.owner AND    "
                                "v.view_name = a.object_name AND    v.owner = '{schema}' AND    "
                                "a.object_type = 'VIEW' ORDER BY v.view_name";
inline constexpr char CountViews[] = "SELECT COUNT(1) FROM   sys.all_views WHERE  owner = '{schema}' ";
inline constexpr char Sequences[] = "SELECT sequence_name  FROM   sys.all_sequences WHERE  sequence_owner = "
                                    "'{schema}' ORDER BY sequence_name";
inline constexpr char CountSequences[] =
    "SELECT COUNT(1) FROM   sys.all_sequences WHERE  sequence_owner = '{schema}'";
inline constexpr char Synonyms[] =
    "SELECT synonym_name FROM   sys.all_synonyms WHERE  owner = '{schema}' ORDER BY synonym_name";
inline constexpr char CountSynonyms[] = "SELECT COUNT(1) FROM   sys.all_synonyms WHERE  owner = '{schema}'";
inline constexpr char ObjectTables[] =
    "SELECT table_name  FROM   sys.all_object_tables WHERE  owner = '{schema}' ORDER BY table_name";
inline constexpr char CountObjectTables[] =
    "SELECT COUNT(1) FROM   sys.all_object_tables WHERE  owner = '{schema}'";

// A table's indexes: those on this owner's table only, of whatever owner.
inline constexpr char TableIndexes[] =
    "SELECT owner,        index_name,        index_type,        uniqueness,        table_owner,        "
    "table_name  FROM   sys.all_indexes WHERE  table_name = '{name}' AND    table_owner = '{schema}' AND    "
    "index_type <> 'LOB' ORDER BY owner, index_name";
inline constexpr char CountTableIndexes[] = "SELECT COUNT(1) FROM   sys.all_indexes WHERE  table_name = "
                                            "'{name}' AND    table_owner = '{schema}' AND    "
                                            "index_type <> 'LOB'";
// The columns of an index, the hidden column of a function-based index included.
inline constexpr char IndexColumns[] =
    "SELECT i.column_name,        t.data_type,        DECODE(t.char_used, 'C', t.char_length, "
    "t.data_length),        t.data_precision,        "
    "t.data_scale,        t.nullable FROM   all_ind_columns i, all_tab_cols t WHERE  i.index_owner = "
    "'{schema}' AND    i.index_name  = '{name}' AND    i.table_owner = t.owner AND    i.table_name = "
    "t.table_name AND    i.column_name = t.column_name ORDER BY i.column_position";
// The type of an index made without one: the database's view, else the user's own.
inline constexpr char DbaIndexType[] =
    "SELECT index_type FROM   sys.dba_indexes WHERE  owner = '{schema}' AND    index_name = '{name}'";
inline constexpr char AllIndexType[] =
    "SELECT index_type FROM   sys.all_indexes WHERE  owner = '{schema}' AND    index_name = '{name}'";

// What a synonym stands for: a local object of a kind a synonym can name and the tree shows, never
// the body of a package or type, an index, a trigger or a partition that shares its name.
inline constexpr char SynonymTarget[] =
    "SELECT a.table_owner,        a.table_name,        a.db_link,        b.object_type,        b.status FROM "
    "  sys.all_synonyms a, sys.all_objects b WHERE  a.table_owner  = b.owner AND    a.table_name   = "
    "b.object_name AND    a.owner        = '{schema}' AND    a.synonym_name = '{name}' AND    a.db_link IS "
    "NULL AND    b.object_type IN ('TABLE', 'VIEW', 'SEQUENCE', 'PROCEDURE', 'FUNCTION', 'PACKAGE', 'TYPE', "
    "'SYNONYM') AND    rownum < 2";
// The synonym's own row, for one whose target is remote or gone.
inline constexpr char SynonymRow[] =
    "SELECT table_owner,        table_name,        db_link FROM   "
    "sys.all_synonyms WHERE  owner = '{schema}' AND    synonym_name = '{name}'";

// A table's columns in their order (the length in characters for a column measured so, as
// NVARCHAR2 always is); the count of those marked unused.
inline constexpr char TableColumns[] =
    "SELECT column_name,        data_type,        DECODE(char_used, 'C', char_length, data_length),        "
    "data_precision,        data_scale,     "
    "   "
    "nullable,        data_type_owner FROM   all_tab_columns WHERE  owner = '{schema}' AND    table_name = "
    "'{name}' ORDER BY column_id";
inline constexpr char CountTableColumns[] =
    "SELECT COUNT(1) FROM   all_tab_columns WHERE  owner = '{schema}' AND    table_name = '{name}'";
inline constexpr char UnusedColumns[] =
    "SELECT count FROM   sys.all_unused_col_tabs WHERE  owner      = '{schema}' AND    table_name = '{name}'";

// A table's constraints: primary key, unique keys, foreign keys, checks, the others last.
inline constexpr char Constraints[] =
    "SELECT constraint_name, constraint_type, status,        DECODE(constraint_type, 'P', 1, 'U', 2, 'R', 3, "
    "'C', 4, 9) FROM   sys.all_constraints WHERE  owner      = '{schema}' AND    table_name = '{name}' ORDER "
    "BY 4 ";
inline constexpr char CountConstraints[] =
    "SELECT COUNT(1) FROM   sys.all_constraints WHERE  owner      = '{schema}' AND    table_name = '{name}' ";
// The columns of the constraint {name} of {schema}, a composite key's in its order.
inline constexpr char ConstraintColumns[] =
    "SELECT column_name FROM   sys.all_cons_columns WHERE  owner           = "
    "'{schema}' AND    constraint_name = '{name}' ORDER BY position";
// The foreign keys that reference a primary key.
inline constexpr char ReferencedBy[] = "SELECT owner,        table_name,        constraint_name FROM   "
                                       "all_constraints WHERE  r_owner = '{schema}' "
                                       "AND    r_constraint_name = '{name}'";
// One constraint's row: its table and the key it references.
inline constexpr char ConstraintRow[] =
    "SELECT owner,        table_name,        constraint_name,        r_owner,        r_constraint_name FROM  "
    " "
    "sys.all_constraints WHERE  owner           = '{schema}' AND    constraint_name = '{name}' ";

// The object type an object table is made of.
inline constexpr char ObjectTableType[] =
    "SELECT table_type_owner, table_type FROM   sys.all_object_tables WHERE  "
    "owner      = '{schema}' AND    table_name = '{name}'";

// The triggers on a table or a view, of whatever owner, each with its own catalog row where the
// session sees it (as Triggers).
inline constexpr char TableTriggers[] =
    "SELECT at.owner,        at.trigger_name,        at.trigger_type,        at.triggering_event,        "
    "at.status,        ao.status FROM   sys.all_triggers at LEFT JOIN all_objects ao ON ao.owner = at.owner "
    "AND ao.object_name = at.trigger_name AND ao.object_type = 'TRIGGER' WHERE  at.table_owner = '{schema}' "
    "AND    at.table_name  = '{name}' ORDER BY at.owner, at.trigger_name";
inline constexpr char CountTableTriggers[] =
    "SELECT COUNT(1) FROM   sys.all_triggers WHERE  table_owner = '{schema}' AND    table_name  = '{name}'";
// The body of the trigger {name} of the owner {schema}.
inline constexpr char TriggerBody[] =
    "SELECT trigger_body FROM   sys.all_triggers WHERE  owner = '{schema}' AND    trigger_name = '{name}' ";

// A view's columns in their order, and its text.
inline constexpr char ViewColumns[] =
    "SELECT column_name, data_type, DECODE(char_used, 'C', char_length, data_length), nullable FROM   "
    "all_tab_columns "
    "WHERE  owner = '{schema}' AND    table_name = '{name}' ORDER BY column_id";
inline constexpr char CountViewColumns[] =
    "SELECT COUNT(1) FROM   all_tab_columns WHERE  owner = '{schema}' AND    table_name = '{name}'";
inline constexpr char ViewText[] =
    "SELECT text FROM   sys.all_views WHERE  owner = '{schema}' AND    view_name = '{name}'";

} // namespace OracleSchemaObjectStatements

namespace OracleNodeRows {

// The schema's folders.
extern const OracleNodeRow TableRoot, TriggerRoot, IndexRoot, ClusterRoot, ViewRoot, SequenceRoot,
    SynonymRoot, ObjectTableRoot, SnapshotRoot;
// Clusters, sequences, synonyms and indexes.
extern const OracleNodeRow Cluster, Sequence, Synonym, Index, IndexColumn, TableIndexRoot;

// Tables, their columns and constraints, object tables.
extern const OracleNodeRow Table, TableColumnRoot, TableColumn, TableColumnType, TableConstraintRoot,
    TableConstraint, TableConstraintColumn, TableConstraintReference, TableConstraintReferenceBy, ObjectTable,
    ObjectTableColumnRoot, ObjectTableSnapshotLogs;

// Triggers and views.
extern const OracleNodeRow TableTriggerRoot, ViewTriggerRoot, Trigger, View, ViewColumnRoot, ViewColumn;

// Where a trigger keeps its owner, its status ("VALID", "INVALID") and its state ("ENABLED",
// "DISABLED").
inline constexpr int TriggerOwnerParameter = 2;
inline constexpr int TriggerStatusParameter = 3;
inline constexpr int TriggerStateParameter = 4;

// The picture of a trigger in that state, valid or not.
ATreeNodeKind TriggerPicture(const QString& state, bool valid);
// The picture of a view, valid or not.
ATreeNodeKind ViewPicture(bool valid);

// Where a table's column keeps its table, a column type its type, a constraint its type and
// status, a reference the key at its other end.
inline constexpr int ColumnTableParameter = 2;
inline constexpr int TypeOwnerParameter = 2;
inline constexpr int TypeNameParameter = 3;
inline constexpr int ConstraintTypeParameter = 2;
inline constexpr int ConstraintStatusParameter = 3;

// The child of a column of an object type: that type, titled "OWNER.TYPE"; no statement finds it.
extern const TreeFamilyStatement ColumnTypeListing;

// The folders an object table shows below its type, in their order.
std::span<const char* const> ObjectTableFolders();

// The picture of a constraint of that type and status.
ATreeNodeKind ConstraintPicture(const QString& type, const QString& status);

// The statements of the index folder for a user who may read the database's view of indexes.
extern const TreeFamilyStatement DbaIndexListing;

// Where an index keeps the type the catalog gives it.
inline constexpr int IndexTypeParameter = 2;

// The class of the node a synonym shows for its target's object type; null for a kind the tree
// does not show below a synonym.
const char* SynonymTargetClass(const QString& objectType);
// The child a synonym shows for its target: a node of the target's kind with the status as its
// detail, or, for a kind it does not show, a plain item (no class) "KIND = OWNER.NAME".
TreeFamilyChild SynonymTargetChild(const QString& objectType, const QString& owner, const QString& name,
                                   const QString& status);

} // namespace OracleNodeRows
