#include "MySqlTools/AMySqlReportView.h"

#include "AMenu/AMenu.h"
#include "Frames/AViewContainer.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/ConnectionTurn.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"

namespace {

// Selection shown without the focus, both grid lines, horizontal lines down to the bottom.
constexpr int ReportStyle = CReportCtrl::ShowSelectionAlways | CReportCtrl::HorizontalGrid |
                            CReportCtrl::VerticalGrid | CReportCtrl::GridToBottom;
constexpr int DragCursorResource = 106;

} // namespace

AMySqlReportView::AMySqlReportView(int tabCaptionString, std::span<const Column> columns, QList<QIcon> images,
                                   QWidget* parent)
    : CReportView(parent), m_tabCaptionString(tabCaptionString), m_columns(columns),
      m_images(std::move(images)) {}

void AMySqlReportView::OnInitialUpdate() {
    const bool first = !GetReportCtrl().IsCreated();
    CReportView::OnInitialUpdate();
    if (!first) {
        return;
    }
    SwitchRefreshOn();
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    AConnection* connection = node != nullptr ? node->GetConnection() : nullptr;
    m_connection = connection != nullptr && connection->GetDBType() == DbType::MySql ? connection : nullptr;
    const QString* database = node != nullptr ? node->GetDatabase() : nullptr;
    const QString shown =
        database != nullptr && !database->isEmpty() ? *database : Strings::load(StringId::DefaultServerName);
    if (AViewContainer* container = GetContainer(); container != nullptr) {
        container->SetNewTitle(QStringLiteral("%1 %2").arg(Strings::load(m_tabCaptionString), shown));
    }
    CReportCtrl& report = GetReportCtrl();
    report.ModifyStyle(0, ReportStyle);
    report.SetImageList(m_images);
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        const Column& row = m_columns[column];
        const QString title = row.titleString != 0 ? Strings::load(row.titleString) : QString();
        report.DefineSubItem(int(column), title, row.width, row.format);
    }
    if (!report.GetProfile()) {
        for (std::size_t column = 0; column < m_columns.size(); ++column) {
            report.ActivateSubItem(int(column), int(column));
        }
    }
    report.ModifyProperty(CReportCtrl::HeaderDragCursor, DragCursorResource);
    report.ModifyProperty(CReportCtrl::HeaderTips, 0);
    connect(&report, &CReportCtrl::ItemContextMenu, this, &AMySqlReportView::ShowContextMenu,
            Qt::UniqueConnection);
    Reload();
}

bool AMySqlReportView::OnCommand(int commandId) {
    SwitchRefreshOn();
    if (commandId == CommandId::Refresh) {
        OnFullrefresh();
        return true;
    }
    return CReportView::OnCommand(commandId);
}

bool AMySqlReportView::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId == CommandId::Refresh) {
        state.enabled = true;
        return true;
    }
    return CReportView::OnUpdateCommand(commandId, state);
}

void AMySqlReportView::OnFullrefresh() {
    Reload();
}

void AMySqlReportView::Reload() {
    UseConnection([this](AMySqlConnection&) {
        GetReportCtrl().DeleteAllItems();
        UpdateList();
        GetReportCtrl().viewport()->update();
    });
}

AMySqlConnection* AMySqlReportView::GetMySqlConnection() const {
    return static_cast<AMySqlConnection*>(m_connection.get());
}

void AMySqlReportView::UseConnection(std::function<void(AMySqlConnection&)> use) {
    ConnectionTurn::Take(GetMySqlConnection(), this, [this, use = std::move(use)] {
        if (AMySqlConnection* connection = GetMySqlConnection(); connection != nullptr) {
            use(*connection);
        }
    });
}

QList<int> AMySqlReportView::SelectedRows() {
    QList<int> rows;
    const CReportCtrl& report = GetReportCtrl();
    for (int row = report.GetFirstSelectedItem(); row >= 0; row = report.GetNextSelectedItem(row)) {
        rows.append(row);
    }
    return rows;
}

QString AMySqlReportView::CellText(int row, int column) {
    ReportItem item;
    item.mask = ReportItem::Text;
    item.item = row;
    item.subItem = column;
    return GetReportCtrl().GetItem(item) ? item.text : QString();
}

int AMySqlReportView::CellImage(int row, int column) {
    ReportItem item;
    item.mask = ReportItem::Image;
    item.item = row;
    item.subItem = column;
    return GetReportCtrl().GetItem(item) ? item.image : -1;
}

void AMySqlReportView::ShowOutputLine(const QString& text) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

void AMySqlReportView::SwitchRefreshOn() {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (ToolStates* tools = workBar != nullptr ? workBar->GetToolStates() : nullptr; tools != nullptr) {
        tools->SetToolState(ToolFlag::Refresh, true);
    }
}

void AMySqlReportView::focusInEvent(QFocusEvent* event) {
    SwitchRefreshOn();
    CReportView::focusInEvent(event);
}

void AMySqlReportView::ShowContextMenu(const QPoint& globalPosition) {
    AMenu menu(this);
    FillContextMenu(menu, int(SelectedRows().size()));
    // The chosen command comes back to the view through the main frame's command router.
    menu.TrackPopupMenu(globalPosition, this);
}
