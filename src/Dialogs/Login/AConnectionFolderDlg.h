#pragma once

// Runs the connection folder: the stored logins of every database system, one page per system.
class AConnectionFolderDlg {
public:
    // Opens the folder on the page (0 Oracle, 1 MySQL, 2 InterBase, 3 Velocis, 4 PostgreSQL,
    // 5 MS SQL Server). True only when the folder was closed with OK; the choice is then in
    // ConnectionFolderChoice.
    static bool ShowFolder(int page);
};
