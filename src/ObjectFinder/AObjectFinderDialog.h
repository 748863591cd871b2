#pragma once

#include "Kernel/ConnectionHandle.h"
#include "ObjectFinder/FinderSearch.h"
#include "ObjectFinder/ObjectFinderTabs.h"

#include <QStringList>
#include <QWidget>

class AObjectFinderListCtrlEx;
class AObjectFinderTabCtrl;
class AObjectFinderTabView;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The search page of one finder tab: the name pattern, the page's own filters, the search
// button and the auto-refresh box above the result list, the two status fields below it. A
// search runs off the user-interface thread; Escape breaks it.
class AObjectFinderDialog : public QWidget {
    Q_OBJECT
public:
    // The control ids that differ by system: the search button and the result list.
    struct Ids {
        int search;
        int list;
    };

    AObjectFinderDialog(AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs, const ObjectFinderTab& tab,
                        Ids ids);
    ~AObjectFinderDialog() override;

    // Builds the controls; the pages add theirs after the base's.
    virtual void OnInitDialog();
    // The columns from the headline list.
    virtual void SetHeadlineItems();
    // Runs the search for the tab whose upper-cased title is the type.
    virtual void UpdateListCtrlData(const QString& type);
    // Enables or disables the filters for the current tab.
    virtual void HandelCtrlState();
    // The exchange with the shared filters when the page is shown or hidden.
    virtual void OnShowPage();
    virtual void OnHidePage();

    // The connection of the node the window was opened on; null once it is gone.
    AConnection* GetConnection() const { return m_connection.get(); }
    void SetStatusText(const QString& text);
    AObjectFinderTabCtrl* GetTabParent() const { return &m_tabs; }
    AObjectFinderTabView* GetViewParent() const { return &m_view; }
    AObjectFinderListCtrlEx* GetList() const { return m_list; }
    const ObjectFinderTab& GetTab() const { return m_tab; }
    QString GetStatusText() const;
    bool Searching() const { return m_search.Running(); }

    // The search button's work: the current tab's title, upper-cased, to UpdateListCtrlData.
    void Search();
    void CancelSearch() { m_search.Cancel(); }

protected:
    // Escape breaks the running search.
    void keyPressEvent(QKeyEvent* event) override;
    // Starts the statement on the lane; the count is written when its last row is in.
    void StartSearch(const FinderStatement& statement, int columns);
    // What the count text adds after a search that found the rows.
    virtual QString StatusSuffix(int rows) const;

    QGridLayout* Filters() const { return m_filters; }
    QLineEdit* Pattern() const { return m_pattern; }
    QCheckBox* AutoRefresh() const { return m_autoRefresh; }
    QPushButton* SearchButton() const { return m_searchButton; }
    QStringList& Headlines() { return m_headlines; }
    int DbType() const;

private:
    void SearchEnded(int rows, bool failed, const QString& error);

    AObjectFinderTabView& m_view;
    AObjectFinderTabCtrl& m_tabs;
    ObjectFinderTab m_tab;
    Ids m_ids;
    ConnectionHandle m_connection;
    QStringList m_headlines;
    QGridLayout* m_filters = nullptr;
    QLineEdit* m_pattern = nullptr;
    QPushButton* m_searchButton = nullptr;
    QCheckBox* m_autoRefresh = nullptr;
    AObjectFinderListCtrlEx* m_list = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_secondStatus = nullptr;
    FinderSearch m_search;
};
