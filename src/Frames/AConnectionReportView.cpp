#include "Frames/AConnectionReportView.h"

#include "AMenu/AMenu.h"
#include "Frames/AViewContainer.h"
#include "Kernel/AConnection.h"
#include "Kernel/ConnectionIds.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/ConnectionTurn.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"

namespace {

// Selection shown without the focus, both grid lines, horizontal lines down to the bottom.
constexpr int ReportStyle = CReportCtrl::ShowSelectionAlways | CReportCtrl::HorizontalGrid |
                            CReportCtrl::VerticalGrid | CReportCtrl::GridToBottom;
constexpr int DragCursorResource = 106;

} // namespace

AConnectionReportView::AConnectionReportView(int dbType, int tabCaptionString,
                                             std::span<const Column> columns, QList<QIcon> images,
                                             QWidget* parent)
    : CReportView(parent), m_dbType(dbType), m_tabCaptionString(tabCaptionString), m_columns(columns),
      m_images(std::move(images)) {}

void AConnectionReportView::OnInitialUpdate() {
    const bool first = !GetReportCtrl().IsCreated();
    CReportView::OnInitialUpdate();
    if (!first) {
        return;
    }
    SwitchRefreshOn();
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    AConnection* connection = node != nullptr ? node->GetConnection() : nullptr;
    m_connection = connection != nullptr && connection->GetDBType() == m_dbType ? connection : nullptr;
    const QString shown = TitledDatabase(node != nullptr ? node->GetDatabase() : nullptr);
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
    connect(&report, &CReportCtrl::ItemContextMenu, this, &AConnectionReportView::ShowContextMenu,
            Qt::UniqueConnection);
    PrepareReport(report);
    Reload();
}

bool AConnectionReportView::OnCommand(int commandId) {
    SwitchRefreshOn();
    if (commandId == CommandId::Refresh) {
        if (!Working()) {
            OnFullrefresh();
        }
        return true;
    }
    return CReportView::OnCommand(commandId);
}

bool AConnectionReportView::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId == CommandId::Refresh) {
        state.enabled = !Working();
        return true;
    }
    return CReportView::OnUpdateCommand(commandId, state);
}

bool AConnectionReportView::Working() const {
    return ConnectionTurn::Runs(GetConnection(), this);
}

QString AConnectionReportView::TitledDatabase(const QString* database) const {
    return database != nullptr ? *database : QString();
}

void AConnectionReportView::PrepareReport(CReportCtrl&) {}

void AConnectionReportView::OnFullrefresh() {
    Reload();
}

void AConnectionReportView::Reload() {
    UseConnection([this](AConnection&) {
        GetReportCtrl().DeleteAllItems();
        UpdateList();
        GetReportCtrl().viewport()->update();
    });
}

void AConnectionReportView::UseConnection(std::function<void(AConnection&)> use) {
    ConnectionTurn::Take(GetConnection(), this, [this, use = std::move(use)] {
        if (AConnection* connection = GetConnection(); connection != nullptr) {
            use(*connection);
        }
    });
}

QList<int> AConnectionReportView::SelectedRows() {
    QList<int> rows;
    const CReportCtrl& report = GetReportCtrl();
    for (int row = report.GetFirstSelectedItem(); row >= 0; row = report.GetNextSelectedItem(row)) {
        rows.append(row);
    }
    return rows;
}

QString AConnectionReportView::CellText(int row, int column) {
    ReportItem item;
    item.mask = ReportItem::Text;
    item.item = row;
    item.subItem = column;
    return GetReportCtrl().GetItem(item) ? item.text : QString();
}

int AConnectionReportView::CellImage(int row, int column) {
    ReportItem item;
    item.mask = ReportItem::Image;
    item.item = row;
    item.subItem = column;
    return GetReportCtrl().GetItem(item) ? item.image : -1;
}

void AConnectionReportView::SetCellText(int row, int column, const QString& text) {
    ReportItem cell;
    cell.mask = ReportItem::Text;
    cell.item = row;
    cell.subItem = column;
    cell.text = text;
    GetReportCtrl().SetItem(cell);
}

std::optional<QStringList> AConnectionReportView::ChosenAfterQuestion(const QList<int>& rows,
                                                                      int questionString, int column) {
    if (MessageBox::question(Strings::load(questionString)) != MessageBox::IdYes) {
        return std::nullopt;
    }
    QStringList chosen;
    for (int row : rows) {
        chosen << CellText(row, column).trimmed();
    }
    return chosen;
}

void AConnectionReportView::ShowOutputLine(const QString& text) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

void AConnectionReportView::SwitchRefreshOn() {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (ToolStates* tools = workBar != nullptr ? workBar->GetToolStates() : nullptr; tools != nullptr) {
        tools->SetToolState(ToolFlag::Refresh, true);
    }
}

void AConnectionReportView::focusInEvent(QFocusEvent* event) {
    SwitchRefreshOn();
    CReportView::focusInEvent(event);
}

void AConnectionReportView::ShowContextMenu(const QPoint& globalPosition) {
    AMenu menu(this);
    FillContextMenu(menu, int(SelectedRows().size()));
    // The chosen command comes back to the view through the main frame's command router.
    menu.TrackPopupMenu(globalPosition, this);
}
