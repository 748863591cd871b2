#pragma once

#include "Charts/AGraficView.h"
#include "Thread/UIThreadOracleDataCollector.h"

#include <vector>

// A page of the database monitor: one chart per page of the monitor's table (the Overview shows
// all of them), each curve drawing one statement's samples from the frame's collector. Until the
// collector has two samples the curves show two placeholder points.
class AOracleDatabaseMonitorPage : public AGraficView {
    Q_OBJECT
public:
    static constexpr int RefreshSeconds = 15;

    ~AOracleDatabaseMonitorPage() override;

    void OnInitialUpdate() override;
    using AGraficView::InitializeGraph;
    void InitializeGraph();
    void DeliverDatas() override;

protected:
    // The pages of the monitor's table this page shows, in chart order.
    explicit AOracleDatabaseMonitorPage(std::vector<int> pages);

private:
    using Sample = AUIThreadOracleDataCollector::Sample;
    struct Curve {
        int statement;
        std::vector<Sample> samples;
        std::array<Sample, 2> placeholder;
    };

    bool IsOverview() const { return m_pages.size() > 1; }
    AUIThreadOracleDataCollector* Collector() const;
    void SetCollectorInterval();
    void SetUpChart(int g, double now);

    std::vector<int> m_pages;
    // Per chart its curves.
    std::vector<std::vector<Curve>> m_curves;
    bool m_opened = false;
};
