#pragma once

#include "Tree/TreeFamilyRow.h"
#include "platform/TemplateIds.h"
#include "platform/ToolFlags.h"

#include <QString>
#include <optional>
#include <span>

// A command an Oracle node adds to its context menu after the common ones: the command and its
// caption string (0 for the command's own).
struct OracleMenuEntry {
    int command;
    int caption;
};

// How an object node drops its object: the statement's keyword text ("DROP VIEW "), followed by
// owner.name as Oracle names (SqlIdentifier::oracleName), or by the name alone where the kind
// names no schema ("DROP USER "); and the output line of a drop that worked, a string filled with
// owner and name (or the name alone). No prefix: the kind drops nothing.
struct OracleDrop {
    const char* prefix = nullptr;
    int message = 0;
    bool namesSchema = true;
    // The node classes of the owner's objects the server drops with this one (a package's body,
    // a table's indexes and triggers): the folders that list them list again.
    std::span<const char* const> takesAlong = {};
};

// A picture of a node: the icon id stored with it and the index of its image.
struct OraclePicture {
    int iconId = 0;
    int imageIndex = 0;
};

// A stored parameter beyond schema (0) and name (1): its index, the name statements take it by
// ({type} for "type", TreeFamilyStatements::Fill) and whether it is a number, sent only when it
// is all digits. A parameter named "table" is the table of a column (MarkColumnDrop), one named
// "owner" the owner the object commands name (a trigger below another schema's table).
struct OracleParameter {
    int index;
    const char* name;
    bool number = false;
};

// Everything that tells one node class of the Oracle tree from the others: the family's row, and
// what the Oracle family adds per kind. Fields a kind does not need stay at their defaults.
struct OracleNodeRow {
    TreeFamilyRow family;
    // The kind's commands, behind a separator after the common ones.
    std::span<const OracleMenuEntry> menu = {};
    // The tool states the node switches on when it gets the focus, after the common ones.
    std::span<const ToolFlag> tools = {};
    OracleDrop drop = {};
    // The editor new, alter and double click open on the node, and the edit type it is opened
    // with (2: Oracle highlighting; 0: none is set); no editor: the base's commands.
    std::optional<TemplateKind> opener = std::nullopt;
    int editType = 0;
    // The pictures of a valid and of an invalid object (SetIconValid); an icon id of 0: the
    // family row's picture in both states.
    OraclePicture valid = {};
    OraclePicture invalid = {};
    std::span<const OracleParameter> parameters = {};
    // The object type the node's dependency folders list for ("PACKAGE BODY", "TYPE BODY"), where
    // a specification and its body share the name; none: the lists find the object by its name.
    const char* objectType = nullptr;
};

// The descriptor row of every node class of the Oracle tree.
namespace OracleNodeRows {

extern const OracleNodeRow Root, SchemaRoot, Schema;

// The lists that relate an object to others (OracleDependencyRows.cpp): "Dependent On" and
// "Dependent Objects" (stored parameters 0 owner, 1 name, 2 the object type where one is given),
// the grants on an object (0 owner, 1 name) and one grant (0 owner, 1 "TRUE" when made).
extern const OracleNodeRow DependentOnRoot, DependentObjectsRoot, GrantMadeRoot, GrantMade;
// The listing of the grants folder: made by the session's user, or received.
const TreeFamilyStatement& GrantListing(bool made);
// The grants on the owner's object are made by the session's user: its own, or both SYS or
// INTERNAL.
bool GrantsAreMade(const QString& sessionUser, const QString& owner);
inline constexpr OraclePicture MadeGrantPicture{230, 49};
inline constexpr OraclePicture ReceivedGrantPicture{164, 20};

// The class of a listed child that is an error item: a row of a kind the list does not show,
// put in as "Error loading tree element" and its title, with the placeholder's picture.
inline constexpr char ErrorItemClass[] = "";

// The picture of a connection node whose stored login failed while a project was read.
inline constexpr int FailedIconId = 149;
inline constexpr int FailedImageIndex = 24;

// Whether a schema node makes the fixed folder of the class: the directories belong to the
// schema named exactly "SYS" only (catalog names are upper case; a quoted "sys" is another one).
bool SchemaHasFolder(const QString& schema, const char* className);

} // namespace OracleNodeRows
