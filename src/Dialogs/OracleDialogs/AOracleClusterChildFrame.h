#pragma once

#include "Frames/ATabChildFrm.h"

class AOracleClusterDlg;
class AOracleClusterGridView;

// The window of the Oracle cluster editor: the tabs "Clusterdatas" with the form, "Columns" with
// the key column grid (made when the tab is first shown) and "Show DDL", in the group "Cluster",
// with the edit, context-help and add/drop column bars (also Alt with the keypad's plus and
// minus).
class AOracleClusterChildFrame : public ATabChildFrm {
    Q_OBJECT
public:
    AOracleClusterChildFrame();
    bool OnCreateClient() override;

    AOracleClusterDlg* GetForm() const;
    // Null until the "Columns" tab has been shown.
    AOracleClusterGridView* GetGrid() const;
};
