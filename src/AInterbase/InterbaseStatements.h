#pragma once

// The catalog statements of the InterBase tree, as the server receives them but for {name}, where
// the escaped name of the folder's owner goes (between the statement's own quotes).
namespace InterbaseStatements {

inline constexpr char Tables[] = "SELECT RDB$RELATION_NAME, RDB$SYSTEM_FLAG FROM RDB$RELATIONS WHERE "
                                 "(RDB$VIEW_SOURCE IS NULL) ORDER BY RDB$RELATION_NAME ASC";
inline constexpr char TablesCount[] = "SELECT COUNT(*) from RDB$RELATIONS where (RDB$VIEW_SOURCE is NULL)";
inline constexpr char Columns[] = "SELECT rf.rdb$field_name,        rf.rdb$field_source,        "
                                  "rf.rdb$null_flag FROM   RDB$RELATION_FIELDS rf WHERE  "
                                  "rf.rdb$relation_name = '{name}' ORDER BY rdb$field_position";
inline constexpr char ColumnsCount[] =
    "SELECT COUNT(*) FROM   RDB$RELATION_FIELDS WHERE  rdb$relation_name = '{name}'";
inline constexpr char TableIndexes[] = "SELECT RDB$INDEX_NAME, RDB$RELATION_NAME, RDB$SYSTEM_FLAG FROM   "
                                       "rdb$indices WHERE  RDB$RELATION_NAME = '{name}'";
inline constexpr char TableIndexesCount[] =
    "SELECT COUNT(*) FROM   rdb$indices WHERE  RDB$RELATION_NAME = '{name}'";

inline constexpr char Views[] = "select RDB$RELATION_NAME from RDB$RELATIONS where not (RDB$VIEW_SOURCE is "
                                "NULL) order by RDB$RELATION_NAME ASC";
inline constexpr char ViewsCount[] = "SELECT COUNT(*) from RDB$RELATIONS where not (RDB$VIEW_SOURCE is NULL)";
inline constexpr char Indexes[] = "SELECT RDB$INDEX_NAME,RDB$RELATION_NAME, RDB$SYSTEM_FLAG from rdb$indices";
inline constexpr char IndexesCount[] = "SELECT COUNT(*) FROM   rdb$indices";
inline constexpr char IndexSegments[] =
    "SELECT RDB$FIELD_NAME FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = "
    "'{name}' ORDER BY rdb$field_position";
inline constexpr char IndexTable[] =
    "SELECT rdb$relation_name FROM   rdb$indices WHERE  rdb$index_name = '{name}'";

inline constexpr char CheckConstraints[] =
    "SELECT RDB$CONSTRAINT_NAME FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$relation_name = '{name}' AND    "
    "rdb$constraint_type = 'CHECK' ";
inline constexpr char CheckConstraintsCount[] =
    "SELECT COUNT(1) FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$relation_name = '{name}' AND    "
    "rdb$constraint_type = 'CHECK' ";

inline constexpr char PrimaryKeyNames[] =
    "SELECT rdb$constraint_name,        rdb$index_name FROM   RDB$RELATION_CONSTRAINTS WHERE  "
    "rdb$constraint_type = 'PRIMARY KEY' AND    rdb$relation_name = '{name}'";
inline constexpr char PrimaryKeyCount[] =
    "SELECT COUNT(1) FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$constraint_type = "
    "'PRIMARY KEY' AND    rdb$relation_name = '{name}'";
inline constexpr char PrimaryKeyIndex[] =
    "SELECT rdb$index_name FROM   RDB$RELATION_CONSTRAINTS WHERE  "
    "rdb$constraint_type = 'PRIMARY KEY' AND    rdb$relation_name = '{name}'";
inline constexpr char ReferencedBy[] =
    "SELECT rc1.rdb$relation_name,        rf.rdb$constraint_name,        rc1.rdb$index_name FROM   "
    "rdb$relation_constraints rc, \t    rdb$ref_constraints rf,        rdb$relation_constraints rc1 WHERE  "
    "rc.rdb$constraint_type = 'PRIMARY KEY' AND    rc.rdb$relation_name = '{name}' AND    "
    "rc.rdb$constraint_name = rf.rdb$const_name_uq AND    rf.rdb$constraint_name = rc1.rdb$constraint_name";
inline constexpr char UniqueConstraints[] =
    "SELECT rdb$constraint_name,        rdb$index_name FROM   rdb$relation_constraints WHERE  "
    "rdb$relation_name = '{name}' AND    rdb$constraint_type = 'UNIQUE' ";
inline constexpr char UniqueConstraintsCount[] =
    "SELECT COUNT(1) FROM   rdb$relation_constraints WHERE  rdb$relation_name = '{name}' AND    "
    "rdb$constraint_type = 'UNIQUE' ";
inline constexpr char UniqueColumnsCount[] =
    "SELECT COUNT(1) FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = '{name}'";
// The columns of a key counted by its constraint's name, for a key whose index is not known.
inline constexpr char KeyColumnsCountByConstraint[] =
    "SELECT COUNT(1) FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = (SELECT rdb$index_name FROM "
    "rdb$relation_constraints WHERE rdb$constraint_name = '{name}')";
inline constexpr char KeyColumns[] =
    "SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = "
    "'{name}' ORDER BY rdb$field_position";

inline constexpr char ForeignKeys[] =
    "SELECT rdb$constraint_name,        rdb$index_name FROM   rdb$relation_constraints WHERE  "
    "rdb$relation_name = '{name}' AND    rdb$constraint_type = 'FOREIGN KEY' ";
inline constexpr char ForeignKeysCount[] =
    "SELECT COUNT(1) FROM   rdb$relation_constraints WHERE  rdb$relation_name = '{name}' AND    "
    "rdb$constraint_type = 'FOREIGN KEY' ";
inline constexpr char ForeignColumnsCount[] =
    "SELECT COUNT(1) FROM   rdb$index_segments WHERE  rdb$index_name = '{name}'";
inline constexpr char ReferencedKey[] =
    "SELECT rc1.rdb$relation_name, \t   rc1.rdb$constraint_name FROM   rdb$relation_constraints rc, \t   "
    "rdb$ref_constraints rf, \t   rdb$relation_constraints rc1 WHERE  rc.rdb$constraint_type = 'FOREIGN KEY' "
    "AND    rc.rdb$index_name = '{name}' AND    rc.rdb$constraint_name = rf.rdb$constraint_name AND    "
    "rf.rdb$const_name_uq = rc1.rdb$constraint_name";

// The dependency kinds the tree makes nodes of (see the listing's mapping); a row of any other kind
// is neither shown nor counted.
#define KORVANE_IB_NODE_KINDS "('RELATION', 'VIEW', 'TRIGGER', 'PROCEDURE', 'EXCEPTION', 'INDEX')"
// Each count counts the rows of its listing, so that a folder expands to what its label says.
#define KORVANE_IB_COUNT_OF(listing) "SELECT COUNT(*) FROM (" listing ")"

#define KORVANE_IB_DEPENDENTS                                                                                \
    "SELECT DISTINCT dep.rdb$dependent_name,        typ.rdb$type_name FROM   RDB$DEPENDENCIES dep, "         \
    "rdb$types typ WHERE  dep.rdb$dependent_type = typ.rdb$type AND    dep.rdb$depended_on_name = '{name}' " \
    "AND    typ.rdb$field_name = 'RDB$OBJECT_TYPE' AND    typ.rdb$type_name IN " KORVANE_IB_NODE_KINDS
inline constexpr char Dependents[] = KORVANE_IB_DEPENDENTS;
inline constexpr char DependentsCount[] = KORVANE_IB_COUNT_OF(KORVANE_IB_DEPENDENTS);
// The tables and views with a column of the domain, each with its own kind.
#define KORVANE_IB_DOMAIN_USERS                                                                              \
    "SELECT DISTINCT rf.rdb$relation_name,        CASE WHEN r.rdb$view_blr IS NULL THEN 'RELATION' ELSE "    \
    "'VIEW' END AS kind FROM   RDB$RELATION_FIELDS rf JOIN RDB$RELATIONS r ON r.rdb$relation_name = "        \
    "rf.rdb$relation_name WHERE  rf.RDB$FIELD_SOURCE = '{name}'"
inline constexpr char DomainUsers[] = KORVANE_IB_DOMAIN_USERS;
inline constexpr char DomainUsersCount[] = KORVANE_IB_COUNT_OF(KORVANE_IB_DOMAIN_USERS);
// The type names of the object types alone: a type number names a value of many other fields too.
#define KORVANE_IB_DEPENDS_ON                                                                                \
    "SELECT DISTINCT don.rdb$depended_on_name, \t    typ.rdb$type_name FROM   rdb$dependencies don, "        \
    "rdb$types typ WHERE  rdb$dependent_name = '{name}' AND    don.rdb$depended_on_type = typ.rdb$type AND " \
    "   typ.rdb$field_name = 'RDB$OBJECT_TYPE' AND    typ.rdb$type_name IN " KORVANE_IB_NODE_KINDS
inline constexpr char DependsOn[] = KORVANE_IB_DEPENDS_ON;
inline constexpr char DependsOnCount[] = KORVANE_IB_COUNT_OF(KORVANE_IB_DEPENDS_ON);
// Table and name column come from the program's own mapping, never from the catalog.
inline constexpr char SystemFlag[] = "SELECT rdb$system_flag FROM   %1 WHERE  %2 = '{name}'";

// The user's own domains: neither the system's nor the ones the server makes for a column
// defined without a domain (RDB$nnn).
#define KORVANE_IB_USER_DOMAINS                                                                              \
    "FROM RDB$FIELDS WHERE COALESCE(rdb$system_flag, 0) = 0 AND RDB$FIELD_NAME NOT STARTING WITH 'RDB$'"
inline constexpr char Domains[] =
    "select RDB$FIELD_NAME, rdb$system_flag " KORVANE_IB_USER_DOMAINS " order by RDB$FIELD_NAME";
inline constexpr char DomainsCount[] = "SELECT COUNT(*) " KORVANE_IB_USER_DOMAINS;
inline constexpr char Generators[] = "select rdb$generator_name, rdb$system_flag from rdb$generators";
inline constexpr char GeneratorsCount[] = "SELECT COUNT(*) FROM   rdb$generators ";
inline constexpr char Exceptions[] =
    "SELECT rdb$exception_name,        rdb$system_flag FROM   rdb$exceptions ORDER BY rdb$exception_name ";
inline constexpr char ExceptionsCount[] = "SELECT COUNT(1) FROM   RDB$EXCEPTIONS";
inline constexpr char Procedures[] =
    "select rdb$procedure_name, RDB$SYSTEM_FLAG from rdb$procedures order by RDB$PROCEDURE_NAME ASC";
inline constexpr char ProceduresCount[] = "SELECT COUNT(*) FROM   rdb$procedures";
inline constexpr char Triggers[] = "SELECT rdb$trigger_name,        rdb$system_flag FROM   rdb$triggers ";
inline constexpr char TriggersCount[] = "SELECT COUNT(*) FROM   rdb$triggers";
inline constexpr char Roles[] = "select RDB$ROLE_NAME from RDB$ROLES";
inline constexpr char RolesCount[] = "SELECT COUNT(*) FROM  RDB$ROLES ";

} // namespace InterbaseStatements

#undef KORVANE_IB_NODE_KINDS
#undef KORVANE_IB_COUNT_OF
#undef KORVANE_IB_DEPENDENTS
#undef KORVANE_IB_DOMAIN_USERS
#undef KORVANE_IB_DEPENDS_ON
#undef KORVANE_IB_USER_DOMAINS
