#pragma once

#include <QString>

class AConnection;
class QWidget;

// The sheet "Session Info" of one Oracle session: its row, its statistics and its cursors, shown
// modally; when the session may not read the session view, an error box instead.
namespace OracleSessionSheet {

// Asks the server on the connection's worker whether the session view may be read, as the
// window's command, and then shows the sheet or the box, with the server's reason in the output
// window.
void Open(AConnection* connection, QWidget* window, int sid);
void Show(AConnection& connection, int sid, bool readable, const QString& reason = {});

} // namespace OracleSessionSheet
