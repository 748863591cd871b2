#include "DockableWindow/AWatchListCtrl.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/CListCtrlDropTargetImpl.h"
#include "Frames/AView.h"
#include "Frames/AViewContainer.h"
#include "Profiler/AOracleDebuggerDebug.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/Strings.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

constexpr int VariableHeading = 744;
constexpr int ValueHeading = 745;
constexpr int SchemaHeading = 780;
constexpr int ObjectHeading = 781;
constexpr int VariableNotFound = 760;

SharedList<AOracleWatchList>* watchRecords() {
    HandOverState* state = HandOverState::Application();
    return state != nullptr ? &state->GetOracleWatchList() : nullptr;
}

std::vector<AOracleWatchList::Fields> watchFields() {
    std::vector<AOracleWatchList::Fields> fields;
    if (auto* list = watchRecords()) {
        list->ForEach([&](const AOracleWatchList* record) { fields.push_back(record->GetFields()); });
    }
    return fields;
}

bool watches(const AOracleWatchList::Fields& fields, const WatchValue& value) {
    return fields.variable == value.variable && fields.schema == value.schema &&
           fields.object == value.object && fields.nameSpace == value.nameSpace &&
           fields.type.toInt() == value.type;
}

// A typed key names the entry: the edit starts with that character.
bool startsName(const QKeyEvent* event) {
    const int key = event->key();
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    return !command && key >= Qt::Key_0 && key <= Qt::Key_Z && !event->text().isEmpty();
}

} // namespace

// Edits an entry's variable name. The row keeps its text: the list's records decide what it
// shows, so the edited name goes to the record and the rows are built anew.
class WatchNameDelegate : public QStyledItemDelegate {
public:
    explicit WatchNameDelegate(AWatchListCtrl* list) : QStyledItemDelegate(list), m_list(list) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        return index.column() == AWatchListCtrl::Variable
                   ? QStyledItemDelegate::createEditor(parent, option, index)
                   : nullptr;
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const int row = index.row();
            const QString text = line->text();
            // The rows are built anew: after the editor has gone.
            QMetaObject::invokeMethod(
                m_list, [list = m_list, row, text] { list->OnEndLabelEdit(row, text); },
                Qt::QueuedConnection);
        }
    }

private:
    AWatchListCtrl* m_list;
};

AWatchListCtrl::Context AWatchListCtrl::ActiveEditorContext() {
    Context context;
    auto* view = qobject_cast<AView*>(AUtil().GetTheActiveView());
    AViewContainer* container = view != nullptr ? view->GetContainer() : nullptr;
    if (container == nullptr) {
        return context;
    }
    context.schema = container->GetSchema();
    context.object = container->GetObjectA();
    context.type = container->GetType();
    AOracleUtil::CalculateNamespace(context.type, context.nameSpace);
    return context;
}

AWatchListCtrl::AWatchListCtrl(QWidget* parent) : ReportListCtrl(parent) {
    setObjectName(QStringLiteral("WatchList"));
    // Both belong to the list.
    setItemDelegate(new WatchNameDelegate(this));
    new CListCtrlDropTargetImpl(this);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

AWatchListCtrl::~AWatchListCtrl() = default;

void AWatchListCtrl::SetHeadlineItems() {
    AddColumn(Strings::load(VariableHeading), Variable, 150);
    AddColumn(Strings::load(ValueHeading), Value, 300);
    AddColumn(Strings::load(SchemaHeading), Schema, 100);
    AddColumn(Strings::load(ObjectHeading), Object, 100);
}

void AWatchListCtrl::InsertEntry(const Context* context, const QString* variable) {
    if (watchRecords() == nullptr) {
        return;
    }
    AOracleWatchList::Fields fields = AOracleWatchList::Defaults();
    if (context != nullptr) {
        fields.schema = context->schema.isEmpty() ? AOracleWatchList::Unknown() : context->schema;
        fields.object = context->object.isEmpty() ? AOracleWatchList::Unknown() : context->object;
        fields.nameSpace = context->nameSpace;
        if (context->type != 0) {
            fields.type = QString::number(context->type);
        }
    }
    if (variable != nullptr) {
        fields.variable = *variable;
    }
    // The record enters the head of the application's list and belongs to it from then on.
    new AOracleWatchList(std::move(fields));
    RefreshEntries();
    // The new entry is the first row: typing names it.
    clearSelection();
    SelectRow(0);
}

void AWatchListCtrl::RefreshEntries() {
    clear();
    if (watchRecords() == nullptr) {
        return;
    }
    const std::vector<AOracleWatchList::Fields> records = watchFields();
    if (records.empty()) {
        InsertEntry();
        return;
    }
    const QString notFound = Strings::load(VariableNotFound);
    for (const AOracleWatchList::Fields& fields : records) {
        auto* row = new QTreeWidgetItem(this, {fields.variable, notFound, fields.schema, fields.object});
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
}

void AWatchListCtrl::ShowValues(const std::vector<WatchValue>& values) {
    const std::vector<AOracleWatchList::Fields> records = watchFields();
    const QString unknown = AOracleWatchList::Unknown();
    setUpdatesEnabled(false);
    for (int row = 0; row < GetItemCount() && row < static_cast<int>(records.size()); ++row) {
        const AOracleWatchList::Fields& fields = records[static_cast<std::size_t>(row)];
        QTreeWidgetItem* item = topLevelItem(row);
        if (item->text(Variable) == unknown) {
            continue;
        }
        for (const WatchValue& value : values) {
            if (!watches(fields, value)) {
                continue;
            }
            const QString text = value.Text();
            if (item->text(Value) != text) {
                item->setText(Variable, fields.variable);
                item->setText(Value, text);
                item->setText(Schema, fields.schema);
                item->setText(Object, fields.object);
            }
            break;
        }
    }
    setUpdatesEnabled(true);
}

void AWatchListCtrl::RefreshValues(const std::vector<WatchValue>& values) {
    m_runStopped = true;
    ShowValues(values);
}

void AWatchListCtrl::RequestValues() {
    if (!m_runStopped) {
        return;
    }
    std::vector<WatchValue> asked;
    for (const AOracleWatchList::Fields& fields : watchFields()) {
        if (fields.variable != AOracleWatchList::Unknown()) {
            asked.push_back({fields.schema,
                             fields.object,
                             fields.nameSpace,
                             fields.variable,
                             fields.type.toInt(),
                             0,
                             {}});
        }
    }
    AOracleUtil::WithRunningWorker([&](AOracleDebuggerDebug& worker) {
        for (const WatchValue& value : asked) {
            worker.RequestValue(value);
        }
    });
}

bool AWatchListCtrl::DoDropText(const QString& text) {
    const Context context = ActiveEditorContext();
    InsertEntry(&context, &text);
    RequestValues();
    return true;
}

void AWatchListCtrl::OnEndLabelEdit(int row, const QString& text) {
    auto* list = watchRecords();
    if (list == nullptr) {
        return;
    }
    auto* view = qobject_cast<AView*>(AUtil().GetTheActiveView());
    const bool bound = view != nullptr && view->GetContainer() != nullptr;
    const Context context = ActiveEditorContext();
    list->At(row, [&](AOracleWatchList* record) {
        if (bound) {
            record->SetSchema(context.schema);
            record->SetObject(context.object);
            record->SetType(context.type);
            record->SetNamespace(context.nameSpace);
        }
        record->SetVariable(text);
    });
    RefreshEntries();
    clearSelection();
    SelectRow(row);
}

void AWatchListCtrl::DeleteEntry() {
    const int mark = GetSelectionMark();
    DeleteSelectedRows([](int position) { AOracleUtil::DeleteWatchList(position); });
    if (GetItemCount() == 0) {
        InsertEntry();
    }
    clearSelection();
    for (int row = mark; row >= 0 && !SelectRow(row); --row) {
    }
}

void AWatchListCtrl::DeleteAllEntries() {
    DeleteAllRows([](int position) { AOracleUtil::DeleteWatchList(position); });
    InsertEntry();
}

bool AWatchListCtrl::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::DeleteItem:
        DeleteEntry();
        return true;
    case CommandId::DeleteAllItems:
        DeleteAllEntries();
        return true;
    default:
        return false;
    }
}

void AWatchListCtrl::keyPressEvent(QKeyEvent* event) {
    // While the debugger steps by itself the list leaves its keys alone.
    if (AOracleUtil::CheckAutoskip() != 0) {
        return;
    }
    if (event->key() == Qt::Key_Insert) {
        const Context context = ActiveEditorContext();
        InsertEntry(&context);
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        DeleteEntry();
        return;
    }
    const int row = GetSelectionMark();
    if (startsName(event) && row >= 0 && state() != QAbstractItemView::EditingState) {
        QTreeWidgetItem* item = topLevelItem(row);
        editItem(item, Variable);
        if (auto* edit = qobject_cast<QLineEdit*>(indexWidget(indexFromItem(item, Variable)))) {
            edit->setText(event->text());
            edit->deselect();
        }
        return;
    }
    ReportListCtrl::keyPressEvent(event);
}

void AWatchListCtrl::contextMenuEvent(QContextMenuEvent* event) {
    ShowDeleteMenu(event->globalPos(), CommandId::DeleteItem, CommandId::DeleteAllItems);
}
