#pragma once

#include "Frames/AView.h"
#include "Kernel/ConnectionHandle.h"
#include "ObjectFinder/ObjectFinderTabs.h"

#include <QStringList>
#include <functional>
#include <span>

class AObjectFinderTabCtrl;
class ATreeElement;

// The finder's view: the tab control over the pages of the node's database system, which it
// keeps for its whole life, with the schema list (Oracle) and the owner list (InterBase) the
// pages fill their boxes from.
class AObjectFinderTabView : public AView {
    Q_OBJECT
public:
    // The node's system, schema and connection; the window keeps them whatever is selected later.
    explicit AObjectFinderTabView(ATreeElement& node, QWidget* parent = nullptr);
    ~AObjectFinderTabView() override;

    // Loads the lists and builds the tabs and their pages; the first tab is shown.
    void OnInitialUpdate() override;

    int GetCurDbType() const { return m_dbType; }
    // Bit 0: auto-refresh starts on; bit 1: the pages show their status fields.
    int GetStyle() const { return Style; }
    const QStringList& GetSchemeList() const { return m_schemes; }
    const QStringList& GetOwnerList() const { return m_owners; }
    AConnection* GetConnection() const { return m_connection.get(); }
    AObjectFinderTabCtrl* GetTabCtrl() const { return m_tabs; }

    // The schema list, read on the connection's worker; then runs once it is in (or has failed)
    // and the view is still there.
    void LoadSchemeList(std::function<void()> then);
    // The owner list, the same way.
    void LoadOwnerList(std::function<void()> then);
    void LoadTabCtrl(std::span<const ObjectFinderTab> table);
    void LoadTabCtrlIcons(std::span<const ObjectFinderTab> table);
    void LoadTabCtrlDialogs(std::span<const ObjectFinderTab> table);
    void InitTabFonts();

private:
    static constexpr int Style = 3;

    static void ShowOutputLine(const QString& text);

    int m_dbType;
    ConnectionHandle m_connection;
    QStringList m_schemes;
    QStringList m_owners;
    AObjectFinderTabCtrl* m_tabs;
    bool m_loaded = false;
};
