#pragma once

#include "Dialogs/Controls/PropertyPage.h"

#include <QDialog>
#include <memory>
#include <vector>

class QDialogButtonBox;
class QTabWidget;

// A property sheet: one tab per page in the order they were added, OK and Cancel, no Apply.
// OK runs OnOK of each page that has been shown, in page order, and closes the sheet; Cancel closes
// it and leaves everything to the pages' callers untouched.
class CLBTabDemoPropSheet : public QDialog {
    Q_OBJECT

public:
    // firstPage is the index of the page that is shown when the sheet opens.
    explicit CLBTabDemoPropSheet(const QString& caption, QWidget* parent = nullptr, int firstPage = 0);
    // The caption is the text of the string table's id.
    explicit CLBTabDemoPropSheet(int captionId, QWidget* parent = nullptr, int firstPage = 0);

    // The sheet takes the page; its tab is labelled with the page's window title.
    template <class Page> Page* AddPage(std::unique_ptr<Page> page) {
        Page* added = page.get();
        AdoptPage(std::move(page));
        return added;
    }

    int GetPageCount() const { return int(m_pages.size()); }
    PropertyPage* GetPage(int index) const { return m_pages.at(std::size_t(index)); }
    QTabWidget* GetTabControl() const { return m_tabs; }
    QDialogButtonBox* GetButtons() const { return m_buttons; }

    // The first show fills the first page under the wait cursor.
    void setVisible(bool visible) override;

private:
    void AdoptPage(std::unique_ptr<PropertyPage> page);
    void OnOK();

    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
    std::vector<PropertyPage*> m_pages; // owned through the tab control
    int m_firstPage;
    bool m_initialised = false;
};
