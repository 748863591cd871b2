#pragma once

#include "ObjectFinder/AObjectFinderDialog.h"

// The Velocis page searches nothing: its list stays empty.
class AObjectFinderVelocisDialog : public AObjectFinderDialog {
public:
    AObjectFinderVelocisDialog(AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs,
                               const ObjectFinderTab& tab);

    void OnInitDialog() override;
};
