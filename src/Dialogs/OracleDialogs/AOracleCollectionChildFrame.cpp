/*
 * Builds the collection editor's window and gives it the edit toolbar.
 */
#include "Dialogs/OracleDialogs/AOracleCollectionChildFrame.h"

AOracleCollectionChildFrame::AOracleCollectionChildFrame(QWidget* parent) : AChildFrm(parent) {
    setObjectName(QStringLiteral("AOracleCollectionChildFrame"));
    AddEditToolBar();
}
