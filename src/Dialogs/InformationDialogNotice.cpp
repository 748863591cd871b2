/*
 * Shows the notice in a modal dialog, so Show returns after it is closed; a hidden notice returns
 * at once.
 */
#include "Dialogs/InformationDialogNotice.h"

#include "Dialogs/AInformationDlg.h"
#include "platform/MainFrameAccess.h"

void InformationDialogNotice::Show(const QString& text, int noticeId) {
    if (AInformationDlg::CheckResourceId(noticeId) == 0)
        return;
    AInformationDlg dialog(MainFrameAccess::Find<QWidget>());
    dialog.SetText(text, noticeId);
    dialog.exec();
}
