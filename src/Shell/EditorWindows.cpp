#include "Shell/EditorWindows.h"

#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "Frames/AChildStoredUnitFrame.h"
#include "Frames/CBrowseChildFrame.h"
#include "Frames/CChildFrame.h"
#include "Grid/CMyGridView.h"
#include "Shell/ADocTemplates.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"

#include <QMdiArea>
#include <array>
#include <memory>

namespace {

bool OpenSqlWindow(const QString* path) {
    auto frame = std::make_unique<CChildFrame>();
    auto* document = new CSampleDoc(frame.get());
    auto* view = new CSampleView(document);
    frame->OnCreateClient(view, [document] { return new CSampleView(document); });
    return EditorWindows::ShowDocumentWindow(std::move(frame), document, TemplateKind::Sql, path);
}

// The editor above the result grid of the same document. The grid's first update, once the
// editor's has run, opens the grid's session and runs the handed-over statement; it is asked for
// here because the grid row starts hidden.
bool OpenBrowseWindow(const QString* path) {
    auto frame = std::make_unique<CBrowseChildFrame>();
    CBrowseChildFrame* browseFrame = frame.get();
    auto* document = new CSampleDoc(browseFrame);
    auto* editor = new CSampleView(document);
    auto* grid = new CMyGridView;
    document->AddView(grid);
    grid->SetEditView(editor);
    if (!browseFrame->OnCreateClient(editor, grid)) {
        return false;
    }
    if (!EditorWindows::ShowDocumentWindow(std::move(frame), document, TemplateKind::Browse, path)) {
        return false;
    }
    editor->OnInitialUpdate();
    grid->OnInitialUpdate();
    return true;
}

// The editors of stored units: the unit's tool bar above the editor.
constexpr std::array<TemplateKind, 6> StoredUnitKinds{TemplateKind::Procedure, TemplateKind::Function,
                                                      TemplateKind::Package,   TemplateKind::PackageBody,
                                                      TemplateKind::Type,      TemplateKind::TypeBody};

bool OpenStoredUnitWindow(TemplateKind kind, const QString* path) {
    auto frame = std::make_unique<AChildStoredUnitFrame>();
    auto* document = new CSampleDoc(frame.get());
    auto* view = new CSampleView(document);
    if (!frame->OnCreateClient(view)) {
        return false;
    }
    return EditorWindows::ShowDocumentWindow(std::move(frame), document, kind, path);
}

} // namespace

namespace EditorWindows {

QString DefaultTitle(TemplateKind kind) {
    static int counts[TemplateKindCount] = {};
    const int number = ++counts[static_cast<int>(kind)];
    return QString::fromLatin1(DocTemplateRowOf(kind).documentName) + QString::number(number);
}

// The document's text and title, then the window in the workspace. The views were made first:
// they read what the opener handed over before the document does. False, with the window gone,
// when the document refused.
bool ShowDocumentWindow(std::unique_ptr<AChildFrm> frame, CSampleDoc* document, TemplateKind kind,
                        const QString* path) {
    CKorvaneApp* app = CKorvaneApp::Instance();
    CMainFrame* mainFrame = app != nullptr ? app->GetMainFrame() : nullptr;
    if (mainFrame == nullptr) {
        return false;
    }
    if (path != nullptr) {
        if (!document->OnOpenDocument(*path)) {
            return false;
        }
        document->SetPathName(*path);
    } else {
        document->SetTitle(EditorWindows::DefaultTitle(kind));
        if (!document->OnNewDocument()) {
            return false;
        }
    }
    frame->SetDocument(document);
    AChildFrm* window = frame.release();
    mainFrame->GetMdiArea()->addSubWindow(window);
    window->ActivateFrame();
    return true;
}

void RegisterOpeners(ADocTemplates& templates) {
    templates.SetOpener(TemplateKind::Sql, OpenSqlWindow);
    templates.SetOpener(TemplateKind::Browse, OpenBrowseWindow);
    for (TemplateKind kind : StoredUnitKinds) {
        templates.SetOpener(kind, [kind](const QString* path) { return OpenStoredUnitWindow(kind, path); });
    }
}

} // namespace EditorWindows
