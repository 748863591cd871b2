#include "AInterbase/ATreeInterbaseConstraints.h"

#include "AInterbase/InterbaseListing.h"
#include "AInterbase/InterbaseNodeRows.h"
#include "AInterbase/InterbaseStatements.h"
#include "AInterbase/InterbaseStringIds.h"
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
    // The name is read before the folder has a connection of its own: through its parent's.
    const AConnection* own = GetConnection();
    if (own == nullptr && parent != nullptr) {
        SetConnection(parent->GetConnection(), nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    m_label = Strings::load(StringId::IbPrimaryKey);
    // Before the count, which then goes behind the full label.
    ReadFirstRow(InterbaseStatements::PrimaryKeyNames, 2, [this](const QStringList& row) {
        const QStringList names = InterbaseListings::PrimaryKeyNames(row);
        m_label = QStringLiteral("%1 - %2").arg(Strings::load(StringId::IbPrimaryKey),
                                                names.isEmpty() ? Strings::load(StringId::NoneElement)
                                                                : names.at(1));
        SetTitle(m_label);
        if (GetEntry() != nullptr) {
            GetEntry()->setText(0, m_label);
        }
    });
    return ATreeInterbaseElement::Create(tree, parent);
}

QString ATreeInterbasePrimaryKeyRoot::FolderLabel() const {
    return m_label;
}
