#pragma once

#include "Editor/CSampleDoc.h"

// The document of the explain plan window: the text of its statement pane, which the window
// explains, with the editor document's font, title and saving.
class AEditExplainPlanDoc : public CSampleDoc {
    Q_OBJECT
public:
    using CSampleDoc::CSampleDoc;

    // The pane starts empty whatever node the window was opened on: it holds the statement the
    // user types, never the node's source, and the next view is no longer the node's.
    bool OnNewDocument() override;
};
