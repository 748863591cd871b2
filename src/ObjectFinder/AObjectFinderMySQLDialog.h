#pragma once

#include "ObjectFinder/AObjectFinderDialog.h"

// The MySQL page searches nothing: its list says where the tree shows a database's objects.
class AObjectFinderMySQLDialog : public AObjectFinderDialog {
public:
    AObjectFinderMySQLDialog(AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs,
                             const ObjectFinderTab& tab);

    void OnInitDialog() override;
};
