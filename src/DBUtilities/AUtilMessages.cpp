#include "DBUtilities/AUtilMessages.h"

#include "platform/InformationNotice.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

void AUtilMessages::PrintErrorMessageById(int stringId) const {
    MessageBox::error(Strings::load(stringId));
}

void AUtilMessages::PrintErrorMessage(const QString& text) const {
    MessageBox::error(text);
}

void AUtilMessages::PrintInformationMessage(const QString& text) const {
    MessageBox::information(text);
}

void AUtilMessages::PrintInformationMessage(const QString& text, int noticeId, int askToHide) const {
    InformationNotice* notice = InformationNotice::Installed();
    if (noticeId != 0 && askToHide != 0 && notice != nullptr)
        notice->Show(text, noticeId);
    else
        MessageBox::information(text);
}

void AUtilMessages::PrintInformationMessageById(int noticeId, int askToHide) const {
    PrintInformationMessage(Strings::load(noticeId), noticeId, askToHide);
}

int AUtilMessages::PrintQuestionMessage(const QString& text, int withCancel) const {
    return MessageBox::question(text, withCancel != 0);
}
