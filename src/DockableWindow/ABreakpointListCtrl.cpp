#include "DockableWindow/ABreakpointListCtrl.h"

#include "DBUtilities/AOracleUtil.h"
#include "DockableWindow/DebuggerBar.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "Profiler/AOracleDebuggerDebug.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/Strings.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <vector>

namespace {

constexpr int LineHeading = 786;
constexpr int StatusHeading = 788;
constexpr int InvalidText = 789;
constexpr int ValidText = 790;
constexpr int UncheckedText = 791;

struct TypeImage {
    int type;
    int image;
};

// The work bar's picture of each kind of unit a breakpoint can stand in.
constexpr TypeImage TypeImages[] = {{105, 2}, {114, 3}, {115, 4}, {118, 1}, {130, 10}, {132, 34}, {166, 35}};
constexpr int OtherUnitImage = 79;

std::vector<AOracleBreakpoints::Fields> breakpointFields() {
    std::vector<AOracleBreakpoints::Fields> fields;
    if (HandOverState* state = HandOverState::Application()) {
        state->GetOracleBreakpoints().ForEach(
            [&](const AOracleBreakpoints* record) { fields.push_back(record->GetFields()); });
    }
    return fields;
}

// The editor no longer marks the line: neither as a breakpoint nor as a refused one.
void clearEditorMarks(QObject* view, int line) {
    auto* editor = qobject_cast<CCrystalTextView*>(view);
    CCrystalTextBuffer* buffer = editor != nullptr ? editor->GetTextBuffer() : nullptr;
    if (buffer == nullptr || line < 1 || line > buffer->GetLineCount()) {
        return;
    }
    for (std::uint32_t flag : {LineFlag::Breakpoint, LineFlag::InvalidBreakpoint}) {
        buffer->SetLineFlag(line - 1, flag, false, false);
    }
}

} // namespace

ABreakpointListCtrl::ABreakpointListCtrl(const DeferredPixmaps* images, QWidget* parent)
    : ReportListCtrl(parent), m_images(images) {
    setObjectName(QStringLiteral("BreakpointList"));
}

void ABreakpointListCtrl::SetHeadlineItems() {
    AddColumn(QString(), 0, 200);
    AddColumn(Strings::load(LineHeading), 1, 100);
    AddColumn(Strings::load(StatusHeading), 2, 80);
}

QString ABreakpointListCtrl::UnitText(const AOracleBreakpoints::Fields& fields) {
    if (fields.schema.isEmpty()) {
        return fields.object;
    }
    if (fields.object.isEmpty()) {
        return QString();
    }
    return fields.schema + u'.' + fields.object;
}

int ABreakpointListCtrl::ImageOfType(int type) {
    for (const TypeImage& row : TypeImages) {
        if (row.type == type) {
            return row.image;
        }
    }
    return OtherUnitImage;
}

QString ABreakpointListCtrl::StatusText(const AOracleBreakpoints::Fields& fields) {
    const QString number = fields.breakpoint.trimmed();
    if (number == u"-1") {
        return Strings::load(UncheckedText);
    }
    if (fields.status == 0 || number == u"0") {
        return Strings::load(InvalidText);
    }
    return Strings::load(ValidText);
}

void ABreakpointListCtrl::RefreshEntries() {
    clear();
    int row = 0;
    for (const AOracleBreakpoints::Fields& fields : breakpointFields()) {
        AddItem(row, 0, UnitText(fields), MainImage(m_images, ImageOfType(fields.type)));
        AddItem(row, 1, fields.line);
        AddItem(row, 2, StatusText(fields));
        ++row;
    }
}

void ABreakpointListCtrl::DeleteRecordAt(int position) {
    const std::optional<AOracleBreakpoints::Fields> fields = AOracleUtil::SelectBreakpoint(position);
    AOracleUtil::DeleteBreakpoint(position);
    if (!fields) {
        return;
    }
    const BreakpointKey key{fields->schema, fields->object, fields->nameSpace,
                            fields->line.trimmed().toInt()};
    // The program would still halt on the server's breakpoint: the worker deletes it there.
    AOracleUtil::WithRunningWorker(
        [&](AOracleDebuggerDebug& worker) { worker.RequestBreakpoint(key, true); });
    clearEditorMarks(fields->view.data(), key.line);
}

void ABreakpointListCtrl::DeleteEntry() {
    DeleteSelectedRows(&ABreakpointListCtrl::DeleteRecordAt);
}

void ABreakpointListCtrl::DeleteAllEntry() {
    DeleteAllRows(&ABreakpointListCtrl::DeleteRecordAt);
}

bool ABreakpointListCtrl::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::EditDelete:
        DeleteEntry();
        return true;
    case CommandId::EditDeleteAll:
        DeleteAllEntry();
        return true;
    default:
        return false;
    }
}

void ABreakpointListCtrl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        DeleteEntry();
        return;
    }
    ReportListCtrl::keyPressEvent(event);
}

void ABreakpointListCtrl::contextMenuEvent(QContextMenuEvent* event) {
    ShowDeleteMenu(event->globalPos(), CommandId::EditDelete, CommandId::EditDeleteAll);
}
