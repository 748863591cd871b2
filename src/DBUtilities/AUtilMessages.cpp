#include "DBUtilities/AUtil.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

void AUtil::PrintErrorMessageById(int stringId) const {
    MessageBox::error(Strings::load(stringId));
}

void AUtil::PrintErrorMessage(const QString& text) const {
    MessageBox::error(text);
}

void AUtil::PrintInformationMessage(const QString& text) const {
    MessageBox::information(text);
}

int AUtil::PrintQuestionMessage(const QString& text, int withCancel) const {
    return MessageBox::question(text, withCancel != 0);
}
