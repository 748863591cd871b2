#include "Sessionmanagement/ASessionView.h"

#include "DBUtilities/OracleBoundQuery.h"
#include "DBUtilities/OracleSessionStatements.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Sessionmanagement/OracleSessionStringIds.h"
#include "Sessionmanagement/SessionStringIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/gui/ProgramBitmaps.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int ListedColumns = 9;
constexpr int SidColumn = 1;
constexpr int StatusColumn = 2;

constexpr std::array<AConnectionReportView::Column, 10> Columns{{
    {StringId::SessionInfo, 30, CReportCtrl::ImageColumnFormat},
    {StringId::SessionSid, 100, CReportCtrl::TextColumnFormat},
    {StringId::SessionUsername, 100, CReportCtrl::TextColumnFormat},
    {StringId::SessionStatus, 100, CReportCtrl::TextColumnFormat},
    {StringId::SessionServer, 100, CReportCtrl::TextColumnFormat},
    {StringId::SessionSchema, 100, CReportCtrl::TextColumnFormat},
    {StringId::SessionMachine, 100, CReportCtrl::TextColumnFormat},
    {StringId::SessionTerminal, 100, CReportCtrl::TextColumnFormat},
    {StringId::SessionProgram, 100, CReportCtrl::TextColumnFormat},
    {StringId::SessionType, 100, CReportCtrl::TextColumnFormat},
}};

constexpr AOracleSessionReportView::SessionMenu Menu{StringId::RefreshSessionmanagement,
                                                     StringId::KillProcess, StringId::ShowProcessInformation,
                                                     StringId::KillAllSelectedProcesses, SidColumn};

} // namespace

int ASessionView::ImageOfStatus(const QString& status) {
    if (status == QLatin1String("ACTIVE")) {
        return Active;
    }
    return status == QLatin1String("INACTIVE") ? Inactive : Other;
}

ASessionView::ASessionView(QWidget* parent)
    : AOracleSessionReportView(StringId::OracleSessionsCaption, Columns,
                               ProgramBitmaps::LoadImages(ProgramBitmaps::ProcessImages), Menu, parent) {}

void ASessionView::UpdateList() {
    UpdateSessionView();
}

void ASessionView::UpdateSessionView() {
    ListReserved([this](AOracleConnection& connection) -> std::function<void()> {
        auto listing = std::make_shared<Listing>(ReadSessions(connection));
        return [this, listing] { ShowSessions(*listing); };
    });
}

ASessionView::Listing ASessionView::ReadSessions(AOracleConnection& connection) {
    Listing listing;
    std::vector<ReportRow>& rows = listing.rows;
    const OracleBoundQuery::Rows read =
        ReadReserved(connection, {OracleSessionStatements::SessionList(), {}}, ListedColumns,
                     [&rows](OracleBoundQuery::Values values) {
                         ReportRow& row = rows.emplace_back();
                         row.cells.resize(ListedColumns + 1);
                         row.cells[0].image = ImageOfStatus(values[StatusColumn]);
                         for (std::size_t column = 0; column < values.size(); ++column) {
                             row.cells[column + 1].text = values[column];
                         }
                         row.data = quintptr(rows.size() - 1);
                     });
    listing.described = read.described;
    listing.failure = !read.executed ? read.error.trimmed() : QString();
    // Each session read goes on top of the list: the last one read is the first row.
    std::reverse(rows.begin(), rows.end());
    return listing;
}

void ASessionView::ShowSessions(Listing& listing) {
    CReportCtrl& report = GetReportCtrl();
    report.InsertRows(report.GetItemCount(), std::move(listing.rows));
    // A list the user sorted keeps that order when it is read again.
    report.SortAgain();
    SelectKeptSessions();
    // The sessions read before the server failed (or was broken) stay, with its reason; a list
    // the session may not read has the reason beside the box.
    if (!listing.failure.isEmpty()) {
        ShowOutputLine(listing.failure);
    }
    if (!listing.described) {
        MessageBox::information(Strings::load(StringId::SessionmanagementNotAccessible));
    }
}
