#pragma once

#include "Wizard/WizardPage.h"

struct ExecutionWizardState;
class QRadioButton;

// The execution wizard's page of the OUT values (printed through DBMS_OUTPUT or ignored) and of
// the end of the call (COMMIT, ROLLBACK or neither).
class AOracleProcWizard1 : public WizardPage {
    Q_OBJECT

public:
    static constexpr int DialogId = 321;
    static constexpr int DirectOutputId = 1090;
    static constexpr int IgnoreOutputId = 1091;
    static constexpr int CommitId = 1092;
    static constexpr int RollbackId = 1217;
    static constexpr int NeitherId = 1216;

    explicit AOracleProcWizard1(ExecutionWizardState& state, QWidget* parent = nullptr);

    void OnInitDialog() override;

private:
    ExecutionWizardState& m_state;
    QRadioButton* m_directOutput;
    QRadioButton* m_ignoreOutput;
    QRadioButton* m_commit;
    QRadioButton* m_rollback;
    QRadioButton* m_neither;
};
