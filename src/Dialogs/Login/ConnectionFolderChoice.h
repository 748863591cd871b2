#pragma once

// The profile chosen in the connection folder: the page (the database system: 0 Oracle, 1 MySQL,
// 2 InterBase, 3 Velocis, 4 PostgreSQL, 5 MS SQL Server) and the entry (the index in that
// system's profile list), -1 meaning none. The folder writes it; the next login or the main
// frame's folder command reads it and sets both back to -1. One pair for the whole program.
namespace ConnectionFolderChoice {

int GetPage();
int GetEntry();
void SetPage(int page);
void SetEntry(int entry);
// Both back to -1.
void Reset();

} // namespace ConnectionFolderChoice
