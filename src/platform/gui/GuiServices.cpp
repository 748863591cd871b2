#include "platform/gui/GuiServices.h"

#include "platform/MessageBox.h"
#include "platform/WaitCursor.h"
#include "platform/gui/CaptionWidth.h"
#include "platform/gui/ContextHelp.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace {

QMessageBox::Icon qtIcon(MessageBox::Icon icon) {
    switch (icon) {
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    case MessageBox::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBox::Icon::Error:
        return QMessageBox::Critical;
    case MessageBox::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct Choice {
    QMessageBox::StandardButton button;
    int answer;
};

QList<Choice> choices(MessageBox::Buttons buttons) {
    switch (buttons) {
    case MessageBox::Buttons::Ok:
        return {{QMessageBox::Ok, MessageBox::IdOk}};
    case MessageBox::Buttons::OkCancel:
        return {{QMessageBox::Ok, MessageBox::IdOk}, {QMessageBox::Cancel, MessageBox::IdCancel}};
    case MessageBox::Buttons::YesNo:
        return {{QMessageBox::Yes, MessageBox::IdYes}, {QMessageBox::No, MessageBox::IdNo}};
    case MessageBox::Buttons::YesNoCancel:
        return {{QMessageBox::Yes, MessageBox::IdYes},
                {QMessageBox::No, MessageBox::IdNo},
                {QMessageBox::Cancel, MessageBox::IdCancel}};
    case MessageBox::Buttons::RetryCancel:
        return {{QMessageBox::Retry, MessageBox::IdRetry}, {QMessageBox::Cancel, MessageBox::IdCancel}};
    }
    return {};
}

int showBox(const MessageBox::Request& request) {
    QMessageBox box(qtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const QList<Choice> options = choices(request.buttons);
    for (const Choice& c : options)
        box.addButton(c.button);
    box.setEscapeButton(options.back().button);
    // A box sizes itself to its text; a short text would leave the caption cut.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid != nullptr) {
        grid->addItem(new QSpacerItem(CaptionWidth::Of(box, request.caption), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Choice& c : options)
        if (c.button == pressed)
            return c.answer;
    return MessageBox::safestAnswer(request.buttons);
}

} // namespace

namespace GuiServices {

void install() {
    MessageBox::setResponder(showBox);
    WaitCursor::setHandler([](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    ContextHelp::InstallDialogHelp();
}

} // namespace GuiServices
