#pragma once

class QTreeWidget;
class QTreeWidgetItem;

// What a bare Qt tree takes for the same expansion as a node of the program's tree: a tree widget
// of the same size and icon size, showing the same rows (texts and pictures) about the expanded
// item, gets the children the expansion made as plain items under it, opens it and turns the event
// loop until its view has been drawn again. The median of the runs, in ms.
double BareTreeExpansionMs(const QTreeWidget& shaped, const QTreeWidgetItem& expanded, int runs);
