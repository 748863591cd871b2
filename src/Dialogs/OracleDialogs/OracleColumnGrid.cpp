#include "Dialogs/OracleDialogs/OracleColumnGrid.h"

#include "Frames/AFormView.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "platform/CommandIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <algorithm>

namespace {

constexpr int FlagColumn = 0;
constexpr int NumberColumn = 1;
constexpr int NameColumn = 2;
constexpr int FirstColumns = 2;
constexpr int FlagWidth = 15;
constexpr int NumberWidth = 25;
constexpr int ImageSize = 10;
constexpr int RowHeaderId = 437;
const QColor LoadedBackground(226, 226, 226);

// The flag pictures: a red cross, and a blank one of the same size.
QList<QIcon> FlagImages() {
    QPixmap cross(ImageSize, ImageSize);
    cross.fill(Qt::transparent);
    QPainter painter(&cross);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 0, 0), 2));
    painter.drawLine(1, 1, ImageSize - 2, ImageSize - 2);
    painter.drawLine(ImageSize - 2, 1, 1, ImageSize - 2);
    painter.end();
    QPixmap blank(ImageSize, ImageSize);
    blank.fill(Qt::transparent);
    return {QIcon(cross), QIcon(blank)};
}

} // namespace

OracleColumnGrid::OracleColumnGrid(std::vector<ColumnLayout> columns, int hiddenValues, QWidget* parent)
    : CMyGridView(parent), m_columns(std::move(columns)) {
    GetGrid()->SetDynamicScroll(0);
    GetGrid()->Model()->Reset(FirstColumns + int(m_columns.size()), 1 + hiddenValues);
    // What the user types into a cell is a change of the form.
    connect(GetGrid(), &CGridCtrl::cellEdited, this, [this] { ChangedByUser(); });
    connect(
        GetGrid()->Model(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& from, const QModelIndex& to) { CapitaliseNewNames(from.row(), to.row()); });
}

void OracleColumnGrid::ChangedByUser() const {
    if (m_form != nullptr) {
        m_form->OnControlChanged();
    }
}

void OracleColumnGrid::CapitaliseNewNames(int firstModelRow, int lastModelRow) {
    if (m_appendingLoaded) {
        return;
    }
    ABrowseGridCtrl* grid = GetGrid();
    for (int row = firstModelRow + 1; row <= lastModelRow + 1; ++row) {
        const QString name = grid->GetItemText(row, NameColumn);
        if (!IsLoadedRow(row) && name != name.toUpper()) {
            grid->SetItemText(row, NameColumn, name.toUpper());
        }
    }
}

void OracleColumnGrid::OnInitialUpdate() {
    // The fill's reads go with the form, the window they are sent for.
    FormLoad<>::Start(m_form != nullptr ? static_cast<QObject*>(m_form) : this, FirstFill());
}

FormLoad<> OracleColumnGrid::FirstFill() {
    AView::OnInitialUpdate();
    if (!m_firstTime) {
        co_return;
    }
    SetSimpleMenu(1);
    co_await InitTheGrid(!m_alterMode || m_alterMode() == 0 ? 1 : 0);
}

AOracleConnection* OracleColumnGrid::Oracle() const {
    AConnection* connection = m_form != nullptr ? m_form->GetConnection() : nullptr;
    return connection != nullptr && connection->GetDBType() == DbType::Oracle
               ? static_cast<AOracleConnection*>(connection)
               : nullptr;
}

QStringList OracleColumnGrid::DataTypes() const {
    const QStringList* types = AOracleConnection::GetDataTypes();
    return types != nullptr ? *types : QStringList();
}

FormLoad<> OracleColumnGrid::InitTheGrid(int createMode) {
    ABrowseGridCtrl* grid = GetGrid();
    if (m_firstTime) {
        grid->SetImageList(FlagImages());
        grid->show();
        grid->setGeometry(rect());
    }
    const int hidden = grid->Model()->HiddenColumns();
    grid->Model()->Reset(FirstColumns + int(m_columns.size()), hidden);
    grid->SetEditable(!m_readOnly);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->SetBkColor(Qt::white);
    grid->SetTextColor(Qt::black);
    grid->SetFixedColumnCount(FirstColumns);
    grid->SetEnableDragAndDrop(false);
    SetColumnHeader();
    m_lineCount = 1;
    m_firstTime = false;
    co_await PrepareData(createMode);
}

void OracleColumnGrid::DeInitTheGrid(int flag) {
    if (flag == 0) {
        GetGrid()->Model()->Reset(FirstColumns + int(m_columns.size()), GetGrid()->Model()->HiddenColumns());
        m_lineCount = 1;
    }
}

void OracleColumnGrid::SetColumnHeader() {
    ABrowseGridCtrl* grid = GetGrid();
    grid->SetItemText(0, NumberColumn, Strings::load(RowHeaderId));
    grid->setColumnWidth(FlagColumn, FlagWidth);
    grid->setColumnWidth(NumberColumn, NumberWidth);
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        const int column = FirstColumns + int(index);
        grid->SetItemText(0, column, Strings::load(m_columns[index].headerId));
        grid->setColumnWidth(column, m_columns[index].width);
        if (m_columns[index].toolTipId != 0) {
            grid->Model()->SetHeaderToolTip(column, Strings::load(m_columns[index].toolTipId));
        }
    }
}

void OracleColumnGrid::PrepareRow(int row, bool loaded) {
    ABrowseGridCtrl* grid = GetGrid();
    grid->SetItemImage(row, FlagColumn, NoFlag);
    grid->SetItemFormat(row, NumberColumn, GridFormat::Center | GridFormat::VCenter | GridFormat::SingleLine);
    grid->SetItemText(row, NumberColumn, QString::number(row));
    const QStringList types = DataTypes();
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        const ColumnLayout& layout = m_columns[index];
        const int column = FirstColumns + int(index);
        QStringList choices;
        if (layout.kind == TypeListCell) {
            choices = types;
            if (const QString loadedType = grid->GetItemText(row, column);
                !loadedType.isEmpty() && !choices.contains(loadedType)) {
                // A type the list does not offer stays a choice of its own row.
                choices << loadedType;
            }
        }
        grid->SetItemEditor(row, column, layout.kind, choices);
        if (layout.centred) {
            grid->SetItemFormat(row, column,
                                GridFormat::Center | GridFormat::VCenter | GridFormat::SingleLine);
        }
        if (loaded) {
            grid->SetItemColors(row, column, Qt::black, LoadedBackground);
        }
    }
    // A loaded column keeps its name: a new name would make a second column, not rename this one.
    grid->SetItemReadOnly(row, NameColumn, loaded);
}

void OracleColumnGrid::AppendLoadedRows(const QList<LoadedRow>& rows) {
    ABrowseGridCtrl* grid = GetGrid();
    GridRowModel* model = grid->Model();
    const int first = m_lineCount;
    m_appendingLoaded = true;
    grid->SetRedraw(false);
    grid->SetRowCount(first + int(rows.size()));
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const int row = first + int(index);
        const LoadedRow& loaded = rows[index];
        for (qsizetype cell = 0; cell < loaded.cells.size() && cell < qsizetype(m_columns.size()); ++cell) {
            grid->SetItemText(row, FirstColumns + int(cell), loaded.cells[cell]);
        }
        model->SetHiddenValue(row - 1, LoadedMark, QStringLiteral("1"));
        for (qsizetype hidden = 0; hidden < loaded.hidden.size() && hidden + 1 < model->HiddenColumns();
             ++hidden) {
            model->SetHiddenValue(row - 1, int(hidden) + 1, loaded.hidden[hidden]);
        }
        PrepareRow(row, true);
    }
    m_lineCount += int(rows.size());
    m_appendingLoaded = false;
    // The names shown whole: the column is as wide as the longest, at least as wide as laid out.
    grid->resizeColumnToContents(NameColumn);
    grid->setColumnWidth(NameColumn, std::max(grid->columnWidth(NameColumn), m_columns.front().width));
    grid->SetRedraw(true);
}

void OracleColumnGrid::InsertNewLine() {
    if (m_readOnly) {
        return;
    }
    ABrowseGridCtrl* grid = GetGrid();
    const int row = m_lineCount;
    grid->SetRowCount(row + 1);
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        if (m_columns[index].kind == CheckCell) {
            grid->SetItemText(row, FirstColumns + int(index), QStringLiteral("0"));
        }
    }
    PrepareRow(row, false);
    ++m_lineCount;
}

int OracleColumnGrid::GetLineCount() const {
    return GetGrid()->GetRowCount();
}

QString OracleColumnGrid::GetGridItem(int row, int column) const {
    return GetGrid()->GetItemText(row, column);
}

int OracleColumnGrid::GetRowImage(int row) const {
    return GetGrid()->GetItemImage(row, FlagColumn).value_or(NoFlag);
}

bool OracleColumnGrid::IsLoadedRow(int row) const {
    return GetHiddenValue(row, LoadedMark) == QLatin1String("1");
}

QString OracleColumnGrid::GetHiddenValue(int row, int index) const {
    const GridRowModel* model = GetGrid()->Model();
    if (row < 1 || row > model->rowCount() || index >= model->HiddenColumns()) {
        return QString();
    }
    return model->HiddenValue(row - 1, index);
}

bool OracleColumnGrid::OnDropColumn() {
    if (m_readOnly) {
        return false;
    }
    WaitCursor wait;
    ABrowseGridCtrl* grid = GetGrid();
    QList<int> rows;
    for (const QPoint& cell : grid->GetSelectedCells()) {
        if (cell.x() == NameColumn && !rows.contains(cell.y())) {
            rows << cell.y();
        }
    }
    if (rows.isEmpty()) {
        return false;
    }
    QList<int> added;
    for (int row : rows) {
        if (IsLoadedRow(row)) {
            grid->SetItemImage(row, FlagColumn, GetRowImage(row) == DropFlag ? NoFlag : DropFlag);
        } else {
            added << row;
        }
    }
    // From the bottom up, so the rows still to go keep their indexes.
    std::sort(added.begin(), added.end(), std::greater<>());
    for (int row : added) {
        grid->DeleteRow(row);
        --m_lineCount;
    }
    grid->RenumRowCount(NumberColumn);
    grid->viewport()->update();
    return true;
}

void OracleColumnGrid::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    GetGrid()->SetEditable(!readOnly);
}

bool OracleColumnGrid::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::AddColumn:
        if (!m_readOnly) {
            InsertNewLine();
            ChangedByUser();
        }
        return true;
    case CommandId::DropColumn:
        if (OnDropColumn()) {
            ChangedByUser();
        }
        return true;
    case CommandId::SaveObject:
        if (m_form != nullptr) {
            m_form->OnSaveobjects();
        }
        return true;
    default:
        return CMyGridView::OnCommand(commandId);
    }
}

bool OracleColumnGrid::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case CommandId::AddColumn:
    case CommandId::DropColumn:
        state.enabled = !m_readOnly;
        return true;
    default:
        return CMyGridView::OnUpdateCommand(commandId, state);
    }
}

void OracleColumnGrid::AddKeypadShortcuts(QWidget* window, std::function<OracleColumnGrid*()> grid) {
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_Plus, CommandId::AddColumn},
        {Qt::Key_Minus, CommandId::DropColumn},
    };
    for (const auto& [key, command] : keys) {
        auto* shortcut =
            new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, key)), window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [grid, id = command] {
            if (OracleColumnGrid* target = grid(); target != nullptr) {
                target->OnCommand(id);
            }
        });
    }
}
