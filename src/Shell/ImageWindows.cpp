#include "Shell/ImageWindows.h"

#include "Frames/ANormalChildFrm.h"
#include "ImgViewer/CImgViewerDoc.h"
#include "ImgViewer/CImgViewerView.h"
#include "Shell/ADocTemplates.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Tree/ATreeFile.h"

#include <QFileInfo>
#include <QMdiArea>
#include <memory>

namespace {

QString HandedOverFile() {
    CKorvaneApp* app = CKorvaneApp::Instance();
    const auto* node =
        app != nullptr ? dynamic_cast<const ATreeFile*>(app->State().GetElementOfView()) : nullptr;
    return node != nullptr ? node->GetPath() : QString();
}

bool OpenImage(const QString* path) {
    const QString file = path != nullptr ? *path : HandedOverFile();
    CKorvaneApp* app = CKorvaneApp::Instance();
    CMainFrame* frame = app != nullptr ? app->GetMainFrame() : nullptr;
    if (file.isEmpty() || frame == nullptr) {
        return false;
    }
    return ImageWindows::OpenImageWindow(frame->GetMdiArea(), file);
}

} // namespace

namespace ImageWindows {

void RegisterOpeners(ADocTemplates& templates) {
    templates.SetOpener(TemplateKind::Image, OpenImage);
}

bool OpenImageWindow(QMdiArea* workspace, const QString& path) {
    if (workspace == nullptr) {
        return false;
    }
    auto frame = std::make_unique<ANormalChildFrm>();
    auto* document = new CImgViewerDoc(frame.get());
    if (!document->OnOpenDocument(path)) {
        return false;
    }
    auto* view = new CImgViewerView(document);
    frame->SetClient(view);
    frame->setWindowTitle(QFileInfo(path).fileName());
    ANormalChildFrm* window = frame.release();
    workspace->addSubWindow(window);
    window->ActivateFrame();
    workspace->setActiveSubWindow(window);
    return true;
}

} // namespace ImageWindows
