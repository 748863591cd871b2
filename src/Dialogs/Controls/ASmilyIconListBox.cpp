/*
 * Fills the box and a parallel list of texts together, so that one index serves both; FillBox
 * appends, so refilling the box needs DeleteAllContent first.
 */
#include "Dialogs/Controls/ASmilyIconListBox.h"

#include "platform/Strings.h"
#include "platform/gui/SmileyImages.h"

namespace {

// The caption of the first picture; the others follow in picture order.
constexpr int FirstCaption = 1098;

} // namespace

ASmilyIconListBox::ASmilyIconListBox(QWidget* parent) : AOracleIconListBox(parent) {}

void ASmilyIconListBox::FillBox() {
    for (int picture = 0; picture < PictureCount; ++picture) {
        // Picture 0 takes caption 1098 and picture 18 takes 1116.
        PutIntoList(picture, Strings::load(FirstCaption + picture));
    }
}

void ASmilyIconListBox::PutIntoList(int imageIndex, const QString& text) {
    m_texts.append(text);
    addItem(SmileyImages::table.icon(imageIndex), text);
}

void ASmilyIconListBox::DeleteAllContent() {
    clear();
    m_texts.clear();
}
