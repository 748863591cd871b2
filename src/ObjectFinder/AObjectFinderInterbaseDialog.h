#pragma once

#include "ObjectFinder/AObjectFinderDialog.h"

class QComboBox;

// The InterBase search page: the system tables by the tab's kind, the name pattern, the owner
// (for the kinds that have one) and whether user or system objects are listed.
class AObjectFinderInterbaseDialog : public AObjectFinderDialog {
    Q_OBJECT
public:
    AObjectFinderInterbaseDialog(AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs,
                                 const ObjectFinderTab& tab);

    void OnInitDialog() override;
    void UpdateListCtrlData(const QString& type) override;
    // The owner box is off, at "<none>", on the tabs of kinds without an owner.
    void HandelCtrlState() override;
    void OnShowPage() override;
    void OnHidePage() override;

private:
    QComboBox* m_owners = nullptr;
    QComboBox* m_systems = nullptr;
};
