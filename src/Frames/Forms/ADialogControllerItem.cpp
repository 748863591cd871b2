#include "Frames/Forms/ADialogControllerItem.h"

void ADialogControllerItem::SetRangeAndDelta(int lower, int upper, int delta) {
    m_rangeLower = lower;
    m_rangeUpper = upper;
    m_rangeDelta = delta;
}

void ADialogControllerItem::ClearDatas() {
    const int keptImage = image;
    *this = ADialogControllerItem();
    image = keptImage;
}
