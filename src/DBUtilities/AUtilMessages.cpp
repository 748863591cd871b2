#include "DBUtilities/AUtilMessages.h"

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

int AUtilMessages::PrintQuestionMessage(const QString& text, int withCancel) const {
    return MessageBox::question(text, withCancel != 0);
}
