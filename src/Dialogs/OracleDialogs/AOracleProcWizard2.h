#pragma once

#include "Wizard/WizardPage.h"

struct ExecutionWizardState;
class QCheckBox;
class QRadioButton;

// The execution wizard's editor page: the block opens in a new SQL editor and waits there for the
// user to run it; running it at once is shown but not offered. "activate WatchDog" switches the
// application's watch dog as it is clicked.
class AOracleProcWizard2 : public WizardPage {
    Q_OBJECT

public:
    static constexpr int DialogId = 322;
    static constexpr int OpenEditorId = 1090;
    static constexpr int ExecuteNowId = 1091;
    static constexpr int WatchDogId = 1008;

    // The watch dog starts as the preference option says.
    explicit AOracleProcWizard2(ExecutionWizardState& state, QWidget* parent = nullptr);

    void OnInitDialog() override;

private:
    ExecutionWizardState& m_state;
    QRadioButton* m_openEditor;
    QRadioButton* m_executeNow;
    QCheckBox* m_watchDog;
};
