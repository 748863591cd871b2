#pragma once

#include "AOracle/ATreeOracleElement.h"

// Declarations and definitions of the Oracle node classes that only their rows tell apart: a
// folder made with its schema, and an object or a folder below an object made with the schema
// and the object's name.

#define KORVANE_ORACLE_SCHEMA_FOLDER_CLASS(Class)                                                            \
    class Class : public ATreeOracleElement {                                                                \
        KORVANE_TREE_ELEMENT(Class)                                                                          \
    public:                                                                                                  \
        Class();                                                                                             \
        explicit Class(const QString& schema);                                                               \
    };

#define KORVANE_ORACLE_OBJECT_CLASS(Class)                                                                   \
    class Class : public ATreeOracleElement {                                                                \
        KORVANE_TREE_ELEMENT(Class)                                                                          \
    public:                                                                                                  \
        Class();                                                                                             \
        Class(const QString& schema, const QString& name);                                                   \
    };

#define KORVANE_ORACLE_SCHEMA_FOLDER(Class, Row)                                                             \
    KORVANE_ORACLE_NODE(Class, Row)                                                                          \
    Class::Class(const QString& schema) : ATreeOracleElement(OracleNodeRows::Row, {schema, {}, {}}) {}

#define KORVANE_ORACLE_OBJECT(Class, Row)                                                                    \
    KORVANE_ORACLE_NODE(Class, Row)                                                                          \
    Class::Class(const QString& schema, const QString& name)                                                 \
        : ATreeOracleElement(OracleNodeRows::Row, {schema, name, {}}) {}
