#pragma once

#include <QString>

// The catalog statements of the Oracle tree's stored code: the schema's unit folders and the
// argument lists of stand-alone and packaged units. {schema}, {name}, {package} and {overload}
// mark where the node's values go, each as the contents of a string literal.
namespace OracleStoredCodeStatements {

inline constexpr char ProcedureList[] =
    "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = "
    "'PROCEDURE' ORDER BY object_name";
inline constexpr char ProcedureCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = 'PROCEDURE'";
inline constexpr char FunctionList[] =
    "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = "
    "'FUNCTION' ORDER BY object_name";
inline constexpr char FunctionCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = 'FUNCTION'";
inline constexpr char PackageList[] =
    "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = "
    "'PACKAGE' ORDER BY object_name";
inline constexpr char PackageCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = 'PACKAGE'";
inline constexpr char PackageBodyList[] =
    "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = "
    "'PACKAGE BODY' ORDER BY object_name";
// Sent as it always was, without a blank after the equal sign.
inline constexpr char PackageBodyCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type ='PACKAGE BODY'";

// Object types and their bodies leave the collection types out: those have a folder of their own.
// The type list selects the status too, so that a type node needs no statement of its own to
// show whether it is valid.
inline constexpr char TypeList[] =
    "SELECT object_name,        status FROM   sys.all_objects o WHERE  owner = '{schema}' AND    object_type "
    "= "
    "'TYPE' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = "
    "o.object_name ) ORDER BY object_name";
inline constexpr char TypeCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects o WHERE  owner = '{schema}' AND    object_type = 'TYPE' AND    "
    "NOT "
    "EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name )";
inline constexpr char TypeBodyList[] =
    "SELECT object_name,        status FROM   sys.all_objects o WHERE  owner = '{schema}' AND    object_type "
    "= "
    "'TYPE BODY' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = "
    "o.object_name ) ORDER BY object_name";
inline constexpr char TypeBodyCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects o WHERE  owner = '{schema}' AND    object_type = 'TYPE BODY' AND "
    "   "
    "NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name )";
inline constexpr char CollectionTypeList[] = "SELECT type_name,        coll_type,        elem_type_owner,    "
                                             "    elem_type_name,        length,        "
                                             "precision,        scale,        upper_bound FROM   "
                                             "sys.all_coll_types WHERE  owner = '{schema}' ORDER BY "
                                             "type_name";
inline constexpr char CollectionTypeCount[] =
    "SELECT COUNT(1) FROM   sys.all_coll_types WHERE  owner = '{schema}'";

// The arguments of a unit in position order: its first-level rows only (before release 18c the
// view lists the attributes of a composite argument as further rows), and of the unnamed rows
// only the return value (before release 12.1.0.2 a unit without arguments has one unnamed
// placeholder row). The overload compares through DECODE because the server reads the empty
// literal of a unit without overloads as NULL.
inline constexpr char StandaloneArgumentList[] =
    "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments WHERE  owner       = "
    "'{schema}' AND    object_name = '{name}' AND    package_name IS NULL AND    data_level = 0 AND    "
    "(argument_name IS NOT NULL OR in_out = 'OUT') AND    DECODE(overload, NULL, '-1', overload) = "
    "DECODE('{overload}', NULL, '-1', '{overload}') ORDER BY position";
inline constexpr char StandaloneArgumentCount[] =
    "SELECT COUNT(1) FROM   sys.all_arguments WHERE  owner       = '{schema}' AND    object_name = '{name}' "
    "AND "
    "   package_name IS NULL AND    data_level = 0 AND    (argument_name IS NOT NULL OR in_out = 'OUT') AND  "
    "  "
    "DECODE(overload, NULL, '-1', overload) = DECODE('{overload}', NULL, '-1', '{overload}')";
inline constexpr char PackagedArgumentList[] =
    "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments WHERE  owner        = "
    "'{schema}' AND    object_name  = '{name}' AND    package_name = '{package}' AND    data_level = 0 AND   "
    " "
    "(argument_name IS NOT NULL OR IN_OUT = 'OUT') AND    DECODE(overload, NULL, '-1', overload) = "
    "DECODE('{overload}', NULL, '-1', '{overload}') ORDER BY position";
inline constexpr char PackagedArgumentCount[] =
    "SELECT COUNT(1) FROM   sys.all_arguments WHERE  owner       =  '{schema}' AND    object_name =  "
    "'{name}' "
    "AND    package_name = '{package}' AND    data_level = 0 AND    (argument_name IS NOT NULL OR IN_OUT = "
    "'OUT') AND    DECODE(overload, NULL, '-1', overload) = DECODE('{overload}', NULL, '-1', '{overload}')";

// The members a package's specification declares, one per overload, in declaration order: the
// procedures and functions of ALL_PROCEDURES, which lists argumentless procedures too (ALL_ARGUMENTS
// has no row for them since release 12.1.0.2); the third column is 0 for a function, told by
// its return value.
inline constexpr char PackageMemberList[] =
    "SELECT p.owner, p.procedure_name, DECODE((SELECT COUNT(1) FROM sys.all_arguments a WHERE a.owner = "
    "p.owner AND a.package_name = p.object_name AND a.object_name = p.procedure_name AND NVL(a.overload, "
    "'-1') = NVL(p.overload, '-1') AND a.position = 0), 0, 1, 0), p.overload FROM sys.all_procedures p WHERE "
    "p.owner = '{schema}' AND p.object_name = '{name}' AND p.procedure_name IS NOT NULL ORDER BY "
    "p.subprogram_id";

// A type's body and a body's type, each a list of at most one.
inline constexpr char TypeBodyOfType[] =
    "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_name = "
    "'{name}' AND    object_type = 'TYPE BODY'";
inline constexpr char TypeBodyOfTypeCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_name = '{name}' AND    "
    "object_type = 'TYPE BODY'";
inline constexpr char TypeOfTypeBody[] =
    "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_name = "
    "'{name}' AND    object_type = 'TYPE'";
inline constexpr char TypeOfTypeBodyCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_name = '{name}' AND    "
    "object_type = 'TYPE'";

// A type's attributes in their declared order.
inline constexpr char AttributeList[] =
    "SELECT attr_name,        attr_type_name,        length,        precision,        scale FROM   "
    "sys.all_type_attrs WHERE  owner = '{schema}' AND    type_name = '{name}' ORDER BY attr_no";
inline constexpr char AttributeCount[] =
    "SELECT COUNT(1) FROM   sys.all_type_attrs WHERE  owner = '{schema}' AND    type_name = '{name}'";

// A type's methods with the number that tells overloads apart and the number of each one's
// parameters (SELF left out) and results, so a method node counts its children without a
// statement of its own.
inline constexpr char MethodList[] =
    "SELECT m.method_name, m.method_type, m.results, m.method_no, (SELECT COUNT(1) FROM "
    "sys.all_method_params "
    "p WHERE p.owner = m.owner AND p.type_name = m.type_name AND p.method_name = m.method_name AND "
    "p.method_no "
    "= m.method_no AND p.param_name <> 'SELF') + m.results FROM sys.all_type_methods m WHERE m.owner = "
    "'{schema}' AND m.type_name = '{name}' ORDER BY m.method_no";
inline constexpr char MethodCount[] =
    "SELECT COUNT(1) FROM   sys.all_type_methods WHERE  owner     = '{schema}' AND    type_name = '{name}'";

// One method's parameters in their declared order after its return value, SELF left out.
inline constexpr char MethodParameterList[] =
    "SELECT param_name, param_mode, param_type_name, param_no FROM sys.all_method_params WHERE owner = "
    "'{schema}' AND type_name = '{type}' AND method_name = '{name}' AND method_no = {method} AND param_name "
    "<> "
    "'SELF' UNION ALL SELECT 'ReturnValue', NULL, result_type_name, 0 FROM sys.all_method_results WHERE "
    "owner "
    "= '{schema}' AND type_name = '{type}' AND method_name = '{name}' AND method_no = {method} ORDER BY 4";
// A method node without its number (from an old project file) lists the parameters of every
// method of its name, as it always did.
inline constexpr char MethodParameterListByName[] =
    "SELECT param_name,        param_mode,        param_type_name FROM   sys.all_method_params WHERE  owner  "
    "  "
    "   = '{schema}' AND    type_name   = '{type}' AND    method_name = '{name}' AND    param_name <> 'SELF' "
    "UNION SELECT 'ReturnValue',        NULL,        result_type_name FROM   sys.all_method_results WHERE  "
    "owner = '{schema}' AND    type_name = '{type}' AND    method_name = '{name}' ORDER BY param_mode DESC";
inline constexpr char MethodParameterCountByName[] =
    "SELECT COUNT(1) FROM (SELECT param_name,        param_mode,        param_type_name FROM   "
    "sys.all_method_params WHERE  owner       = '{schema}' AND    type_name   = '{type}' AND    method_name "
    "= "
    "'{name}' AND    param_name <> 'SELF' UNION SELECT 'ReturnValue',        NULL,        result_type_name "
    "FROM   sys.all_method_results WHERE  owner = '{schema}' AND    type_name = '{type}' AND    method_name "
    "= "
    "'{name}')";
// What MethodParameterList lists, counted.
inline constexpr char MethodParameterCount[] =
    "SELECT (SELECT COUNT(1) FROM sys.all_method_params WHERE owner = '{schema}' AND type_name = '{type}' "
    "AND "
    "method_name = '{name}' AND method_no = {method} AND param_name <> 'SELF') + (SELECT COUNT(1) FROM "
    "sys.all_method_results WHERE owner = '{schema}' AND type_name = '{type}' AND method_name = '{name}' AND "
    "method_no = {method}) FROM DUAL";

// The schema's Java objects, operators, database links, libraries and directories.
inline constexpr char JavaClassList[] = "SELECT object_name,         status FROM   sys.all_objects WHERE  "
                                        "owner = '{schema}' AND    object_type = "
                                        "'JAVA CLASS' ORDER BY object_name";
inline constexpr char JavaClassCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = 'JAVA CLASS'";
inline constexpr char JavaSourceList[] = "SELECT object_name,         status FROM   sys.all_objects WHERE  "
                                         "owner = '{schema}' AND    object_type = "
                                         "'JAVA SOURCE' ORDER BY object_name";
inline constexpr char JavaSourceCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = 'JAVA SOURCE'";
inline constexpr char JavaResourceList[] = "SELECT object_name,         status FROM   sys.all_objects WHERE  "
                                           "owner = '{schema}' AND    object_type = "
                                           "'JAVA RESOURCE' ORDER BY object_name";
inline constexpr char JavaResourceCount[] =
    "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '{schema}' AND    object_type = 'JAVA RESOURCE'";
inline constexpr char OperatorList[] =
    "SELECT operator_name FROM   sys.all_operators WHERE  owner = '{schema}' ORDER BY operator_name";
// Sent as it always was, with its trailing blank.
inline constexpr char OperatorCount[] = "SELECT COUNT(1) FROM   sys.all_operators WHERE  owner = '{schema}' ";
inline constexpr char DatabaseLinkList[] =
    "SELECT db_link FROM   sys.all_db_links WHERE  owner = '{schema}' ORDER BY db_link";
inline constexpr char DatabaseLinkCount[] =
    "SELECT COUNT(1) FROM   sys.all_db_links WHERE  owner = '{schema}'";
inline constexpr char LibraryList[] =
    "SELECT library_name,        file_spec FROM   sys.all_libraries WHERE  owner = '{schema}' ORDER BY "
    "library_name";
inline constexpr char LibraryCount[] = "SELECT COUNT(1) FROM   sys.all_libraries WHERE  owner = '{schema}'";
inline constexpr char DirectoryList[] = "SELECT directory_name,        directory_path FROM   "
                                        "sys.all_directories WHERE  owner = '{schema}' ORDER BY "
                                        "directory_name";
inline constexpr char DirectoryCount[] =
    "SELECT COUNT(1) FROM   sys.all_directories WHERE  owner = '{schema}'";

} // namespace OracleStoredCodeStatements
