#pragma once

#include "Dialogs/OracleDialogs/AOraclePathObjectDlg.h"

// The form of the Oracle directory editor: a directory and its path on the database server.
// Every directory belongs to SYS, so the form lists, loads and titles them under SYS whatever
// folder it was opened from.
class AOracleDirectoryDlg : public AOraclePathObjectDlg {
    Q_OBJECT
public:
    enum Control { Directory = 339, PathName = 337 };

    AOracleDirectoryDlg();
};
