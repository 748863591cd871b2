#include "Frames/Forms/ADialogController.h"

#include "Frames/Forms/DialogControls.h"
#include "Kernel/ACursor.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

using namespace ControllerKind;

bool ShowsValue(int kind) {
    return kind == PictureCombo || kind == Edit || kind == CheckButton || kind == SpinEdit ||
           kind == CheckBox;
}

bool IsGroupButton(int kind) {
    return kind == GroupBackButton || kind == GroupForwardButton || kind == GroupAllBackButton ||
           kind == GroupAllForwardButton;
}

bool OpensGroup(int kind) {
    return kind == GroupLeftList || kind == GroupRightList || IsGroupButton(kind);
}

// The kind a list's messages name; 0 for an item without a list.
int ListKindOf(int kind) {
    switch (kind) {
    case PictureCombo:
    case ComboBox:
        return kind;
    case ListBox:
    case GroupLeftList:
    case GroupRightList:
        return ListBox;
    default:
        return 0;
    }
}

QString OneColumnMessage(int listKind) {
    switch (listKind) {
    case ComboBox:
        return QStringLiteral("Only 1 select is allowed for select combobox in the dialog controller.");
    case PictureCombo:
        return QStringLiteral("Only 1 select is allowed for select combox in the dialog controller.");
    default:
        return QStringLiteral("Only 1 select is allowed for select listbox in the dialog controller.");
    }
}

int CheckStateOf(const ADialogControllerItem& item) {
    const QString value = item.value.trimmed();
    const int flag = item.compareChecked != 0 ? 1 : 0;
    const QString& compared = flag != 0 ? item.checkedText : item.uncheckedText;
    return value == compared ? flag : 1 - flag;
}

// A fetch that gave a row: at once, or with a NULL column (the Oracle cursor's 1405).
bool GaveRow(int fetched) {
    return fetched == 0 || fetched == 1405;
}

} // namespace

ADialogController::ADialogController() {
    InitDatas();
}

ADialogController::~ADialogController() {
    DestroyAllElements();
}

void ADialogController::InitDatas() {
    m_mainSelect.clear();
    m_mainCursor.reset();
    m_items.clear();
    for (auto& group : m_groups) {
        group.reset();
    }
    m_groupCount = 0;
    m_mainDialog = nullptr;
}

void ADialogController::DestroyAllElements() {
    m_mainCursor.reset();
    m_items.clear();
    for (auto& group : m_groups) {
        group.reset();
    }
    m_groupCount = 0;
}

void ADialogController::SetMainCursor(std::unique_ptr<ACursor> cursor) {
    m_mainCursor = std::move(cursor);
}

void ADialogController::SetMainSelect(const QString* statement) {
    if (statement != nullptr) {
        m_mainSelect = *statement;
    }
}

const ADialogListBoxGroup* ADialogController::GetGroup(int index) const {
    if (index < 0 || index >= MaxGroups) {
        return nullptr;
    }
    return m_groups[static_cast<std::size_t>(index)].get();
}

void ADialogController::AddItem(ADialogControllerItem& item) {
    if (GetCountItem() >= MaxItems) {
        MessageBox::showMessage(QStringLiteral("MAXCONTROLLERITEMS reached."));
        return;
    }
    ADialogControllerItem copy = item;
    copy.columnBuffer = nullptr;
    copy.value.clear();
    m_items.push_back(std::move(copy));
    item.ClearDatas();
}

void ADialogController::OnInitialUpdate() {
    if (m_mainDialog == nullptr) {
        return;
    }
    for (const ADialogControllerItem& item : m_items) {
        if (item.kind == SpinEdit) {
            m_mainDialog->SetSpinRange(item.spinId, item.GetRangeLower(), item.GetRangeUpper(),
                                       item.GetRangeDelta());
        }
    }
}

std::vector<ADialogController::ListSelect> ADialogController::ListSelects() const {
    std::vector<ListSelect> selects;
    // The groups as the pass counts them: each right list closes one.
    int groups = 0;
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        const ADialogControllerItem& item = m_items[index];
        if (OpensGroup(item.kind) && groups >= MaxGroups) {
            break;
        }
        if (item.kind == GroupRightList) {
            ++groups;
        }
        if (const int listKind = ListKindOf(item.kind); listKind != 0 && !item.listSelect.isEmpty()) {
            selects.push_back({index, item.listSelect, listKind});
        }
    }
    return selects;
}

std::vector<ADialogController::ListRead>
ADialogController::ReadLists(ACursor* cursor, AConnection* connection,
                             const std::vector<ListSelect>& selects) {
    std::vector<ListRead> reads;
    for (const ListSelect& select : selects) {
        ListRead read;
        read.item = select.item;
        if (cursor != nullptr && connection != nullptr) {
            MessageBox::HeldBoxes held;
            read.rows = RunListSelect(*cursor, connection, select.statement, select.listKind);
            read.boxes = held.Take();
        }
        reads.push_back(std::move(read));
    }
    return reads;
}

void ADialogController::SubmitDatasToScreen(int alterMode, std::vector<ListRead> lists) {
    if (m_mainDialog == nullptr) {
        return;
    }
    m_listReads = std::move(lists);
    // The groups are made by this pass; a form loaded again would otherwise count its groups
    // twice and reach the limit.
    for (auto& group : m_groups) {
        group.reset();
    }
    m_groupCount = 0;
    for (ADialogControllerItem& item : m_items) {
        if (ShowItem(item, alterMode) == Pass::Stop) {
            break;
        }
    }
    m_listReads.clear();
}

ADialogController::Pass ADialogController::ShowItem(ADialogControllerItem& item, int alterMode) {
    DialogControls& dialog = *m_mainDialog;
    if ((item.enabledInCreateMode == 0 && alterMode == 0) ||
        (item.enabledInAlterMode == 0 && alterMode != 0)) {
        dialog.EnableControl(item.controlId, false);
    }
    if (ShowsValue(item.kind) && alterMode == 0 && item.value.isEmpty()) {
        item.value = item.defaultValue;
    }
    switch (item.kind) {
    case Edit:
    case SpinEdit:
        dialog.SetControlText(item.controlId, item.value);
        break;
    case CheckButton:
        dialog.SetCheck(item.controlId, item.value.trimmed() == QLatin1String("1") ? 1 : 0);
        break;
    case CheckBox:
        dialog.SetCheck(item.controlId, CheckStateOf(item));
        break;
    case PictureCombo:
        ShowPictureCombo(item);
        break;
    case ListBox:
        dialog.ResetContent(item.controlId);
        FillList(item);
        dialog.ClearSelection(item.controlId);
        break;
    case ComboBox:
        ShowComboBox(item);
        break;
    case GroupLeftList:
        if (OpenGroup(item.kind, item.controlId) == nullptr) {
            return Pass::Stop;
        }
        dialog.ResetContent(item.controlId);
        FillList(item);
        dialog.ClearSelection(item.controlId);
        break;
    case GroupRightList:
        if (OpenGroup(item.kind, item.controlId) == nullptr) {
            return Pass::Stop;
        }
        CloseGroup(item);
        break;
    default:
        if (IsGroupButton(item.kind) && OpenGroup(item.kind, item.controlId) == nullptr) {
            return Pass::Stop;
        }
        break;
    }
    return Pass::Go;
}

void ADialogController::ShowPictureCombo(const ADialogControllerItem& item) {
    DialogControls& dialog = *m_mainDialog;
    if (item.uppercase != 0) {
        dialog.SetUppercase(item.controlId);
    }
    dialog.ResetContent(item.controlId);
    const bool showsNone = item.value.isEmpty() && item.noNone == 0;
    const QString none = Strings::load(StringId::NoneElement);
    if (showsNone) {
        dialog.AddEntry(item.controlId, none, item.image);
    }
    if (item.listSelect.isEmpty()) {
        dialog.AddEntry(item.controlId, item.value, item.image);
    } else {
        const std::optional<QStringList> rows = TakeListRead(item);
        if (!rows) {
            return;
        }
        for (const QString& row : *rows) {
            dialog.AddEntry(item.controlId, row, item.image);
        }
    }
    // The value's entry, or none: Qt would leave the first entry added to an empty box selected.
    const qsizetype selected = dialog.GetEntries(item.controlId).indexOf(showsNone ? none : item.value);
    dialog.SetCurSel(item.controlId, static_cast<int>(selected));
}

void ADialogController::ShowComboBox(const ADialogControllerItem& item) {
    DialogControls& dialog = *m_mainDialog;
    dialog.ResetContent(item.controlId);
    FillList(item);
    // The entry that is the value, ignoring case; else the first that begins with it.
    const QStringList entries = dialog.GetEntries(item.controlId);
    auto found = std::find_if(entries.begin(), entries.end(), [&item](const QString& entry) {
        return entry.compare(item.value, Qt::CaseInsensitive) == 0;
    });
    if (found == entries.end()) {
        found = std::find_if(entries.begin(), entries.end(), [&item](const QString& entry) {
            return entry.startsWith(item.value, Qt::CaseInsensitive);
        });
    }
    dialog.SetCurSel(item.controlId, found == entries.end() ? -1 : static_cast<int>(found - entries.begin()));
}

void ADialogController::FillList(const ADialogControllerItem& item) {
    QStringList entries = item.entries;
    if (!item.listSelect.isEmpty()) {
        // A statement that fails leaves what it gave before the failure.
        entries = TakeListRead(item).value_or(QStringList());
    }
    for (const QString& entry : entries) {
        m_mainDialog->AddEntry(item.controlId, entry, -1);
    }
}

std::optional<QStringList> ADialogController::TakeListRead(const ADialogControllerItem& item) {
    const auto index = static_cast<std::size_t>(&item - m_items.data());
    const auto read = std::find_if(m_listReads.begin(), m_listReads.end(),
                                   [index](const ListRead& list) { return list.item == index; });
    if (read == m_listReads.end()) {
        return std::nullopt;
    }
    for (const MessageBox::Request& box : read->boxes) {
        MessageBox::show(box.text, box.caption, box.icon, box.buttons);
    }
    return std::move(read->rows);
}

std::optional<QStringList> ADialogController::RunListSelect(ACursor& cursor, AConnection* connection,
                                                            const QString& statement, int listKind) {
    QString text = statement;
    cursor.Instantiate(connection, &text, 1);
    const int columns = cursor.countFields(connection);
    if (columns != 1) {
        // A statement the server refused has shown its own box and has no columns.
        if (columns != 0 || cursor.GetErrorText()->isEmpty()) {
            MessageBox::showMessage(OneColumnMessage(listKind));
        }
        cursor.close();
        return std::nullopt;
    }
    QString buffer;
    if (cursor.describeSelect(connection, &buffer) != 0 || cursor.execute() != 0) {
        cursor.display_error();
        cursor.close();
        return std::nullopt;
    }
    QStringList rows;
    while (cursor.fetch() == 0) {
        rows.append(buffer);
    }
    cursor.close();
    return rows;
}

ADialogListBoxGroup* ADialogController::OpenGroup(int kind, int controlId) {
    if (m_groupCount >= MaxGroups) {
        MessageBox::showMessage(QStringLiteral("You are at the limit of controlled list boxes"));
        return nullptr;
    }
    auto& group = m_groups[static_cast<std::size_t>(m_groupCount)];
    if (kind == GroupLeftList || group == nullptr) {
        group = std::make_unique<ADialogListBoxGroup>();
    }
    switch (kind) {
    case GroupLeftList:
        group->leftList = controlId;
        break;
    case GroupRightList:
        group->rightList = controlId;
        break;
    case GroupBackButton:
        group->backButton = controlId;
        break;
    case GroupForwardButton:
        group->forwardButton = controlId;
        break;
    case GroupAllBackButton:
        group->allBackButton = controlId;
        break;
    case GroupAllForwardButton:
        group->allForwardButton = controlId;
        break;
    default:
        break;
    }
    return group.get();
}

void ADialogController::CloseGroup(const ADialogControllerItem& item) {
    DialogControls& dialog = *m_mainDialog;
    const ADialogListBoxGroup& group = *m_groups[static_cast<std::size_t>(m_groupCount)];
    dialog.ResetContent(item.controlId);
    FillList(item);
    dialog.ClearSelection(item.controlId);
    // What is assigned already is no longer available: every entry of the same whole text,
    // whatever its case, leaves the left list. A longer entry that merely begins with it stays.
    const QStringList assigned = dialog.GetEntries(item.controlId);
    const QStringList available = dialog.GetEntries(group.leftList);
    for (qsizetype index = available.size() - 1; index >= 0; --index) {
        const bool taken = std::any_of(assigned.begin(), assigned.end(), [&](const QString& entry) {
            return entry.compare(available[index], Qt::CaseInsensitive) == 0;
        });
        if (taken) {
            dialog.DeleteEntry(group.leftList, static_cast<int>(index));
        }
    }
    dialog.ClearSelection(group.leftList);
    ++m_groupCount;
}

ADialogController::MainRow ADialogController::ReadMainRow(ACursor& cursor, AConnection* connection,
                                                          QString statement) {
    MainRow read;
    MessageBox::HeldBoxes held;
    const auto fail = [&] {
        cursor.display_error();
        cursor.close();
    };
    cursor.Instantiate(connection, &statement, 1);
    const int columns = std::min(cursor.countFields(connection), MaxColumns);
    if (columns == 0 && !cursor.GetErrorText()->isEmpty()) {
        cursor.close();
    } else {
        // Each value arrives whole, whatever its length; without a row every value is empty.
        read.values.resize(static_cast<std::size_t>(columns));
        bool described = true;
        for (QString& buffer : read.values) {
            if (cursor.describeSelect(connection, &buffer) != 0) {
                described = false;
                break;
            }
        }
        if (!described || cursor.execute() != 0) {
            fail();
        } else {
            const int fetched = cursor.fetch();
            read.found = GaveRow(fetched);
            cursor.close();
            read.loaded = true;
        }
    }
    read.boxes = held.Take();
    return read;
}

int ADialogController::TakeMainRow(MainRow& row) {
    for (const MessageBox::Request& box : row.boxes) {
        MessageBox::show(box.text, box.caption, box.icon, box.buttons);
    }
    if (!row.loaded) {
        return 0;
    }
    for (int column = 1; column <= static_cast<int>(row.values.size()); ++column) {
        ConnectBuffer(column, &row.values[static_cast<std::size_t>(column - 1)]);
    }
    ShiftBuffer();
    return 1;
}

void ADialogController::ConnectBuffer(int column, QString* buffer) {
    for (ADialogControllerItem& item : m_items) {
        if (item.column == column) {
            item.columnBuffer = buffer;
        }
    }
}

void ADialogController::ShiftBuffer() {
    for (ADialogControllerItem& item : m_items) {
        if (item.columnBuffer != nullptr) {
            item.value = *item.columnBuffer;
        }
    }
    ReleaseBuffers();
}

void ADialogController::ReleaseBuffers() {
    for (ADialogControllerItem& item : m_items) {
        item.columnBuffer = nullptr;
    }
}

void ADialogController::MoveSelectedEntries(int fromListId, int toListId) {
    if (m_mainDialog == nullptr) {
        return;
    }
    DialogControls& dialog = *m_mainDialog;
    const QList<int> selected = dialog.GetSelection(fromListId);
    const QStringList entries = dialog.GetEntries(fromListId);
    dialog.ClearSelection(fromListId);
    for (int index : selected) {
        dialog.AddEntry(toListId, entries.value(index), -1);
    }
    for (auto index = selected.crbegin(); index != selected.crend(); ++index) {
        dialog.DeleteEntry(fromListId, *index);
    }
}

void ADialogController::MoveAllEntries(int fromListId, int toListId) {
    if (m_mainDialog == nullptr) {
        return;
    }
    DialogControls& dialog = *m_mainDialog;
    const QStringList entries = dialog.GetEntries(fromListId);
    for (const QString& entry : entries) {
        dialog.AddEntry(toListId, entry, -1);
    }
    for (qsizetype index = entries.size() - 1; index >= 0; --index) {
        dialog.DeleteEntry(fromListId, static_cast<int>(index));
    }
}

QStringList ADialogController::GetListBoxArray(int listId) const {
    return m_mainDialog != nullptr ? m_mainDialog->GetEntries(listId) : QStringList();
}

QStringList ADialogController::GetSelectedListBoxArray(int listId) const {
    QStringList selected;
    if (m_mainDialog == nullptr) {
        return selected;
    }
    const QStringList entries = m_mainDialog->GetEntries(listId);
    for (int index : m_mainDialog->GetSelection(listId)) {
        selected.append(entries.value(index));
    }
    return selected;
}

void ADialogController::PutListBoxIntoStringArray(QStringList& array, int listId) const {
    array += GetListBoxArray(listId);
}
