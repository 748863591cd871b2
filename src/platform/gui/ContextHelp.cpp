#include "platform/gui/ContextHelp.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace {

ContextHelp::Handler& CurrentHandler() {
    static ContextHelp::Handler handler;
    return handler;
}

void OpenPage(int topic) {
    const QString page = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("korvane/help/%1.html").arg(topic));
    if (page.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        MessageBox::showMessage(
            QCoreApplication::translate("ContextHelp", "No help page is installed for topic %1.").arg(topic));
    }
}

} // namespace

namespace ContextHelp {

void ShowTopic(int topic) {
    if (const Handler& handler = CurrentHandler(); handler) {
        handler(topic);
    } else {
        OpenPage(topic);
    }
}

void SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

} // namespace ContextHelp
