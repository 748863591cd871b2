#pragma once

#include <QString>

// The privilege matrix of the MySQL user manager: one column per global privilege flag of an
// account, each cell an image that tells its state, and the statement that saves a flagged cell.
namespace MySqlPrivilegeMatrix {

// The report's columns: the picture, User, Host, then the fourteen privilege flags.
inline constexpr int UserColumn = 1;
inline constexpr int HostColumn = 2;
inline constexpr int FirstPrivilegeColumn = 3;
inline constexpr int LastPrivilegeColumn = 16;
inline constexpr int ColumnCount = LastPrivilegeColumn + 1;

// The images of a privilege cell.
enum Image { UserImage = 0, Granted = 1, NotGranted = 2, FlaggedGranted = 3, FlaggedNotGranted = 4 };
// What a row command or a double click does to a cell.
enum class Change { Toggle, RevokeAll, GrantAll };

// The image of a cell as read from the server: granted exactly for "Y".
int ImageOfValue(const QString& value);
// The image after the change; a cell without a privilege image stays as it is.
int Changed(int image, Change change);
bool IsFlagged(int image);

// What saves a flagged cell: GRANT or REVOKE of the column's privilege ON *.* for the account,
// for the Grant column the grant option. The account comes as 'user'@'host' of string literals of
// the session; empty outside the privilege columns or for a cell that is not flagged.
QString SaveStatement(int column, int image, const QString& account);

} // namespace MySqlPrivilegeMatrix
