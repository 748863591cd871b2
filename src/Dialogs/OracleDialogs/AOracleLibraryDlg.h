#pragma once

#include "Dialogs/OracleDialogs/AOraclePathObjectDlg.h"

// The form of the Oracle library editor: a library of a schema and the file of external
// routines it names.
class AOracleLibraryDlg : public AOraclePathObjectDlg {
    Q_OBJECT
public:
    enum Control { Schema = 1215, Library = 1214, FileSpec = 1216 };

    AOracleLibraryDlg();
};
