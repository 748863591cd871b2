#pragma once

#include "Dialogs/Controls/PropertyPage.h"

class QListWidget;

// A page of the connection folder: a list of large icons, one per stored login of its system.
// Becoming the active page makes its index the folder's page and its selected row the folder's
// entry; the entry follows the selection.
class AFolderPropertyPage : public PropertyPage {
    Q_OBJECT

public:
    static constexpr int ListId = 1087;

    AFolderPropertyPage(int dialogId, int pageIndex, QWidget* parent = nullptr);

    int GetPageIndex() const { return m_pageIndex; }
    QListWidget* GetList() const { return m_list; }
    // The selected item's row, -1 when none is selected.
    int GetSelectedRow() const;

    // Run when the sheet makes this page the active one.
    void OnSetActive();
    // Run when the sheet is cancelled or closed: no page and no entry.
    void OnCancel();

private:
    int m_pageIndex;
    QListWidget* m_list;
};
