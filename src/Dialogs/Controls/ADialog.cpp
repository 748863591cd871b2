#include "Dialogs/Controls/ADialog.h"

#include "platform/gui/ContextHelp.h"

#include <QKeyEvent>
#include <QWhatsThis>

namespace {

// The property the application's dialog help reads for F1.
const char* const HelpTopic = "helpTopic";

} // namespace

ADialog::ADialog(int dialogId, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::number(dialogId));
    SetGeneralHelpID(ContextHelp::Contents);
}

void ADialog::SetGeneralHelpID(int id) {
    setProperty(HelpTopic, id);
}

int ADialog::GetGeneralHelpID() const {
    return property(HelpTopic).toInt();
}

void ADialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F1) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        QWhatsThis::enterWhatsThisMode();
    else
        ContextHelp::ShowTopic(GetGeneralHelpID());
    event->accept();
}

bool ADialog::event(QEvent* event) {
    const auto plainId = [](const QObject* control) {
        bool isId = false;
        const int id = control->objectName().toInt(&isId);
        return isId ? id : -1;
    };
    if (event->type() == QEvent::QueryWhatsThis || event->type() == QEvent::WhatsThis) {
        // A control's request comes up to the dialog when the control has no text of its own.
        return ContextHelp::AnswerWhatsThis(this, event, GetHelpIDs(), plainId);
    }
    return QDialog::event(event);
}
