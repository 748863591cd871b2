#include "KnowledgeBase/AForumEditThreadChildFrame.h"

#include "KnowledgeBase/AForumEditThreadView.h"

AForumEditThreadChildFrame::AForumEditThreadChildFrame(QWidget* parent) : AChildFrm(parent) {}

AForumEditThreadChildFrame::~AForumEditThreadChildFrame() = default;

bool AForumEditThreadChildFrame::OnCreateClient(AForumEditThreadView* view) {
    AddEditThreadToolBar();
    AddContextHelpToolBar(GetBar(Bar::EditThread));
    SetClient(view);
    return view != nullptr;
}
