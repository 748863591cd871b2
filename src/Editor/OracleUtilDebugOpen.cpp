#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/OracleStoredUnits.h"
#include "DBUtilities/StoredUnitOpen.h"
#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "Editor/EditorHost.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Grid/CMyGridView.h"
#include "Kernel/BusyState.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/TemplateOpeners.h"

#include <QCoreApplication>
#include <QMdiArea>

// Following a debug run into another unit: the unit's editor, opened read-only when none shows
// it, becomes the editor the run marks its current line in.

namespace {

constexpr int ErrorCaption = 5001;

// The debugger namespace of a unit of that kind: bodies "2", triggers "3", the rest "1".
QString namespaceOf(const OracleStoredUnit& unit) {
    if (unit.elementType == 130) {
        return QStringLiteral("3");
    }
    return unit.body ? QStringLiteral("2") : QStringLiteral("1");
}

// The opener's row of a unit kind the debugger can step into; null for another.
const OracleStoredUnit* unitOfKind(const QString& kind) {
    for (const OracleStoredUnit& row : OracleStoredUnits::rows) {
        if (kind == QLatin1StringView(row.unitType) && row.editor != TemplateKind::OracleView) {
            return &row;
        }
    }
    return nullptr;
}

// An answer of the server that comes in after the run has ended opens, marks and locks nothing.
bool runGoesOn() {
    const EditorHost* host = EditorHost::Instance();
    return host != nullptr && host->GetDebuggerRunning();
}

CMyGridView* gridOf(const CSampleView& editor) {
    if (CMyGridView* own = editor.GetGridView(); own != nullptr) {
        return own;
    }
    HandOverState* state = HandOverState::Application();
    return state != nullptr ? static_cast<CMyGridView*>(state->GetTheGrid()) : nullptr;
}

// The editor becomes the run's code view and shows the line.
void makeCodeView(CSampleView& editor, const QString& owner, const QString& name, const QString& nameSpace,
                  const QString& line, int show) {
    editor.SetActualDebugCode(1);
    CMyGridView* grid = gridOf(editor);
    if (CUIThreadOracleDebugger* thread = grid != nullptr ? grid->GetTheDebuggerThread() : nullptr) {
        thread->SetParent(grid, &editor, AChildFrm::FrameOf(&editor));
    }
    if (!line.isEmpty()) {
        editor.SetDebugCursor(show, owner, name, nameSpace, line, 1);
    }
}

void activate(QWidget* view) {
    if (AChildFrm* frame = AChildFrm::FrameOf(view); frame != nullptr && frame->mdiArea() != nullptr) {
        frame->mdiArea()->setActiveSubWindow(frame);
    }
}

// The editor of a unit the debugger shows may not close and takes no typing.
void lock(CSampleView& editor) {
    if (AChildFrm* frame = AChildFrm::FrameOf(&editor); frame != nullptr) {
        frame->SetCloseDocument(StringId::DebugDocumentCloseRefused);
    }
    editor.SetReadOnly(true);
}

// The editor the run showed until now: no longer the code view; a unit's editor may close and
// be edited again.
void release(QWidget* active) {
    auto* editor = qobject_cast<CSampleView*>(active);
    if (editor == nullptr) {
        return;
    }
    editor->SetActualDebugCode(0);
    QString schema;
    QString object;
    if (AUtil().GetTheSchemaObject(editor, &schema, &object) != 0 && !schema.isEmpty() && !object.isEmpty()) {
        if (AChildFrm* frame = AChildFrm::FrameOf(editor); frame != nullptr) {
            frame->SetCloseDocument(0);
        }
        editor->SetReadOnly(false);
    }
}

// Opens the unit's editor on the source handed over, read-only as the run's code view.
void openUnit(AConnection* connection, const QString& owner, const QString& name,
              const QString& unitNamespace, const QString& line, int show, const OracleStoredUnit& unit) {
    HandOverState* state = HandOverState::Application();
    TemplateOpeners* openers = TemplateOpeners::Application();
    if (state == nullptr || openers == nullptr || !runGoesOn()) {
        return;
    }
    state->SetOpenNameForDebugger(connection, &owner, &name, &unitNamespace, &line, nullptr, 0);
    state->SetSchemaIntoBox(owner);
    state->SetIntoBox(name);
    state->SetElementOfView(nullptr, 0);
    state->SetOpenByErrorDoubleClick(0);
    if (!openers->OpenTemplate(unit.editor)) {
        return;
    }
    auto* opened = qobject_cast<CSampleView*>(AUtil().GetTheActiveView());
    if (opened == nullptr) {
        return;
    }
    if (AViewContainer* container = opened->GetContainer(); container != nullptr) {
        container->SetNewTitle(owner, name);
        container->SetType(unit.containerType);
    }
    opened->SetNamespace(unitNamespace);
    lock(*opened);
    makeCodeView(*opened, owner, name, unitNamespace, line, show);
}

// Shows the unit of that kind, as the server named it, in its editor.
void showUnit(AConnection* connection, const QString& owner, const QString& name, const QString& nameSpace,
              const QString& line, int show, const QString& kind, QObject* context) {
    HandOverState* state = HandOverState::Application();
    if (state == nullptr || !runGoesOn()) {
        return;
    }
    const AUtil util;
    auto* open = qobject_cast<CSampleView*>(util.ScanForOpenView(&owner, &name, &nameSpace));
    release(util.GetTheActiveView());
    if (open != nullptr) {
        activate(open);
        lock(*open);
        makeCodeView(*open, owner, name, nameSpace, line, show);
        return;
    }
    const OracleStoredUnit* unit = unitOfKind(kind);
    TemplateOpeners* openers = TemplateOpeners::Application();
    if (unit == nullptr || openers == nullptr) {
        MessageBox::show(QCoreApplication::translate(
                             "AOracleUtil", "Can not open template in OpenStoredUnitTemplateDuringDebug"),
                         Strings::load(ErrorCaption), MessageBox::Icon::Information, MessageBox::Buttons::Ok);
        return;
    }
    // The unit's source comes from the connection's worker; the new editor reads the request
    // while it loads it.
    const QString unitNamespace = namespaceOf(*unit);
    StoredUnitOpen::Read(connection, context, qobject_cast<QWidget*>(context), owner, name, unitNamespace,
                         [connection, owner, name, unitNamespace, line, show, unit] {
                             openUnit(connection, owner, name, unitNamespace, line, show, *unit);
                             return true;
                         });
}

} // namespace

int AOracleUtil::OpenStoredUnitTemplateDuringDebug(AConnection* connection, const QString& owner,
                                                   const QString& name, const QString& nameSpace,
                                                   const QString& line, int show, QObject* context) const {
    HandOverState* state = HandOverState::Application();
    if (state == nullptr) {
        return 0;
    }
    const AUtil util;
    // The call block has no unit of its own: the run went back into the call stub.
    if (owner.isEmpty() && name.isEmpty()) {
        auto* stub = qobject_cast<CSampleView*>(state->GetOracleStub());
        if (stub == nullptr) {
            return 0;
        }
        release(util.GetTheActiveView());
        activate(stub);
        makeCodeView(*stub, owner, name, nameSpace, line, show);
        return 1;
    }
    // The unit's kind comes from the connection's worker; its editor shows once it has answered.
    ConnectionTurn::WindowWork work;
    work.context = context;
    work.window = qobject_cast<QWidget*>(context);
    work.busyText = owner + QLatin1Char('.') + name;
    work.serverPart = [connection, owner, name, nameSpace, line, show, context]() -> std::function<void()> {
        QString error;
        const QString kind = AOracleUtil().GetObjectType(connection, owner, name, nameSpace, &error);
        return [connection, owner, name, nameSpace, line, show, kind, error, context] {
            if (!error.isEmpty()) {
                MessageBox::error(error);
                return;
            }
            showUnit(connection, owner, name, nameSpace, line, show, kind, context);
        };
    };
    work.refused = [] { ShowBusyMessage(StringId::OracleBusy); };
    ConnectionTurn::RunForWindow(connection, std::move(work));
    return 1;
}
