#include "DBUtilities/AUtil.h"
#include "DBUtilities/OracleStoredUnits.h"
#include "DBUtilities/StoredUnitOpen.h"
#include "Frames/AChildFrm.h"
#include "Frames/AView.h"
#include "Frames/AViewContainer.h"
#include "Kernel/ConnectionIds.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/HandOverState.h"
#include "platform/ACommandTarget.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/MacroRecording.h"
#include "platform/MainFrameAccess.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/TemplateOpeners.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMdiArea>

namespace {

QString textOf(const QString* text) {
    return text != nullptr ? *text : QString();
}

// The open editor of a unit comes forward with the caret on the error.
void showErrorInOpenView(QWidget* view, const QString* owner, const QString* name, const QString& kind,
                         const QString* line, const QString* position) {
    if (AChildFrm* frame = AChildFrm::FrameOf(view); frame != nullptr && frame->mdiArea() != nullptr) {
        frame->mdiArea()->setActiveSubWindow(frame);
    }
    view->setFocus();
    if (auto* editor = qobject_cast<AView*>(view); editor != nullptr) {
        editor->SetErrorMarkerCursor(1, textOf(owner), textOf(name), kind, textOf(line), textOf(position));
    }
}

} // namespace

int AUtil::OpenEditorDispatcher(const QString* owner, const QString* name, const QString* line,
                                const QString* position, const QString* typeText, AConnection* connection,
                                QObject*) const {
    HandOverState* state = HandOverState::Application();
    TemplateOpeners* openers = TemplateOpeners::Application();
    if (state == nullptr || openers == nullptr) {
        return 0;
    }
    const int type = typeText != nullptr ? typeText->toInt() : 0;
    state->SetSchemaIntoBox(owner != nullptr ? *owner : QString());
    state->SetIntoBox(name != nullptr ? *name : QString());
    const OracleStoredUnit* unit = OracleStoredUnits::find(type);
    if (unit == nullptr) {
        return 0;
    }
    const QString unitKind = unit->body ? QStringLiteral("2") : QStringLiteral("1");
    if (QWidget* open = ScanForOpenView(owner, name, &unitKind); open != nullptr) {
        showErrorInOpenView(open, owner, name, unitKind, line, position);
        return 1;
    }
    // The unit's editor opens once its source has come from the connection's worker.
    return StoredUnitOpen::Read(
               connection, QCoreApplication::instance(), nullptr, textOf(owner), textOf(name), unitKind,
               [connection, owner = textOf(owner), name = textOf(name), unitKind, line = textOf(line),
                position = textOf(position), unit] {
                   HandOverState* now = HandOverState::Application();
                   TemplateOpeners* open = TemplateOpeners::Application();
                   if (now == nullptr || open == nullptr) {
                       return false;
                   }
                   now->SetSchemaIntoBox(owner);
                   now->SetIntoBox(name);
                   now->SetOpenNameForDebugger(connection, &owner, &name, &unitKind, &line, &position, 0);
                   now->SetElementOfView(nullptr, 0);
                   if (!open->OpenTemplate(unit->editor)) {
                       return false;
                   }
                   const AUtil util;
                   if (AViewContainer* container = util.GetViewContainer(util.GetTheActiveView());
                       container != nullptr) {
                       container->SetNewTitle(owner, name);
                       container->SetType(unit->containerType);
                   }
                   return true;
               })
               ? 1
               : 0;
}

int AUtil::CanExitKorvaneSQL() const {
    HandOverState* state = HandOverState::Application();
    if (state == nullptr) {
        return 1;
    }
    for (const AViewContainer* container : state->GetViewContainerList().Snapshot()) {
        const AChildFrm* frame = AChildFrm::FrameOf(container->GetView());
        if (frame != nullptr && frame->GetCloseDocument() != 0) {
            MessageBox::information(Strings::load(frame->GetCloseDocument()));
            return 0;
        }
    }
    return 1;
}

void AUtil::OpenPreferredConnectionDialog(int atStartup) const {
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    ACommandTarget* frame = MainFrameAccess::Find<ACommandTarget>();
    if (options == nullptr || frame == nullptr) {
        return;
    }
    if (atStartup != 0 && options[Option::ConnectAtStartup] != QStringLiteral("1")) {
        return;
    }
    if (const ConnectionKind* system = ConnectionKinds::ofStartupName(options[Option::StartupDatabase])) {
        frame->OnCommand(system->connectCommand);
    }
}

void AUtil::SetStandardCursor(bool wait) const {
    const MacroRecording* recorder = MainFrameAccess::Find<MacroRecording>();
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
    if (recorder != nullptr && recorder->GetMacroRecording() != 0) {
        // The recorder's cursor tells the user that clicks are being recorded.
        QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    } else if (wait) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}
