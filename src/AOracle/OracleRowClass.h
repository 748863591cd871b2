#pragma once

#include "AOracle/ATreeOracleElement.h"

// A node class of the Oracle tree whose kind is all in its descriptor row: it has nothing but the
// constructor without values that the project file's reader and the folders use.
#define KORVANE_ORACLE_ROW_CLASS(Class)                                                                      \
    class Class : public ATreeOracleElement {                                                                \
        KORVANE_TREE_ELEMENT(Class)                                                                          \
    public:                                                                                                  \
        Class();                                                                                             \
    };
