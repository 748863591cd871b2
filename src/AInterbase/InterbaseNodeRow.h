#pragma once

#include "Tree/TreeFamilyRow.h"

class InterbaseListingWorker;
struct InterbaseListingInput;

// A listing whose rows need more than one statement, run on the listing's worker: false with the
// server's message (kept by the worker).
using InterbaseListing = bool (*)(InterbaseListingWorker& worker, const InterbaseListingInput& input);

// What tells one InterBase node class from the others, beyond what every tree's row holds.
struct InterbaseNodeRow {
    TreeFamilyRow family;
    // The picture of a system object (stored parameter 2 reads "1"); 0 for a kind without one.
    int systemIconId = 0;
    int systemImageIndex = 0;
    // Any flag but 0 marks a system object: the server flags the triggers it makes for a check
    // constraint with 3.
    bool anyFlagIsSystem = false;
    // A copy is labelled with its connection: "text - CONNECT - USER".
    bool cloneWithConnection = false;
    // The node's statements count and list by the index behind it (stored parameter 2 where the
    // kind keeps it, the listing's detail otherwise).
    bool byIndex = false;
    int indexParameter = -1;
    // The kind's own listing; null for the row's statement.
    InterbaseListing listing = nullptr;
};
