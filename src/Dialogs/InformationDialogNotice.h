#pragma once

#include "platform/InformationNotice.h"

// The notice as the program's information message shows it: the information dialog on the main
// window, only while the user has not hidden the notice.
class InformationDialogNotice : public InformationNotice {
public:
    void Show(const QString& text, int noticeId) override;
};
