#include "Shell/FormOpener.h"

#include "Editor/AShowDDLView.h"
#include "Frames/AFormView.h"
#include "Frames/ATabChildFrm.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"

#include <QMdiArea>

namespace FormOpener {

namespace {

QMdiArea* Workspace() {
    const CKorvaneApp* app = CKorvaneApp::Instance();
    const CMainFrame* frame = app != nullptr ? app->GetMainFrame() : nullptr;
    return frame != nullptr ? frame->GetMdiArea() : nullptr;
}

bool Show(QMdiArea* area, AChildFrm* frame, AFormView* form) {
    area->addSubWindow(frame);
    if (form != nullptr) {
        form->OnInitialUpdate();
    }
    frame->ActivateFrame();
    area->setActiveSubWindow(frame);
    return true;
}

} // namespace

void InstallShowDDLView() {
    ATabChildFrm::SetShowDDLViewMaker([] { return new AShowDDLView; });
}

bool OpenForm(QMdiArea* area, const FrameMaker& makeFrame, const FormMaker& makeForm) {
    if (area == nullptr) {
        return false;
    }
    AChildFrm* frame = makeFrame();
    AFormView* form = makeForm();
    frame->SetClient(form);
    return Show(area, frame, form);
}

bool OpenTabbed(QMdiArea* area, const TabFrameMaker& makeFrame) {
    if (area == nullptr) {
        return false;
    }
    InstallShowDDLView();
    ATabFrm* frame = makeFrame();
    if (!frame->OnCreateClient()) {
        delete frame;
        return false;
    }
    auto* form = dynamic_cast<AFormView*>(frame->GetViewAt(0));
    if (form == nullptr) {
        form = dynamic_cast<AFormView*>(frame->GetClient());
    }
    return Show(area, frame, form);
}

bool OpenBuilt(QMdiArea* area, const BuiltFrameMaker& makeFrame) {
    if (area == nullptr) {
        return false;
    }
    const auto [frame, form] = makeFrame();
    return Show(area, frame, form);
}

bool OpenBuilt(const BuiltFrameMaker& makeFrame) {
    return OpenBuilt(Workspace(), makeFrame);
}

bool OpenForm(const FrameMaker& makeFrame, const FormMaker& makeForm) {
    return OpenForm(Workspace(), makeFrame, makeForm);
}

bool OpenTabbed(const TabFrameMaker& makeFrame) {
    return OpenTabbed(Workspace(), makeFrame);
}

} // namespace FormOpener
