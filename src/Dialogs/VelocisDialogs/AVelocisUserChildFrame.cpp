#include "Dialogs/VelocisDialogs/AVelocisUserChildFrame.h"

AVelocisUserChildFrame::AVelocisUserChildFrame(QWidget* parent) : AChildFrm(parent) {
    setObjectName(QStringLiteral("AVelocisUserChildFrame"));
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    AddEditToolBar();
    AddContextHelpToolBar();
}
