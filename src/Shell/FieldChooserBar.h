#pragma once

#include <QDockWidget>

class QMainWindow;

// The "Field Chooser": a bar with one list that floats, never docks and stays hidden until shown.
class FieldChooserBar : public QDockWidget {
    Q_OBJECT
public:
    explicit FieldChooserBar(QMainWindow* frame);
};
