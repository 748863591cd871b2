#pragma once

#include "Tree/TreeFamilyRow.h"
#include "platform/ToolFlags.h"

#include <QString>
#include <span>

// A command an Oracle node adds to its context menu after the common ones: the command and its
// caption string (0 for the command's own).
struct OracleMenuEntry {
    int command;
    int caption;
};

// Everything that tells one node class of the Oracle tree from the others: the family's row, and
// what the Oracle family adds per kind.
struct OracleNodeRow {
    TreeFamilyRow family;
    // The kind's commands, behind a separator after the common ones.
    std::span<const OracleMenuEntry> menu;
    // The tool states the node switches on when it gets the focus, after the common ones.
    std::span<const ToolFlag> tools;
};

// The descriptor row of every node class of the Oracle tree.
namespace OracleNodeRows {

extern const OracleNodeRow Root, SchemaRoot, Schema;

// The picture of a connection node whose stored login failed while a project was read.
inline constexpr int FailedIconId = 149;
inline constexpr int FailedImageIndex = 24;

// Whether a schema node makes the fixed folder of the class: the directories belong to the
// schema named exactly "SYS" only (catalog names are upper case; a quoted "sys" is another one).
bool SchemaHasFolder(const QString& schema, const char* className);

} // namespace OracleNodeRows
