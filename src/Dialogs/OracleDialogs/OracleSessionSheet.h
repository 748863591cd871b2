#pragma once

class AConnection;

// The sheet "Session Info" of one Oracle session: its row, its statistics and its cursors, shown
// modally; when the session may not read the session view, an error box instead.
namespace OracleSessionSheet {

void Show(AConnection& connection, int sid);

} // namespace OracleSessionSheet
