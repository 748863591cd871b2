#include "ObjectFinder/FinderControls.h"

#include "platform/Strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace FinderControls {

QString Headline(const QString& word, int length) {
    return word.leftJustified(length, u' ');
}

void AddLabelled(QGridLayout& grid, int row, int column, int labelString, QWidget* control) {
    auto* label = new QLabel(Strings::load(labelString), control->parentWidget());
    label->setBuddy(control);
    grid.addWidget(label, row, column);
    grid.addWidget(control, row, column + 1);
}

void FillChoices(QComboBox& box, int firstString, int count) {
    for (int i = 0; i < count; ++i) {
        box.addItem(Strings::load(firstString + i));
    }
}

} // namespace FinderControls
