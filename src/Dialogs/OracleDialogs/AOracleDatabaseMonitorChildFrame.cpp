/*
 * Sets up the database monitor window: the constructor adds one tab for each table entry, and
 * OnCreateClient starts a collector that is given the monitor statements. The collector gets its
 * connection, statements and interval before Start. The frame keeps it in a shared pointer, and
 * the destructor stops it.
 */
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"

#include "DBUtilities/OracleMonitorTable.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorPages.h"
#include "Thread/UIThreadOracleDataCollector.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/Strings.h"

namespace {

constexpr int CollectionSeconds = 15;

struct Tab {
    int titleString;
    ATabFrm::ViewMaker (*maker)();
};

// Yields a maker instead of a page, so the table below can be set up without constructing any
// widget.
template <class Page> ATabFrm::ViewMaker MakerOf() {
    return [] { return new Page; };
}

// The tabs are added in this order.
const Tab kTabs[] = {
    {OracleMonitor::MonitorStringId::Overview, MakerOf<AOracleDatabaseMonitorOverviewDlg>},
    {5115, MakerOf<AOracleDatabaseMonitorBasicDlg>},
    {5126, MakerOf<AOracleDatabaseMonitorSessionDlg>},
    {5133, MakerOf<AOracleDatabaseMonitorSGAMemoryDlg>},
    {5137, MakerOf<AOracleDatabaseMonitorIndexedQueriesDlg>},
    {5143, MakerOf<AOracleDatabaseMonitorSharedPoolDlg>},
    {5149, MakerOf<AOracleDatabaseMonitorPhysicalDlg>},
    {5159, MakerOf<AOracleDatabaseMonitorEventWaitDlg>},
    {5160, MakerOf<AOracleDatabaseMonitorHitRatioDlg>},
    {5170, MakerOf<AOracleDatabaseMonitorCallRatesDlg>},
    {5175, MakerOf<AOracleDatabaseMonitorMissRatesDlg>},
};

} // namespace

AOracleDatabaseMonitorChildFrame::AOracleDatabaseMonitorChildFrame(QWidget* parent) : ATabChildFrm(parent) {
    for (const Tab& tab : kTabs) {
        AddView(Strings::load(tab.titleString), tab.maker());
    }
    AddGroup(Strings::load(OracleMonitor::MonitorStringId::Group), 1, 0);
}

AOracleDatabaseMonitorChildFrame::~AOracleDatabaseMonitorChildFrame() {
    // The collector is null if OnCreateClient never ran. Kill comes before reset, because reset
    // only drops this frame's share of it.
    if (m_collector != nullptr) {
        m_collector->Kill();
        m_collector.reset();
    }
}

bool AOracleDatabaseMonitorChildFrame::OnCreateClient() {
    AddContextHelpToolBar();
    m_collector = std::make_shared<AUIThreadOracleDataCollector>();
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    // With no selected node the collector is given a null connection.
    m_collector->SetConnection(node != nullptr ? node->GetConnection() : nullptr);
    for (const OracleMonitor::Statement& statement : OracleMonitor::statements()) {
        m_collector->SetSQLStatement(QString::fromLatin1(statement.text));
        // A rate statement turns on both the difference and the per-second setting; other
        // statements turn both off. The settings directly follow the statement's text.
        m_collector->SetDifferentStatistic(statement.rate ? 1 : 0);
        m_collector->SetValuePerSecond(statement.rate ? 1 : 0);
        m_collector->SetCumulative(statement.partner);
    }
    m_collector->SetCollectionInterval(CollectionSeconds);
    m_collector->Start();
    return ATabFrm::OnCreateClient();
}
