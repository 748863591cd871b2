#include "Dialogs/OracleDialogs/AOracleProfileChildFrame.h"

AOracleProfileChildFrame::AOracleProfileChildFrame(QWidget* parent) : AChildFrm(parent) {
    setObjectName(QStringLiteral("AOracleProfileChildFrame"));
    AddEditToolBar();
}
