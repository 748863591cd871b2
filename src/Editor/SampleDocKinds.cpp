#include "Editor/SampleDocKinds.h"

#include "Tree/ATreeElement.h"
#include "Tree/ATreeFile.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <algorithm>
#include <iterator>

namespace SampleDocKinds {

namespace {

struct NewTextRow {
    int types[3];
    NewText text;
};

constexpr NewTextRow newTexts[] = {
    {{118, 119}, {Source::NodeText, StringId::ProcedureSourceMissing}},
    {{105, 106}, {Source::NodeText, StringId::FunctionSourceMissing}},
    {{115, 116}, {Source::NodeText, StringId::PackageBodySourceMissing}},
    {{114, 117}, {Source::NodeText, StringId::PackageSourceMissing}},
    {{132, 134}, {Source::NodeText, StringId::TypeSourceMissing}},
    {{166, 133}, {Source::NodeText, StringId::TypeBodySourceMissing}},
    {{131, 145, 154}, {Source::TriggerTemplate, 0}},
    {{130}, {Source::TriggerText, 0}},
    {{3}, {Source::FileLink, 0}},
    // The tables and views a browse window opens on.
    {{128, 135}, {Source::BrowseStatement, 0}},
    {{303}, {Source::BrowseStatement, 0}},
    {{502, 509}, {Source::BrowseStatement, 0}},
    {{402, 407}, {Source::BrowseStatement, 0}},
    {{609, 612}, {Source::BrowseStatement, 0}},
    {{704, 706}, {Source::BrowseStatement, 0}},
};

// The arguments a title's pattern takes, in order.
enum class Arguments {
    OwnerUnitDatabaseUser,
    OwnerTitleDatabaseUser,
    DatabaseUser,
    DatabaseUserOwnerObject,
    DatabaseUserObject,
    Path,
};

struct TitleRow {
    int types[2];
    int pattern; // a string id; 0 for the path alone
    Arguments arguments;
};

constexpr TitleRow titles[] = {
    {{118, 119}, StringId::ProcedureTitle, Arguments::OwnerUnitDatabaseUser},
    {{105, 106}, StringId::FunctionTitle, Arguments::OwnerUnitDatabaseUser},
    {{115, 116}, StringId::PackageBodyTitle, Arguments::OwnerUnitDatabaseUser},
    {{114, 117}, StringId::PackageTitle, Arguments::OwnerUnitDatabaseUser},
    {{132, 134}, StringId::TypeTitle, Arguments::OwnerUnitDatabaseUser},
    {{166, 133}, StringId::TypeBodyTitle, Arguments::OwnerUnitDatabaseUser},
    {{3}, 0, Arguments::Path},
    {{120}, StringId::OracleDatabaseTitle, Arguments::DatabaseUser},
    {{128}, StringId::OracleBrowseTableTitle, Arguments::DatabaseUserOwnerObject},
    {{135}, StringId::OracleBrowseViewTitle, Arguments::DatabaseUserOwnerObject},
    {{303}, StringId::MySqlBrowseTableTitle, Arguments::DatabaseUserOwnerObject},
    {{502, 509}, StringId::InterbaseBrowseTableTitle, Arguments::DatabaseUserObject},
    {{402, 407}, StringId::VelocisBrowseTableTitle, Arguments::DatabaseUserObject},
    {{123}, StringId::SequenceTitle, Arguments::OwnerTitleDatabaseUser},
    {{126}, StringId::SynonymTitle, Arguments::OwnerTitleDatabaseUser},
};

template <std::size_t N> bool holds(const int (&types)[N], int type) {
    return type != 0 && std::find(std::begin(types), std::end(types), type) != std::end(types);
}

QString text(const QString* value) {
    return value != nullptr ? *value : QString();
}

} // namespace

NewText NewTextOf(int elementType) {
    for (const NewTextRow& row : newTexts) {
        if (holds(row.types, elementType)) {
            return row.text;
        }
    }
    return {Source::Empty, 0};
}

QString TriggerTemplate() {
    const QString lineBreak = QStringLiteral("\n\x0e");
    return QStringLiteral("BEGIN") + lineBreak + QStringLiteral("   -- Place your triggercode here") +
           lineBreak + QStringLiteral("   NULL;") + lineBreak + QStringLiteral("END;") + lineBreak;
}

QString TitleOf(ATreeElement& node, const QString& unitName, const QString& given) {
    const int type = node.GetType();
    const auto* row = std::find_if(std::begin(titles), std::end(titles),
                                   [type](const TitleRow& r) { return holds(r.types, type); });
    if (row == std::end(titles)) {
        return given;
    }
    if (row->arguments == Arguments::Path) {
        const auto* file = dynamic_cast<const ATreeFile*>(&node);
        return file != nullptr ? file->GetPath() : given;
    }
    const QString owner = text(node.GetSchema());
    const QString database = text(node.GetDatabase());
    const QString user = text(node.GetUser());
    const QString object = text(node.GetObjectA());
    const QString title = text(node.GetTitle());
    QStringList values;
    switch (row->arguments) {
    case Arguments::OwnerUnitDatabaseUser:
        values = {owner, unitName.isEmpty() ? title : unitName, database, user};
        break;
    case Arguments::OwnerTitleDatabaseUser:
        values = {owner, title, database, user};
        break;
    case Arguments::DatabaseUser:
        values = {database, user};
        break;
    case Arguments::DatabaseUserOwnerObject:
        values = {database, user, owner, object};
        break;
    case Arguments::DatabaseUserObject:
        values = {database, user, object};
        break;
    case Arguments::Path:
        break;
    }
    return Strings::fill(Strings::load(row->pattern), values);
}

} // namespace SampleDocKinds
