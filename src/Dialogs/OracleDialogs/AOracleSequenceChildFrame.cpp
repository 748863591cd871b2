#include "Dialogs/OracleDialogs/AOracleSequenceChildFrame.h"

AOracleSequenceChildFrame::AOracleSequenceChildFrame(QWidget* parent) : AChildFrm(parent) {
    setObjectName(QStringLiteral("AOracleSequenceChildFrame"));
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    AddEditToolBar();
    AddContextHelpToolBar();
}
