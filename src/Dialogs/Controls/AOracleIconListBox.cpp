#include "Dialogs/Controls/AOracleIconListBox.h"

#include "platform/StringIds.h"
#include "platform/Strings.h"

AOracleIconListBox::AOracleIconListBox(QWidget* parent) : AIconListBox(parent) {}

int AOracleIconListBox::InsertTheItem(int imageIndex, const QString& text) {
    addItem(IconFor(imageIndex), text);
    return count() - 1;
}

QString AOracleIconListBox::GetTheActualString() const {
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

QString AOracleIconListBox::GetNoneElement() {
    return Strings::load(StringId::NoneElement);
}
