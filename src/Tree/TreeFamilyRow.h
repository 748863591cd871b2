#pragma once

#include "Tree/TextRowBlock.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <utility>

// The identity of a node of a database tree: the schema it belongs to, the name of its object
// (or of the table a table's folder belongs to) and the owner id its statements are scoped by.
struct TreeFamilyIdentity {
    QString schema;
    QString name;
    QString owner;
};

// Where a node keeps its identity among its stored parameters; -1 where it has none of it.
struct TreeFamilyLayout {
    int schema;
    int name;
    int owner;
};

// How a node announces its children before it is expanded.
enum class TreeChildCount {
    Counted, // the count statement, while the options ask for counts
    Always,  // one, without a statement: the node always shows an expand button
    Never,   // none: the node is a leaf
};

// A child made from a row of a listing: its stored parameters and its label; the class where it
// is not the folder's one, and a value the child keeps in memory only (TakeDetail). A listing
// that makes no children (a catalog search of a tool window) hands its rows over as blocks of
// texts instead.
struct TreeFamilyChild {
    TreeFamilyChild() = default;
    TreeFamilyChild(QStringList parameters_, QString title_, const char* childClass_ = nullptr,
                    QString detail_ = {})
        : parameters(std::move(parameters_)), title(std::move(title_)), childClass(childClass_),
          detail(std::move(detail_)) {}

    QStringList parameters;
    QString title;
    const char* childClass = nullptr;
    QString detail;
    std::shared_ptr<TextRowBlock> rows;

    static TreeFamilyChild OfRows(TextRowBlock block) {
        TreeFamilyChild child;
        child.rows = std::make_shared<TextRowBlock>(std::move(block));
        return child;
    }
};

// One statement of a listing: its text (with {schema}, {name} and {owner} where the folder's
// values go), the number of columns it selects and what a row of it makes.
struct TreeFamilyStatement {
    const char* text;
    int columns;
    TreeFamilyChild (*child)(const QStringList& row, const TreeFamilyIdentity& folder);
};

// A listing in two steps: the first row of the key statement gives the statement that lists
// the children; an empty text means there is nothing to list.
struct TreeFamilyFollowUp {
    TreeFamilyStatement key;
    QString (*statement)(const QStringList& keyRow);
    TreeFamilyStatement children;
};

// Everything that tells one node class of a database tree from the others. A system keeps one
// row per class; the family base reads it for construction, creation, counting, listing, the
// context menu and the tool states.
struct TreeFamilyRow {
    const char* className;
    int elementType;
    long bitMask;
    int iconId;
    int imageIndex;
    // The label's string id; 0 when the label is the node's own title.
    int titleString;
    TreeFamilyLayout layout;
    TreeChildCount count;
    // The count statement for TreeChildCount::Counted.
    const char* countStatement;
    // The listing, or null: a listing of one statement, or one of two steps.
    const TreeFamilyStatement* listing;
    const TreeFamilyFollowUp* followUp;
    // The class of the children a listing makes.
    const char* childClass;
    // The fixed folders of a node that has them, by class, in their order.
    std::span<const char* const> folders;
    // Browse data is offered and enabled.
    bool browse;
};

// The shapes most rows take.
namespace TreeFamilyRows {

// The row of a folder that counts its children and lists them with one statement.
constexpr TreeFamilyRow ListingFolder(const char* className, int type, int iconId, int imageIndex, int title,
                                      TreeFamilyLayout layout, const char* count,
                                      const TreeFamilyStatement* listing, const char* childClass) {
    return {className, type,    0,       iconId,     imageIndex, title, layout, TreeChildCount::Counted,
            count,     listing, nullptr, childClass, {},         false};
}

// An object without children.
constexpr TreeFamilyRow Leaf(const char* className, int type, int iconId, int imageIndex,
                             TreeFamilyLayout layout, bool browse = false, long bitMask = 0) {
    return {className, type,    bitMask, iconId,  imageIndex, 0,     layout, TreeChildCount::Never,
            nullptr,   nullptr, nullptr, nullptr, {},         browse};
}

// An object with fixed folders: it always shows an expand button.
constexpr TreeFamilyRow WithFolders(const char* className, int type, int iconId, int imageIndex,
                                    TreeFamilyLayout layout, std::span<const char* const> folders,
                                    bool browse) {
    return {className, type,    0,       iconId,  imageIndex, 0,     layout, TreeChildCount::Always,
            nullptr,   nullptr, nullptr, nullptr, folders,    browse};
}

// A connection node with its fixed folders: it may be disconnected with others selected.
constexpr TreeFamilyRow ConnectionNode(const char* className, int type, int iconId, int imageIndex,
                                       std::span<const char* const> folders) {
    return {className,
            type,
            512,
            iconId,
            imageIndex,
            0,
            TreeFamilyLayout{-1, -1, -1},
            TreeChildCount::Never,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            folders,
            false};
}

} // namespace TreeFamilyRows
