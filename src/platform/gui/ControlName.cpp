#include "platform/gui/ControlName.h"

#include <QWidget>

namespace {

const QString Prefix = QStringLiteral("Control");

} // namespace

namespace ControlName {

QString Of(int id) {
    return Prefix + QString::number(id);
}

int IdOf(const QObject* control) {
    if (control == nullptr || !control->objectName().startsWith(Prefix)) {
        return -1;
    }
    bool isNumber = false;
    const int id = control->objectName().mid(Prefix.size()).toInt(&isNumber);
    return isNumber ? id : -1;
}

QWidget* Find(const QWidget* dialog, int id) {
    return dialog != nullptr ? dialog->findChild<QWidget*>(Of(id)) : nullptr;
}

} // namespace ControlName
