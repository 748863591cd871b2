#pragma once

#include "Dialogs/Controls/CLBTabDemoPropSheet.h"

class AFolderPropertyPage;

// The connection folder's sheet: six pages, one per database system, each listing the system's
// stored logins. A double click anywhere in the sheet takes the active page's selection and
// closes it with OK; Cancel or closing leaves no choice.
class CFolderPropSheet : public CLBTabDemoPropSheet {
    Q_OBJECT

public:
    CFolderPropSheet(int captionId, QWidget* parent = nullptr, int firstPage = 0);
    CFolderPropSheet(const QString& caption, QWidget* parent = nullptr, int firstPage = 0);

    void SetStartPage(int page);
    int GetStartPage() const { return m_startPage; }
    AFolderPropertyPage* GetFolderPage(int index) const;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void TakeChoice();

    int m_startPage = 0;
};
