#include "DBUtilities/AUtil.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandIds.h"
#include "Shell/StartupConnection.h"
#include "Shell/TemplateIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QCursor>

namespace {

struct StoredUnitRow {
    int type;
    TemplateKind kind;
};

constexpr StoredUnitRow storedUnits[] = {
    {118, TemplateKind::Procedure},  {105, TemplateKind::Function},
    {114, TemplateKind::Package},    {115, TemplateKind::PackageBody},
    {132, TemplateKind::Type},       {133, TemplateKind::TypeBody},
    {166, TemplateKind::TypeBody},   {130, TemplateKind::OracleOnlyTrigger},
    {135, TemplateKind::OracleView},
};

} // namespace

int AUtil::OpenEditorDispatcher(const QString* owner, const QString* name, const QString* line,
                                const QString* position, const QString* typeText, AConnection* connection,
                                QObject*) const {
    CKorvaneApp* app = CKorvaneApp::Instance();
    if (app == nullptr) {
        return 0;
    }
    const int type = typeText != nullptr ? typeText->toInt() : 0;
    app->State().SetSchemaIntoBox(owner != nullptr ? *owner : QString());
    app->State().SetIntoBox(name != nullptr ? *name : QString());
    const QString unitKind =
        (type == 115 || type == 133 || type == 166) ? QStringLiteral("2") : QStringLiteral("1");
    for (const StoredUnitRow& row : storedUnits) {
        if (row.type == type) {
            app->State().SetOpenNameForDebugger(connection, owner, name, &unitKind, line, position, 0);
            app->State().SetElementOfView(nullptr, 0);
            app->OpenTemplate(row.kind);
            return 1;
        }
    }
    return 0;
}

int AUtil::CanExitKorvaneSQL() const {
    CKorvaneApp* app = CKorvaneApp::Instance();
    if (app == nullptr) {
        return 1;
    }
    for (const AViewContainer* container : app->State().GetViewContainerList().Snapshot()) {
        const AChildFrm* frame = AChildFrm::FrameOf(container->GetView());
        if (frame != nullptr && frame->GetCloseDocument() != 0) {
            MessageBox::information(Strings::load(frame->GetCloseDocument()));
            return 0;
        }
    }
    return 1;
}

void AUtil::OpenPreferredConnectionDialog(int atStartup) const {
    CKorvaneApp* app = CKorvaneApp::Instance();
    APreferences* preferences = app != nullptr ? app->GetPreferences() : nullptr;
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    if (options == nullptr || app->GetMainFrame() == nullptr) {
        return;
    }
    if (atStartup != 0 && options[Option::ConnectAtStartup] != QStringLiteral("1")) {
        return;
    }
    if (const int command = StartupConnectCommand(options[Option::StartupDatabase]); command != 0) {
        app->GetMainFrame()->OnCommand(command);
    }
}

void AUtil::SetStandardCursor(bool wait) const {
    CKorvaneApp* app = CKorvaneApp::Instance();
    CMainFrame* frame = app != nullptr ? app->GetMainFrame() : nullptr;
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
    if (frame != nullptr && frame->GetMacroRecording() != 0) {
        // The recorder's cursor tells the user that clicks are being recorded.
        QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    } else if (wait) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}
