#include "Wizard/APackageWizardDlg.h"

#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"

void APackageWizardDlg::OnOK() {
    if (GetCurrentIndex() == 0) {
        if (auto* arguments =
                dynamic_cast<AOracleProcWizard3*>(GetDialog(IndexOf(AOracleProcWizard3::DialogId)));
            arguments != nullptr) {
            arguments->InitializeArguments();
        }
    }
    CWizardDlg::OnOK();
}
