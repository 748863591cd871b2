#include "Sessionmanagement/ASessionView.h"

#include "DBUtilities/OracleBoundQuery.h"
#include "DBUtilities/OracleSessionStatements.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Sessionmanagement/OracleSessionStringIds.h"
#include "Sessionmanagement/SessionStringIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/gui/ProgramBitmaps.h"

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
    const OracleBoundQuery::Rows sessions =
        RunReserved(connection, {OracleSessionStatements::SessionList(), {}}, ListedColumns);
    // Each session read goes on top of the list: the last one read is the first row.
    Listing listing;
    listing.described = sessions.described;
    listing.rows.reserve(sessions.rows.size());
    for (auto position = sessions.rows.size(); position-- > 0;) {
        const QStringList& values = sessions.rows[position];
        ReportRow& row = listing.rows.emplace_back();
        row.cells.resize(ListedColumns + 1);
        row.cells[0].image = ImageOfStatus(values.value(StatusColumn));
        for (int column = 0; column < ListedColumns; ++column) {
            row.cells[std::size_t(column) + 1].text = values.value(column);
        }
        row.data = quintptr(position);
    }
    return listing;
}

void ASessionView::ShowSessions(Listing& listing) {
    CReportCtrl& report = GetReportCtrl();
    report.InsertRows(report.GetItemCount(), std::move(listing.rows));
    if (!listing.described) {
        MessageBox::information(Strings::load(StringId::SessionmanagementNotAccessible));
    }
}
