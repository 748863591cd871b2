#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"

#include "DBUtilities/ExecutionWizardState.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/HandOverState.h"
#include "platform/AppContext.h"
#include "platform/gui/ControlName.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

AOracleProcWizard2::AOracleProcWizard2(ExecutionWizardState& state, QWidget* parent)
    : WizardPage(parent), m_state(state), m_openEditor(new QRadioButton(tr("Yes, open in SQL Editor"))),
      m_executeNow(new QRadioButton(tr("No, execute now"))),
      m_watchDog(new QCheckBox(tr("activate WatchDog"))) {
    APreferences* preferences = AppContext::GetPreferences();
    m_state.watchDog =
        preferences != nullptr && preferences->GetDialogOptions()[Option::WatchDog] == QLatin1StringView("1")
            ? 1
            : 0;
    m_openEditor->setObjectName(ControlName::Of(OpenEditorId));
    m_executeNow->setObjectName(ControlName::Of(ExecuteNowId));
    m_watchDog->setObjectName(ControlName::Of(WatchDogId));
    auto* editor = new QGroupBox(tr("Do you want to edit the code before running ?"));
    auto* editorLayout = new QVBoxLayout(editor);
    editorLayout->addWidget(m_openEditor);
    editorLayout->addWidget(m_executeNow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editor);
    layout->addWidget(m_watchDog);
    layout->addStretch(1);

    // The block is never run from here: the choice shows, disabled.
    m_executeNow->setEnabled(false);
    connect(m_watchDog, &QCheckBox::clicked, this, [this] {
        m_state.watchDog = m_state.watchDog != 0 ? 0 : 1;
        if (HandOverState* handOver = HandOverState::Application(); handOver != nullptr) {
            handOver->SetWatchDog(m_state.watchDog);
        }
    });
}

void AOracleProcWizard2::OnInitDialog() {
    if (HandOverState* handOver = HandOverState::Application(); handOver != nullptr) {
        handOver->SetElementOfView(nullptr, 0);
    }
    m_openEditor->setChecked(true);
    m_watchDog->setChecked(m_state.watchDog != 0);
}
