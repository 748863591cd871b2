#pragma once

#include "DBUtilities/OracleMonitorTable.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorPage.h"

// The database monitor's pages, one per tab: each names the rows of the monitor's table it shows.

class AOracleDatabaseMonitorOverviewDlg : public AOracleDatabaseMonitorPage {
public:
    AOracleDatabaseMonitorOverviewDlg() : AOracleDatabaseMonitorPage({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {}
};

// A page with the one chart of its row.
template <int PageIndex> class AOracleDatabaseMonitorSinglePage : public AOracleDatabaseMonitorPage {
public:
    AOracleDatabaseMonitorSinglePage() : AOracleDatabaseMonitorPage({PageIndex}) {}
};

using AOracleDatabaseMonitorBasicDlg = AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::LogicalIo>;
using AOracleDatabaseMonitorSessionDlg = AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::Sessions>;
using AOracleDatabaseMonitorSGAMemoryDlg =
    AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::SgaMemory>;
using AOracleDatabaseMonitorIndexedQueriesDlg =
    AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::IndexedQueries>;
using AOracleDatabaseMonitorSharedPoolDlg =
    AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::SharedPool>;
using AOracleDatabaseMonitorPhysicalDlg =
    AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::PhysicalIo>;
using AOracleDatabaseMonitorEventWaitDlg =
    AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::EventWaits>;
using AOracleDatabaseMonitorHitRatioDlg =
    AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::HitRatio>;
using AOracleDatabaseMonitorCallRatesDlg =
    AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::CallRates>;
using AOracleDatabaseMonitorMissRatesDlg =
    AOracleDatabaseMonitorSinglePage<OracleMonitor::PageIndex::MissRates>;
