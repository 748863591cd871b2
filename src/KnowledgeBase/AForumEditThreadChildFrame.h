#pragma once

#include "Frames/AChildFrm.h"

class AForumEditThreadView;

// The new-thread window: the edit-thread bar and the context-help bar over one thread editor.
class AForumEditThreadChildFrame : public AChildFrm {
    Q_OBJECT
public:
    explicit AForumEditThreadChildFrame(QWidget* parent = nullptr);
    ~AForumEditThreadChildFrame() override;

    bool OnCreateClient(AForumEditThreadView* view);
};
