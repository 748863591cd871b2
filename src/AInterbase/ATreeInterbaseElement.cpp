#include "AInterbase/ATreeInterbaseElement.h"

#include "AInterbase/InterbaseCatalogSession.h"
#include "AInterbase/InterbaseListing.h"
#include "AInterbase/InterbaseNodeRows.h"
#include "AInterbase/InterbaseStatements.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Tree/TreeFamilyStatements.h"
#include "platform/MessageBox.h"
#include "platform/ToolStates.h"

namespace {

// Parameters past the last given value are not stored: a folder keeps its schema alone.
QStringList Given(QStringList parameters) {
    while (parameters.size() > 1 && parameters.last().isEmpty()) {
        parameters.removeLast();
    }
    return parameters;
}

} // namespace

ATreeInterbaseElement::ATreeInterbaseElement(const InterbaseNodeRow& row)
    : ATreeFamilyElement(row.family), m_interbaseRow(row) {
    InitializeClass(nullptr);
    ResetError();
}

ATreeInterbaseElement::ATreeInterbaseElement(const InterbaseNodeRow& row, const QStringList& parameters)
    : ATreeFamilyElement(row.family), m_interbaseRow(row) {
    const QStringList stored = Given(parameters);
    for (int index = 0; index < stored.size(); ++index) {
        SetStoredStringParameter(stored.at(index), index);
    }
    InitializeClass(nullptr);
    ResetError();
}

void ATreeInterbaseElement::InitializeClass(const QStringList* parameters) {
    ATreeFamilyElement::InitializeClass(parameters);
    if (m_interbaseRow.indexParameter >= 0) {
        m_detail = GetStoredParameters().value(m_interbaseRow.indexParameter);
    }
}

QString ATreeInterbaseElement::GetSystemFlag() const {
    return GetStoredParameters().value(InterbaseNodeRows::FlagParameter);
}

AInterbaseConnection* ATreeInterbaseElement::Attachment() const {
    AConnection* connection = GetConnection();
    return connection != nullptr && connection->GetDBType() == DbType::Interbase
               ? static_cast<AInterbaseConnection*>(connection)
               : nullptr;
}

std::unique_ptr<CatalogSession> ATreeInterbaseElement::OpenSession() {
    AInterbaseConnection* connection = Attachment();
    if (connection == nullptr) {
        return nullptr;
    }
    return std::make_unique<InterbaseCatalogSession>(*connection);
}

TreeFamilyIdentity ATreeInterbaseElement::FolderIdentity() {
    return Identity();
}

bool ATreeInterbaseElement::IsSystemObject() const {
    const QString flag = GetSystemFlag();
    if (!m_interbaseRow.anyFlagIsSystem) {
        return flag == QLatin1String("1");
    }
    // "NULL" and an empty flag read as no number: a user object.
    bool number = false;
    const int value = flag.trimmed().toInt(&number);
    return number && value != 0;
}

ATreeNodeKind ATreeInterbaseElement::Picture() const {
    const TreeFamilyRow& row = m_interbaseRow.family;
    if (m_interbaseRow.systemIconId != 0 && IsSystemObject()) {
        return {row.elementType, row.bitMask, m_interbaseRow.systemIconId, m_interbaseRow.systemImageIndex};
    }
    return ATreeFamilyElement::Picture();
}

QString ATreeInterbaseElement::CloneTitle() {
    const QString text = ATreeFamilyElement::CloneTitle();
    AInterbaseConnection* connection = Attachment();
    if (!m_interbaseRow.cloneWithConnection || connection == nullptr) {
        return text;
    }
    const QString suffix = QStringLiteral("%1 - %2").arg(*connection->GetConnect(), *connection->GetUser());
    return QStringLiteral("%1 - %2").arg(text, suffix.toUpper());
}

QString ATreeInterbaseElement::CountStatement(CatalogSession& session) {
    if (!m_interbaseRow.byIndex) {
        return ATreeFamilyElement::CountStatement(session);
    }
    const auto escape = [&session](const QString& value) { return session.literal(value); };
    TreeFamilyIdentity identity = Identity();
    if (m_detail.isEmpty() && m_interbaseRow.indexParameter < 0) {
        // The index behind the key is not known: the statement finds it by the constraint.
        return TreeFamilyStatements::Fill(InterbaseStatements::KeyColumnsCountByConstraint, identity, escape);
    }
    identity.name = m_detail;
    return TreeFamilyStatements::Fill(InterbaseRow().family.countStatement, identity, escape);
}

void ATreeInterbaseElement::ReadFirstRow(const char* statement, int columns,
                                         std::function<void(const QStringList& row)> take) {
    std::unique_ptr<CatalogSession> session = OpenSession();
    if (!session) {
        return;
    }
    const QString text = TreeFamilyStatements::Fill(
        statement, Identity(), [&session](const QString& value) { return session->literal(value); });
    if (text.isEmpty()) {
        return;
    }
    ReadOnWorker({text}, columns, [take = std::move(take)](const NodeRead::Answer& answer) {
        if (answer.outcome == NodeRead::Answer::Outcome::Ran) {
            take(answer.row);
        } else if (answer.outcome == NodeRead::Answer::Outcome::Failed) {
            MessageBox::error(answer.error);
        }
    });
}

int ATreeInterbaseElement::CountFailed(const QString& error) {
    if (!error.isEmpty()) {
        MessageBox::error(error);
    }
    return 0;
}

TreeListingLane::Work ATreeInterbaseElement::ListingWork(CatalogSession& session) {
    const InterbaseListing listing = m_interbaseRow.listing;
    TreeListingLane::Work rowWork = listing == nullptr ? ATreeFamilyElement::ListingWork(session) : nullptr;
    ATreeElement* owner = GetParentElement();
    InterbaseListingInput input{Identity(), m_detail, owner != nullptr ? owner->GetType() : 0,
                                m_interbaseRow.family.listing};
    return [listing, rowWork = std::move(rowWork), input = std::move(input)](
               CatalogSession& on, const TreeListingLane::Emit& handOver, QString& error) {
        auto& attachment = static_cast<InterbaseCatalogSession&>(on);
        // The open transaction ends first, so that the listing sees the catalog as it is now.
        if (!attachment.commit(error)) {
            return false;
        }
        if (listing == nullptr) {
            return rowWork(on, handOver, error);
        }
        InterbaseListingWorker worker(attachment, handOver, error);
        return listing(worker, input);
    };
}

void ATreeInterbaseElement::TakeDetail(const QString& detail) {
    // A kind that stores its index has it from its parameters already.
    if (m_interbaseRow.indexParameter >= 0) {
        return;
    }
    m_detail = detail;
    m_detailTaken = true;
}

void ATreeInterbaseElement::OnSetFocus() {
    ATreeFamilyElement::OnSetFocus();
    if (ToolStates* tools = Tools(); tools != nullptr) {
        tools->SetToolState(ToolFlag::ObjectFinder, GetConnection() != nullptr);
    }
}

int ATreeInterbaseElement::OnDropObject() {
    // Nothing of the database is dropped from this tree; folders keep the common answer.
    if (m_interbaseRow.family.titleString == 0) {
        return 0;
    }
    return ATreeFamilyElement::OnDropObject();
}
