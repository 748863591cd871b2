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
        auto sessions = std::make_shared<const OracleBoundQuery::Rows>(
            RunReserved(connection, {OracleSessionStatements::SessionList(), {}}, ListedColumns));
        return [this, sessions] { ShowSessions(*sessions); };
    });
}

void ASessionView::ShowSessions(const OracleBoundQuery::Rows& sessions) {
    // Each session read goes on top of the list: the last one read is the first row. The rows are
    // appended from the last one read, which gives that order without moving every row down.
    CReportCtrl& report = GetReportCtrl();
    report.SetRedraw(false);
    for (auto position = sessions.rows.size(); position-- > 0;) {
        const QStringList& row = sessions.rows[position];
        ReportItem item;
        item.mask = ReportItem::Image | ReportItem::Data;
        item.item = report.GetItemCount();
        item.image = ImageOfStatus(row.value(StatusColumn));
        item.data = quintptr(position);
        const int inserted = report.InsertItem(item);
        for (int column = 0; column < ListedColumns; ++column) {
            SetCellText(inserted, column + 1, row.value(column));
        }
    }
    report.SetRedraw(true);
    if (!sessions.described) {
        MessageBox::information(Strings::load(StringId::SessionmanagementNotAccessible));
    }
}
