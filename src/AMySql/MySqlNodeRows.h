#pragma once

#include "Tree/TreeFamilyRow.h"
#include "platform/CommandIds.h"
#include "platform/ToolFlags.h"

#include <span>

// A command a MySQL node adds to its context menu: the command and its caption string (0 for the
// command's own).
struct MySqlMenuEntry {
    int command;
    int caption;
};

// Everything that tells one node class of the MySQL tree from the others: the family's row, and
// what the MySQL family adds per kind. A listing statement takes the node's object, quoted as an
// identifier (`database`.`table`, or `database` alone), in place of %1.
struct MySqlNodeRow {
    TreeFamilyRow family;
    // The commands behind the family's menu, after a separator when the flag is set.
    std::span<const MySqlMenuEntry> menu;
    bool menuSeparator;
    // The tool states the node switches on when it gets the focus, Refresh among them.
    std::span<const ToolFlag> tools;
    // The node lives inside a database, which it makes the connection's current one on focus.
    bool selectsDatabase;
};

// The commands of the main frame that only the MySQL nodes offer.
namespace MySqlCommands {
inline constexpr int CreateDatabase = CommandId::CreateMySqlDatabase;
inline constexpr int DropDatabase = CommandId::DropMySqlDatabase;
inline constexpr int Usermanager = CommandId::UserManager;
} // namespace MySqlCommands

// The descriptor row of every node class of the MySQL tree.
namespace MySqlNodeRows {

extern const MySqlNodeRow Root;
extern const MySqlNodeRow DatabaseRoot, Database, Table;
extern const MySqlNodeRow ColumnRoot, Column, IndexRoot, Index, IndexColumn;
extern const MySqlNodeRow UserRoot, User;

// The statement and the columns of the index listing, whose rows the indexes folder groups by
// key, and of the column descriptions it labels the index columns with.
extern const TreeFamilyStatement IndexRows;
extern const TreeFamilyStatement ColumnRows;

// The picture of a connection node whose login or database selection failed.
inline constexpr int FailedIconId = 244;
inline constexpr int FailedImageIndex = 54;

} // namespace MySqlNodeRows
