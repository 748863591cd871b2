#pragma once

#include "Frames/ADocument.h"

// The document of the Oracle tool windows that name the database they show: it keeps nothing,
// and its title is "Oracle Database : database - user" of the work bar's selected node, or the
// title it is given when no node is selected.
class AOracleDatabaseDoc : public ADocument {
    Q_OBJECT
public:
    using ADocument::ADocument;

    void SetTitle(const QString& title) override;
};
