#pragma once

#include <QFont>
#include <QWidget>
#include <vector>

class AObjectFinderDialog;
class QStackedWidget;
class QTabBar;

// The finder's tabs, one page each, and the filter state every page shares, so that a filter set
// on one tab holds on every tab. A page is hidden before the selection changes and the new one
// shown after it.
class AObjectFinderTabCtrl : public QWidget {
    Q_OBJECT
public:
    // The shared schema starts as the node's (or "<none>"), the pattern as "%".
    AObjectFinderTabCtrl(const QString& schema, int autoRefresh, QWidget* parent = nullptr);

    // False when the tab cannot be added.
    bool AddTab(const QString& title);
    // The next tab's page, in tab order.
    int AddDialog(AObjectFinderDialog* page);
    void ShowDialog(int tab);
    void HideDialog(int tab);
    // The current tab's title; empty when no tab is selected.
    QString GetCurTitle() const;
    // Keeps both fonts; the tabs take the second unless it is smaller than the first.
    void SetFonts(const QFont& first, const QFont& second);
    // Selects the first tab and shows its page as a user's choice would.
    void SelectFirst();
    QTabBar* TabBar() const { return m_bar; }
    AObjectFinderDialog* Page(int tab) const;
    int PageCount() const { return int(m_pages.size()); }
    // A new search breaks the one still running on another tab: they share the connection.
    void CancelSearches();

    const QString& GetScheme() const { return m_scheme; }
    void SetScheme(const QString& scheme) { m_scheme = scheme; }
    const QString& GetExpression() const { return m_expression; }
    void SetExpression(const QString& expression) { m_expression = expression; }
    int GetOwner() const { return m_owner; }
    void SetOwner(int owner) { m_owner = owner; }
    int GetStatus() const { return m_status; }
    void SetStatus(int status) { m_status = status; }
    int GetDate() const { return m_date; }
    void SetDate(int date) { m_date = date; }
    int GetSystemobj() const { return m_system; }
    void SetSystemobj(int system) { m_system = system; }
    int GetAutoRefresh() const { return m_autoRefresh; }
    void SetAutoRefresh(int autoRefresh) { m_autoRefresh = autoRefresh; }

private:
    void OnTabChanged(int tab);

    QTabBar* m_bar;
    QStackedWidget* m_stack;
    std::vector<AObjectFinderDialog*> m_pages;
    int m_shown = -1;
    QFont m_fonts[2];
    QString m_scheme;
    QString m_expression = QStringLiteral("%");
    int m_owner = 0;
    int m_status = 0;
    int m_date = 0;
    int m_system = 0;
    int m_autoRefresh = 0;
};
