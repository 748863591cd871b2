#include "AOracle/OracleSourceLoader.h"

#include "DBUtilities/OracleSourceText.h"
#include "Tree/CWorkBar.h"
#include "platform/CLogFile.h"
#include "platform/OutputWindow.h"
#include "platform/ProgressDisplay.h"

namespace {

ProgressDisplay* Progress() {
    const CWorkBar* workBar = CWorkBar::Instance();
    return workBar != nullptr ? workBar->GetProgressDisplay() : nullptr;
}

} // namespace

OracleSourceLoader::~OracleSourceLoader() {
    if (TreeListingLane* lane = m_running ? TreeListingLane::Find(m_connection) : nullptr; lane != nullptr) {
        lane->Forget(this);
    }
}

void OracleSourceLoader::Trace(const char* step) const {
    if (m_unit.trace) {
        WriteLog(step);
    }
}

bool OracleSourceLoader::Start(AConnection* connection, std::unique_ptr<CatalogSession> session, Unit unit,
                               Loaded loaded) {
    if (m_running || connection == nullptr || !session) {
        return false;
    }
    m_unit = std::move(unit);
    Trace("AOracleProcedure::OnDblclk -> Get main Treeelement");
    auto lineCount = std::make_shared<std::atomic<int>>(0);
    TreeListingLane::Work work = [count = m_unit.countStatement, source = m_unit.sourceStatement,
                                  lineCount](CatalogSession& on, const TreeListingLane::Emit& handOver,
                                             QString& error) {
        // The count only sizes the progress display: a count that fails leaves it at 0.
        QString ignored;
        on.run(
            count, 1,
            [&lineCount](const QStringList& row) {
                lineCount->store(row.value(0).trimmed().toInt());
                return false;
            },
            ignored);
        return on.run(
            source, 1,
            [&handOver](const QStringList& row) {
                return handOver({{}, row.value(0)});
            },
            error);
    };
    Trace("AOracleProcedure::OnDblclk -> Now loading procedure");
    Trace("AOracleProcedure::OnDblclk -> CURSOR");
    if (m_unit.trace) {
        WriteLog(m_unit.sourceStatement);
    }
    Trace("AOracleProcedure::OnDblclk -> Now execute cursor ...");
    if (!TreeListingLane::Of(connection).Start(this, std::move(session), std::move(work))) {
        return false;
    }
    Trace("AOracleProcedure::OnDblclk -> Now fetch first record ...");
    m_connection = connection;
    m_loaded = std::move(loaded);
    m_lineCount = std::move(lineCount);
    m_text.clear();
    m_lines = 0;
    m_running = true;
    return true;
}

void OracleSourceLoader::ListingBlock(std::deque<TreeFamilyChild>& lines) {
    ProgressDisplay* progress = Progress();
    if (m_lines == 0 && progress != nullptr) {
        Trace("AOracleProcedure::OnDblclk -> Preparing status bar");
        progress->SetProgressRange(0, m_lineCount->load());
        Trace("AOracleProcedure::OnDblclk -> Status bar has been prepared");
    }
    for (const TreeFamilyChild& line : lines) {
        // A line travels as the title of a listing's row.
        ++m_lines;
        OracleSourceText::AppendLine(
            m_text, m_lines == 1 ? OracleSourceText::QualifyFirstLine(line.title, m_unit.schema, m_unit.name)
                                 : line.title);
    }
    if (progress != nullptr) {
        progress->SetProgressPosition(m_lines);
    }
}

void OracleSourceLoader::ListingEnded(bool ok, bool cancelled, const QString& error) {
    m_running = false;
    Trace("AOracleProcedure::OnDblclk -> Close Cursor");
    if (ProgressDisplay* progress = Progress(); progress != nullptr) {
        progress->ResetProgress();
    }
    // A read that failed or was cancelled opens nothing; a failure is one output line with the
    // server's text, as a failed listing gives.
    const QString text = std::exchange(m_text, QString());
    if (!ok && !cancelled) {
        const CWorkBar* workBar = CWorkBar::Instance();
        if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr;
            output != nullptr) {
            output->ShowOutputLineText(error);
        }
    }
    if (ok && m_loaded) {
        m_loaded(text);
    }
}
