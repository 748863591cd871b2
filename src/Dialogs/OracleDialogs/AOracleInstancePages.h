#pragma once

#include "Dialogs/OracleDialogs/AOracleInstancePage.h"

// The instance parameter viewer's four tabs: form, list control, category and help ids each.
template <int FormId, int ListId, int Category, int GeneralHelpId, int ListHelpId>
class AOracleInstanceCategoryPage : public AOracleInstancePage {
public:
    AOracleInstanceCategoryPage()
        : AOracleInstancePage({FormId, ListId, Category, GeneralHelpId, ListHelpId}) {}
};

using AOracleInstanceBasicDlg = AOracleInstanceCategoryPage<180, 1387, 0, 1200, 1204>;
using AOracleInstanceSpecificDlg = AOracleInstanceCategoryPage<184, 1388, 1, 1203, 1207>;
using AOracleInstanceComplexDlg = AOracleInstanceCategoryPage<193, 1389, 2, 1201, 1205>;
using AOracleInstanceInheritedDlg = AOracleInstanceCategoryPage<194, 1390, 3, 1202, 1206>;
