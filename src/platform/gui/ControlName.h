#pragma once

#include <QString>

class QObject;
class QWidget;

// A dialog's controls are named by their control ids, so that code and tests find them by id.
namespace ControlName {

// "Control" and the id.
QString Of(int id);
// The id a control was named with; -1 for any other object.
int IdOf(const QObject* control);
// The control with the id among the dialog's descendants, or null.
QWidget* Find(const QWidget* dialog, int id);

} // namespace ControlName
