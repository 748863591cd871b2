#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"

#include "DBUtilities/ExecutionWizardState.h"
#include "Tree/HandOverState.h"
#include "platform/gui/ControlName.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton* Radio(int id, const QString& text, QVBoxLayout* layout) {
    auto* radio = new QRadioButton(text);
    radio->setObjectName(ControlName::Of(id));
    layout->addWidget(radio);
    return radio;
}

} // namespace

AOracleProcWizard1::AOracleProcWizard1(ExecutionWizardState& state, QWidget* parent)
    : WizardPage(parent), m_state(state) {
    auto* output = new QGroupBox(tr("How do you want OUT parameters to be handled ?"));
    auto* outputLayout = new QVBoxLayout(output);
    m_directOutput =
        Radio(DirectOutputId, tr("Direct Values of OUT parameters to DBMS_OUTPUT"), outputLayout);
    m_ignoreOutput = Radio(IgnoreOutputId, tr("Ignore values of OUT parameters"), outputLayout);
    auto* transaction = new QGroupBox(tr("Do you want changes to be comitted ?"));
    auto* transactionLayout = new QVBoxLayout(transaction);
    m_commit = Radio(CommitId, tr("Issue a COMMIT after calling the procedure"), transactionLayout);
    m_rollback = Radio(RollbackId, tr("Issue a ROLLBACK after calling the procedure"), transactionLayout);
    m_neither =
        Radio(NeitherId, tr("Neither COMMIT nor ROLLBACK after calling the procedure"), transactionLayout);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output);
    layout->addWidget(transaction);
    layout->addStretch(1);

    connect(m_directOutput, &QRadioButton::clicked, this, [this] { m_state.output = 1; });
    connect(m_ignoreOutput, &QRadioButton::clicked, this, [this] { m_state.output = 0; });
    connect(m_commit, &QRadioButton::clicked, this, [this] {
        m_state.commit = 1;
        m_state.rollback = 0;
    });
    connect(m_rollback, &QRadioButton::clicked, this, [this] {
        m_state.rollback = 1;
        m_state.commit = 0;
    });
    connect(m_neither, &QRadioButton::clicked, this, [this] {
        m_state.commit = 0;
        m_state.rollback = 0;
    });
}

void AOracleProcWizard1::OnInitDialog() {
    if (HandOverState* handOver = HandOverState::Application(); handOver != nullptr) {
        handOver->SetElementOfView(nullptr, 0);
    }
    m_ignoreOutput->setChecked(true);
    m_neither->setChecked(true);
    m_state.output = 0;
    m_state.commit = 0;
    m_state.rollback = 0;
}
