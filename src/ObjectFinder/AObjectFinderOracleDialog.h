#pragma once

#include "ObjectFinder/AObjectFinderDialog.h"

class AOracleIconListBox;
class QComboBox;

// The Oracle search page: ALL_OBJECTS by the tab's kind, the name pattern, the schema, the status
// and the date of the last change.
class AObjectFinderOracleDialog : public AObjectFinderDialog {
    Q_OBJECT
public:
    AObjectFinderOracleDialog(AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs,
                              const ObjectFinderTab& tab);

    void OnInitDialog() override;
    void SetHeadlineItems() override;
    void UpdateListCtrlData(const QString& type) override;
    void OnShowPage() override;
    void OnHidePage() override;

protected:
    QString StatusSuffix(int rows) const override;

private:
    AOracleIconListBox* m_schemas = nullptr;
    QComboBox* m_statuses = nullptr;
    QComboBox* m_dates = nullptr;
    QString m_lastSchema;
    QString m_searchedPattern;
};
