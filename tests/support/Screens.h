#pragma once

#include <QString>

class QWidget;

// Grabs a window to build/screens/<name>.png so that a person can look at it. Returns the path.
QString grabToPng(QWidget* widget, const QString& name);
