#pragma once

#include "Frames/ADocument.h"

// The finder's document: it keeps nothing, and its title names the system, the database (for
// MySQL the schema) and the user of the work bar's selected node, whatever title it is given.
class AObjectFinderDoc : public ADocument {
    Q_OBJECT
public:
    using ADocument::ADocument;

    void SetTitle(const QString& title) override;
};
