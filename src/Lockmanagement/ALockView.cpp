#include "Lockmanagement/ALockView.h"

#include "DBUtilities/OracleBoundQuery.h"
#include "DBUtilities/OracleSessionStatements.h"
#include "Lockmanagement/LockStringIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"
#include "platform/gui/ProgramBitmaps.h"

#include <QPalette>
#include <array>
#include <vector>

namespace {

constexpr int ListedColumns = 15;
constexpr int ShownColumns = 14;
constexpr int FirstTextColumn = 2;
constexpr int SidColumn = 4;
constexpr int Id1Column = 12;
constexpr int Id2Column = 13;
// Positions in a lock row as read.
constexpr int ModeHeldField = 5;
constexpr int ObjectNameField = 7;
constexpr int ObjectOwnerField = 8;
constexpr int ObjectTypeField = 9;
constexpr int Id1Field = 10;
constexpr int Id2Field = 11;
constexpr int ObjectIdField = 14;

const QString NoMode = QStringLiteral("None");

constexpr std::array<AConnectionReportView::Column, 16> Columns{{
    {StringId::LockExpand, 30, CReportCtrl::ImageColumnFormat},
    {StringId::LockLocks, 30, CReportCtrl::ImageColumnFormat},
    {StringId::LockUsername, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockOsUser, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockSid, 50, CReportCtrl::TextColumnFormat},
    {StringId::LockStatus, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockType, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockModeHeld, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockModeRequested, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockObjectName, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockObjectOwner, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockObjectType, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockResourceId1, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockResourceId2, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockProgram, 100, CReportCtrl::TextColumnFormat},
    {StringId::LockMachine, 100, CReportCtrl::TextColumnFormat},
}};

constexpr AOracleSessionReportView::SessionMenu Menu{StringId::RefreshLockmanagement,
                                                     StringId::LockKillProcess, StringId::LockShowInformation,
                                                     StringId::LockKillAllSelectedProcesses, SidColumn};

void ShowNotAccessible() {
    MessageBox::information(Strings::load(StringId::LockmanagementNotAccessible));
}

ReportItem Cell(int row, int column, int mask) {
    ReportItem item;
    item.mask = mask;
    item.item = row;
    item.subItem = column;
    return item;
}

} // namespace

ALockView::ALockView(QWidget* parent)
    : AOracleSessionReportView(StringId::OracleLocksCaption, Columns,
                               ProgramBitmaps::LoadImages(ProgramBitmaps::LockImages), Menu, parent) {
    connect(&GetReportCtrl(), &CReportCtrl::ItemDoubleClicked, this, &ALockView::OnDoubleClick);
}

void ALockView::PrepareReport(CReportCtrl& report) {
    report.InsertColor(0, QColor(192, 216, 192));
    report.InsertColor(1, palette().color(QPalette::Disabled, QPalette::Text));
    report.InsertColor(2, QColor(192, 192, 208));
    report.InsertColor(3, QColor(0, 64, 128));
}

void ALockView::UpdateList() {
    UpdateLockView();
}

void ALockView::UpdateLockView() {
    AConnection* connection = GetConnection();
    if (connection == nullptr) {
        return;
    }
    const WaitCursor waitCursor;
    m_waitedResources.reset();
    m_objects.clear();
    m_objectsRefused = false;
    const OracleBoundQuery::Rows locks =
        OracleBoundQuery::Run(connection, {OracleSessionStatements::LockList(), {}}, ListedColumns);
    if (!locks.described) {
        ShowNotAccessible();
        return;
    }
    CReportCtrl& report = GetReportCtrl();
    report.SetColor(BlockerColour, QColor(255, 128, 128));
    report.SetColor(RequestColour, QColor(255, 255, 128));
    // The locks in reading order up to a blocker question that failed, each a blocker or not.
    std::vector<bool> blockers;
    for (const QStringList& lock : locks.rows) {
        bool blocker = false;
        if (lock.value(ModeHeldField) != NoMode) {
            const std::optional<bool> waited = IsWaitedFor(lock.value(Id1Field), lock.value(Id2Field));
            if (!waited) {
                break;
            }
            blocker = *waited;
        }
        blockers.push_back(blocker);
    }
    // Each lock read goes on top of the list: the rows are appended from the last one read, which
    // gives that order without moving every row down.
    report.SetRedraw(false);
    for (auto position = blockers.size(); position-- > 0;) {
        const QStringList& lock = locks.rows[position];
        const bool blocker = blockers[position];
        const bool request = lock.value(ModeHeldField) == NoMode;
        ReportItem item = Cell(report.GetItemCount(), 0, ReportItem::Image | ReportItem::Data);
        item.image = blocker ? Closed : Blank;
        item.data = quintptr(position);
        const int inserted = report.InsertItem(item);
        ReportItem locked = Cell(inserted, 1, ReportItem::Image | ReportItem::Background);
        locked.image = blocker || request ? Cross : Tick;
        locked.background = blocker ? BlockerColour : request ? RequestColour : -1;
        report.SetItem(locked);
        SetTexts(inserted, ShownTexts(lock));
    }
    report.SetRedraw(true);
}

std::optional<bool> ALockView::IsWaitedFor(const QString& id1, const QString& id2) {
    if (!m_waitedResources) {
        const OracleBoundQuery::Rows waited =
            OracleBoundQuery::Run(GetConnection(), {OracleSessionStatements::WaitedResources(), {}}, 2);
        if (!waited.described) {
            ShowNotAccessible();
            return std::nullopt;
        }
        if (!waited.executed) {
            ShowOutputLine(waited.error);
            return std::nullopt;
        }
        m_waitedResources.emplace();
        for (const QStringList& resource : waited.rows) {
            m_waitedResources->insert(resource.value(0) + u',' + resource.value(1));
        }
    }
    return m_waitedResources->contains(id1 + u',' + id2);
}

QStringList ALockView::ShownTexts(const QStringList& row) {
    QStringList texts = row.mid(0, ShownColumns);
    const QString objectId = row.value(ObjectIdField);
    if (!objectId.isEmpty()) {
        GetObjectData(objectId, texts[ObjectNameField], texts[ObjectTypeField], texts[ObjectOwnerField]);
    }
    return texts;
}

void ALockView::SetTexts(int row, const QStringList& texts) {
    for (int column = 0; column < texts.size(); ++column) {
        SetCellText(row, FirstTextColumn + column, texts[column]);
    }
}

bool ALockView::GetObjectData(const QString& objectId, QString& name, QString& type, QString& owner) {
    auto known = m_objects.constFind(objectId);
    if (known == m_objects.constEnd()) {
        std::optional<ObjectData> found;
        const auto statement = OracleSessionStatements::ObjectData(objectId);
        if (!statement || m_objectsRefused) {
            return false;
        }
        const OracleBoundQuery::Rows object = OracleBoundQuery::Run(GetConnection(), *statement, 3, {}, 1);
        if (!object.described) {
            m_objectsRefused = true;
            ShowNotAccessible();
            return false;
        }
        if (!object.executed) {
            return false;
        }
        if (!object.rows.empty()) {
            const QStringList& row = object.rows.front();
            found = ObjectData{row.value(1), row.value(2), row.value(0)};
        }
        known = m_objects.insert(objectId, found);
    }
    const ObjectData blank;
    const ObjectData& data = known->has_value() ? **known : blank;
    name = data.name;
    type = data.type;
    owner = data.owner;
    return known->has_value();
}

int ALockView::OpenRow(int row) {
    CReportCtrl& report = GetReportCtrl();
    if (row < 0 || row >= report.GetItemCount()) {
        return 0;
    }
    const WaitCursor waitCursor;
    ReportItem opened = Cell(row, 0, ReportItem::Image | ReportItem::Background);
    opened.image = Opened;
    opened.background = BlockerColour;
    report.SetItem(opened);
    const auto waitersStatement = OracleSessionStatements::Waiters(CellText(row, Id1Column).trimmed(),
                                                                   CellText(row, Id2Column).trimmed());
    if (!waitersStatement) {
        return 0;
    }
    const OracleBoundQuery::Rows waiters = OracleBoundQuery::Run(GetConnection(), *waitersStatement, 1);
    if (!waiters.executed) {
        MessageBox::error(waiters.error);
        return -1;
    }
    int added = 0;
    for (const QStringList& waiter : waiters.rows) {
        const auto detail = OracleSessionStatements::WaiterDetail(waiter.value(0));
        if (!detail) {
            continue;
        }
        const OracleBoundQuery::Rows requests =
            OracleBoundQuery::Run(GetConnection(), *detail, ListedColumns);
        if (!requests.described) {
            ShowNotAccessible();
            return -1;
        }
        if (!requests.executed) {
            return -1;
        }
        for (const QStringList& request : requests.rows) {
            ReportItem item = Cell(row + 1, 0, ReportItem::Image | ReportItem::State);
            item.image = Waiter;
            item.state = CReportCtrl::ChildState;
            const int inserted = report.InsertItem(item);
            ReportItem locked = Cell(inserted, 1, ReportItem::Image);
            locked.image = Blank;
            report.SetItem(locked);
            SetTexts(inserted, ShownTexts(request));
            ++added;
        }
    }
    if (added > 0) {
        ReportItem last = Cell(row + added, 0, ReportItem::Image);
        last.image = LastWaiter;
        report.SetItem(last);
    }
    return added;
}

void ALockView::CloseRow(int row) {
    CReportCtrl& report = GetReportCtrl();
    if (row < 0 || row >= report.GetItemCount()) {
        return;
    }
    ReportItem closed = Cell(row, 0, ReportItem::Image | ReportItem::Background);
    closed.image = Closed;
    closed.background = BlockerColour;
    report.SetItem(closed);
    while (row + 1 < report.GetItemCount()) {
        ReportItem below = Cell(row + 1, 0, ReportItem::State);
        if (!report.GetItem(below) || (below.state & CReportCtrl::ChildState) == 0) {
            break;
        }
        report.DeleteItem(row + 1);
    }
}

void ALockView::OnDoubleClick() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        return;
    }
    const int image = CellImage(rows.first(), 0);
    if (image == Closed) {
        OpenRow(rows.first());
    } else if (image == Opened) {
        CloseRow(rows.first());
    }
}
