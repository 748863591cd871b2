#include "platform/gui/ContextHelp.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QWhatsThis>

namespace {

ContextHelp::Handler& CurrentHandler() {
    static ContextHelp::Handler handler;
    return handler;
}

void OpenPage(int topic) {
    const QString name = topic == ContextHelp::Contents ? QStringLiteral("index") : QString::number(topic);
    const QString page = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("korvane/help/%1.html").arg(name));
    if (page.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        MessageBox::showMessage(
            topic == ContextHelp::Contents
                ? QCoreApplication::translate("ContextHelp", "No help is installed.")
                : QCoreApplication::translate("ContextHelp", "No help page is installed for topic %1.")
                      .arg(topic));
    }
}

class DialogHelp : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || widget == nullptr) {
            return false;
        }
        QWidget* window = widget->window();
        if (qobject_cast<QDialog*>(window) == nullptr || qobject_cast<QMessageBox*>(window) != nullptr) {
            return false;
        }
        ContextHelp::ShowTopic(window->property("helpTopic").toInt());
        return true;
    }
};

} // namespace

namespace ContextHelp {

void ShowTopic(int topic) {
    if (const Handler& handler = CurrentHandler(); handler) {
        handler(topic);
    } else {
        OpenPage(topic);
    }
}

bool AnswerWhatsThis(QWidget* window, QEvent* event, const ControlTopics& topics, const ControlIdOf& idOf) {
    if (event->type() != QEvent::QueryWhatsThis && event->type() != QEvent::WhatsThis) {
        return false;
    }
    int found = -1;
    const QPoint point = window->mapFromGlobal(static_cast<QHelpEvent*>(event)->globalPos());
    for (const QWidget* widget = window->childAt(point); found < 0 && widget != nullptr && widget != window;
         widget = widget->parentWidget()) {
        const int id = idOf(widget);
        for (const auto& [control, topic] : topics) {
            if (id >= 0 && control == id) {
                found = topic;
                break;
            }
        }
    }
    if (found < 0) {
        event->ignore();
        return false;
    }
    if (event->type() == QEvent::WhatsThis) {
        QWhatsThis::leaveWhatsThisMode();
        ShowTopic(found);
    }
    event->accept();
    return true;
}

void SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

void InstallDialogHelp() {
    // One filter per application object; tests make several in turn.
    static QPointer<DialogHelp> help;
    if (help.isNull() && qApp != nullptr) {
        help = new DialogHelp(qApp);
        qApp->installEventFilter(help);
    }
}

} // namespace ContextHelp
