#include "Dialogs/Controls/ADialog.h"

#include "platform/gui/ContextHelp.h"

#include <QHelpEvent>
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

int ADialog::TopicAt(const QPoint& point) const {
    const std::vector<std::pair<int, int>> topics = GetHelpIDs();
    for (const QWidget* widget = childAt(point); widget != nullptr && widget != this;
         widget = widget->parentWidget()) {
        bool isId = false;
        const int id = widget->objectName().toInt(&isId);
        for (const auto& [control, topic] : topics) {
            if (isId && control == id)
                return topic;
        }
    }
    return -1;
}

bool ADialog::event(QEvent* event) {
    if (event->type() == QEvent::QueryWhatsThis || event->type() == QEvent::WhatsThis) {
        // A control's request comes up to the dialog when the control has no text of its own.
        const int topic = TopicAt(static_cast<QHelpEvent*>(event)->pos());
        if (topic < 0) {
            event->ignore();
            return false;
        }
        if (event->type() == QEvent::WhatsThis) {
            QWhatsThis::leaveWhatsThisMode();
            ContextHelp::ShowTopic(topic);
        }
        event->accept();
        return true;
    }
    return QDialog::event(event);
}
