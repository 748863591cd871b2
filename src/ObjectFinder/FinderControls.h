#pragma once

#include "platform/gui/ControlName.h"

#include <QString>

class QComboBox;
class QGridLayout;
class QWidget;

// The pieces the finder's pages build their filters from.
namespace FinderControls {

// A header text padded with blanks to the length that sets its column's width.
QString Headline(const QString& word, int length);
// The control named by its id.
template <class Control> Control* Named(Control* control, int id) {
    control->setObjectName(ControlName::Of(id));
    return control;
}
// The control with the label of the string before it, in the grid's pair of cells.
void AddLabelled(QGridLayout& grid, int row, int column, int labelString, QWidget* control);
// The strings first, first + 1, ... as the box's entries.
void FillChoices(QComboBox& box, int firstString, int count);

} // namespace FinderControls
