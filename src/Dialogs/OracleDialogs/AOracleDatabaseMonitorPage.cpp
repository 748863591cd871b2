#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorPage.h"

#include "Charts/Chart.h"
#include "DBUtilities/OracleMonitorTable.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Frames/AViewContainer.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/OleDate.h"
#include "platform/Strings.h"

#include <QColor>
#include <cmath>

namespace {

constexpr double SecondsPerDay = 24.0 * 60.0 * 60.0;
// The most curves whose names a row beneath an Overview chart shows whole.
constexpr int CurvesInALegendRow = 6;

QColor ColourOf(const OracleMonitor::Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The chart takes (x, y) pairs: a sample is one.
const double* PairsOf(const AUIThreadOracleDataCollector::Sample* samples) {
    return &samples->time;
}

} // namespace

AOracleDatabaseMonitorPage::AOracleDatabaseMonitorPage(std::vector<int> pages) : m_pages(std::move(pages)) {
    for (int page : m_pages) {
        const OracleMonitor::Page& row = OracleMonitor::pages()[static_cast<std::size_t>(page)];
        std::vector<Curve> curves;
        for (int c = 0; c < row.curveCount; ++c) {
            Curve curve{row.firstStatement + c, {}, {}};
            curve.samples.reserve(AUIThreadOracleDataCollector::MaxSamples);
            curves.push_back(std::move(curve));
        }
        m_curves.push_back(std::move(curves));
    }
}

AOracleDatabaseMonitorPage::~AOracleDatabaseMonitorPage() = default;

void AOracleDatabaseMonitorPage::OnInitialUpdate() {
    AGraficView::OnInitialUpdate();
    // Each showing of the page comes here: only the first sets the charts up.
    if (m_opened) {
        return;
    }
    m_opened = true;
    InitializeGraph();
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    if (node != nullptr && GetContainer() != nullptr) {
        const QString* database = node->GetDatabase();
        GetContainer()->SetNewTitle(
            QStringLiteral("%1 %2").arg(Strings::load(OracleMonitor::MonitorStringId::PageTitle),
                                        database != nullptr ? *database : QString()));
    }
}

void AOracleDatabaseMonitorPage::InitializeGraph() {
    AGraficView::InitializeGraph(RefreshSeconds, static_cast<int>(m_pages.size()));
    const double now = OleDate::now();
    for (int g = 0; g < static_cast<int>(m_pages.size()); ++g) {
        SetUpChart(g, now);
        if (IsOverview()) {
            PostInitializeGraph(g);
        }
    }
    SetCollectorInterval();
    if (!IsOverview()) {
        PostInitializeGraph(0);
    }
}

// The placeholders first: a curve comes into being with its first data.
void AOracleDatabaseMonitorPage::SetUpChart(int g, double now) {
    const OracleMonitor::Page& page =
        OracleMonitor::pages()[static_cast<std::size_t>(m_pages[static_cast<std::size_t>(g)])];
    Chart* chart = GetChart(g);
    // Without the chart module the page has no charts.
    if (chart == nullptr) {
        return;
    }
    auto& curves = m_curves[static_cast<std::size_t>(g)];
    for (int c = 0; c < static_cast<int>(curves.size()); ++c) {
        Curve& curve = curves[static_cast<std::size_t>(c)];
        curve.placeholder = {{{now + 15.0 / SecondsPerDay, 10.0}, {now + 30.0 / SecondsPerDay, 20.0}}};
        chart->SetData(c, PairsOf(curve.placeholder.data()), 2);
    }
    chart->SetHeader(Strings::load(page.headerString));
    for (int c = 0; c < static_cast<int>(curves.size()); ++c) {
        const OracleMonitor::Statement& statement = OracleMonitor::statements()[static_cast<std::size_t>(
            curves[static_cast<std::size_t>(c)].statement)];
        SetCurveName(c, Strings::load(statement.curveString), g);
        SetCurveColor(c, ColourOf(statement.colour), g);
        if (page.fill != OracleMonitor::Fill::Unset) {
            const bool fill = page.fill == OracleMonitor::Fill::Beneath;
            SetCurveFillStatus(c, fill, fill, g);
        }
        if (!IsOverview() && page.singlePageLineSize > 0) {
            SetLineSize(c, page.singlePageLineSize, g);
        }
    }
    if (IsOverview() && static_cast<int>(curves.size()) > CurvesInALegendRow) {
        chart->StackLegend();
    }
    SetYLabel(page.yLabelString != 0 ? Strings::load(page.yLabelString) : QString(), g);
    SetXLabel(Strings::load(OracleMonitor::MonitorStringId::TimeAxis), g);
}

AUIThreadOracleDataCollector* AOracleDatabaseMonitorPage::Collector() const {
    auto* frame = dynamic_cast<AOracleDatabaseMonitorChildFrame*>(
        AChildFrm::FrameOf(const_cast<AOracleDatabaseMonitorPage*>(this)));
    return frame != nullptr ? frame->GetCollectorThread() : nullptr;
}

void AOracleDatabaseMonitorPage::SetCollectorInterval() {
    if (AUIThreadOracleDataCollector* collector = Collector()) {
        collector->SetCollectionInterval(RefreshSeconds);
    }
}

// The samples are copied under the collector's lock; the charts get the copies after it.
void AOracleDatabaseMonitorPage::DeliverDatas() {
    AUIThreadOracleDataCollector* collector = Collector();
    if (collector == nullptr) {
        return;
    }
    int count = 0;
    {
        const auto lock = collector->LockStore();
        count = collector->GetCountOfDatas();
        for (auto& curves : m_curves) {
            for (Curve& curve : curves) {
                const Sample* first = collector->GetDatas(curve.statement);
                curve.samples.assign(first, first + count);
            }
        }
    }
    if (count < 2) {
        Chart* chart = GetChart(0);
        if (chart == nullptr) {
            return;
        }
        auto& curves = m_curves.front();
        for (int c = 0; c < static_cast<int>(curves.size()); ++c) {
            chart->SetData(c, PairsOf(curves[static_cast<std::size_t>(c)].placeholder.data()), 1);
        }
        return;
    }
    for (int g = 0; g < static_cast<int>(m_curves.size()); ++g) {
        Chart* chart = GetChart(g);
        if (chart == nullptr) {
            continue;
        }
        auto& curves = m_curves[static_cast<std::size_t>(g)];
        {
            // The curves and the time range together: the chart's axes move once.
            const Chart::RescaleHold hold(*chart);
            for (int c = 0; c < static_cast<int>(curves.size()); ++c) {
                chart->SetData(c, PairsOf(curves[static_cast<std::size_t>(c)].samples.data()), count);
            }
            SetNewTimeRange(curves.front().samples.front().time, g);
        }
        if (IsOverview()) {
            chart->Widget()->update();
        }
    }
}
