#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"

#include "DBUtilities/ExecutionWizardState.h"
#include "DBUtilities/OracleArgumentQueries.h"
#include "Dialogs/OracleDialogs/OracleWindowRead.h"
#include "Dialogs/OracleDialogs/WizardReadNote.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/gui/ControlName.h"

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Where an entry keeps its member's name and overload.
constexpr int NameRole = Qt::UserRole;
constexpr int OverloadRole = Qt::UserRole + 1;

} // namespace

AOracleProcWizard4::AOracleProcWizard4(ExecutionWizardState& state, AConnection* connection,
                                       const QString& owner, const QString& package, QWidget* parent)
    : WizardPage(parent), m_state(state), m_connection(connection), m_owner(owner), m_package(package),
      m_list(new QListWidget), m_note(new WizardReadNote(this)) {
    if (HandOverState* handOver = HandOverState::Application(); handOver != nullptr) {
        handOver->SetIntoBox(QString());
    }
    m_list->setObjectName(ControlName::Of(MemberListId));
    m_list->setSortingEnabled(true);
    auto* group = new QGroupBox;
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_list);
    groupLayout->addWidget(m_note);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &AOracleProcWizard4::OnSelchangeFunctionlist);
}

void AOracleProcWizard4::OnInitDialog() {
    if (HandOverState* handOver = HandOverState::Application(); handOver != nullptr) {
        handOver->SetElementOfView(nullptr, 0);
    }
    m_list->clear();
    m_state.memberName.clear();
    m_state.memberOverload.clear();
    // The members come from the connection's worker; the list stays grey until they are in.
    m_list->setEnabled(false);
    SetWaits(true);
    const QString what = m_owner + QLatin1Char('.') + m_package;
    m_note->Start(what);
    OracleWindowRead::Rows(m_connection, this, this, what, OracleArgumentQueries::Members(m_owner, m_package),
                           2, [this](const QueryRows& rows) { ShowMembers(rows); });
}

void AOracleProcWizard4::ShowMembers(const QueryRows& rows) {
    SetWaits(false);
    m_note->End(rows.executed ? QString() : rows.error);
    if (!rows.executed && !rows.error.isEmpty()) {
        MessageBox::showMessage(rows.error);
    }
    // The entries go in unsorted and are sorted once.
    m_list->setSortingEnabled(false);
    for (const QStringList& row : rows.rows) {
        const QString label =
            row[1].isEmpty() ? row[0] : row[0] + QStringLiteral(" (") + row[1] + QLatin1Char(')');
        auto* item = new QListWidgetItem(label);
        item->setData(NameRole, row[0]);
        item->setData(OverloadRole, row[1]);
        m_list->addItem(item);
    }
    m_list->setSortingEnabled(true);
    m_list->setEnabled(m_list->count() > 0);
    if (m_list->count() > 0) {
        // Selecting the first entry is a selection change: it chooses the member.
        m_list->setCurrentRow(0);
    }
}

bool AOracleProcWizard4::IsComplete() const {
    return !m_state.memberName.isEmpty();
}

const QString& AOracleProcWizard4::GetMethodName() const {
    return m_state.memberName;
}

void AOracleProcWizard4::OnSelchangeFunctionlist() {
    const QListWidgetItem* item = m_list->currentItem();
    if (item == nullptr || !item->isSelected()) {
        return;
    }
    m_state.memberName = item->data(NameRole).toString();
    m_state.memberOverload = item->data(OverloadRole).toString();
}
