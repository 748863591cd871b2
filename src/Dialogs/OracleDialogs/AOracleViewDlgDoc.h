#pragma once

#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"

// The document of the Oracle view editor: the text of its query pane, which starts with the
// view's query as the tree node read it, or empty for a new view.
class AOracleViewDlgDoc : public CSampleDoc {
    Q_OBJECT
public:
    using CSampleDoc::CSampleDoc;

    // Takes the handed-over query and lets go of the node that handed it over; the form's load
    // titles the window.
    bool OnNewDocument() override;
};
