#pragma once

#include "Wizard/CWizardDlg.h"

// The page wizard for a member of a package: leaving the first page, the member choice, fills
// the argument page again for the member chosen.
class APackageWizardDlg : public CWizardDlg {
    Q_OBJECT

public:
    using CWizardDlg::CWizardDlg;

    void OnOK() override;
};
