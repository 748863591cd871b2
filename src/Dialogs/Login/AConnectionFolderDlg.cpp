/*
 * Runs the folder sheet modally over the active window; the choice outlives the sheet because
 * ConnectionFolderChoice holds it.
 */
#include "Dialogs/Login/AConnectionFolderDlg.h"

#include "Dialogs/Login/CFolderPropSheet.h"
#include "platform/StringIds.h"

#include <QApplication>

bool AConnectionFolderDlg::ShowFolder(int page) {
    CFolderPropSheet sheet(StringId::ConnectionFolderCaption, QApplication::activeWindow(), page);
    sheet.SetStartPage(page);
    return sheet.exec() == QDialog::Accepted;
}
