#include "AInterbase/ATreeInterbaseConstraints.h"

#include "AInterbase/InterbaseListing.h"
#include "AInterbase/InterbaseNodeRows.h"
#include "AInterbase/InterbaseStatements.h"
#include "AInterbase/InterbaseStringIds.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "Kernel/SqlLiteral.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

KORVANE_INTERBASE_NODE(ATreeInterbaseConstraintsRoot, ConstraintsRoot)
KORVANE_INTERBASE_NODE(ATreeInterbaseCheckConstraintRoot, CheckConstraintRoot)
KORVANE_INTERBASE_NODE(ATreeInterbaseCheckConstraint, CheckConstraint)
KORVANE_INTERBASE_NODE(ATreeInterbasePrimaryKey, PrimaryKey)
KORVANE_INTERBASE_NODE(ATreeInterbaseReferencedBy, ReferencedBy)
KORVANE_INTERBASE_NODE(ATreeInterbaseUniqueConstraintRoot, UniqueConstraintRoot)
KORVANE_INTERBASE_NODE(ATreeInterbaseUniqueConstraint, UniqueConstraint)
KORVANE_INTERBASE_NODE(ATreeInterbaseForeignConstraintRoot, ForeignConstraintRoot)
KORVANE_INTERBASE_NODE(ATreeInterbaseForeignConstraint, ForeignConstraint)
KORVANE_INTERBASE_NODE(ATreeInterbaseReference, Reference)
KORVANE_INTERBASE_NODE(ATreeInterbasePrimaryKeyRoot, PrimaryKeyRoot)

bool ATreeInterbasePrimaryKeyRoot::Create(AWorkTree* tree, ATreeElement* parent) {
    // The label is read before the folder has a connection of its own: through its parent's.
    const AConnection* own = GetConnection();
    if (own == nullptr && parent != nullptr) {
        SetConnection(parent->GetConnection(), nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    m_label = QStringLiteral("%1 - %2").arg(Strings::load(StringId::IbPrimaryKey), GetPrimaryStringName(1));
    return ATreeInterbaseElement::Create(tree, parent);
}

QString ATreeInterbasePrimaryKeyRoot::FolderLabel() const {
    return m_label;
}

QString ATreeInterbasePrimaryKeyRoot::GetPrimaryStringName(int flag) {
    const QString none = Strings::load(StringId::NoneElement);
    AInterbaseConnection* connection = Attachment();
    if (connection == nullptr) {
        return none;
    }
    WaitForListings();
    QString statement = QString::fromLatin1(InterbaseStatements::PrimaryKeyNames);
    statement.replace(QLatin1String("'{name}'"), SqlLiteral::quoted(*GetObjectA()));
    const QueryRows key = RunQuery<AInterbaseCursor>(connection, statement, 2, ShowErrors);
    const QStringList names =
        InterbaseListings::PrimaryKeyNames(key.rows.isEmpty() ? QStringList() : key.rows.first());
    if (names.isEmpty()) {
        return none;
    }
    return flag == 1 ? names.at(1) : names.at(0);
}
