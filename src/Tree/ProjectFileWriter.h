#pragma once

#include "Tree/ProjectFileOutput.h"

#include <QHash>

class ATreeElement;
class AConnection;
class CWorkBar;
class QTreeWidgetItem;

// Turns the work bar's tree into the bytes of a project file: the project root's label, then,
// depth first, every node below it, a node's children only when they are loaded. Placeholder
// items are no nodes and are never written.
class ProjectFileWriter {
public:
    explicit ProjectFileWriter(CWorkBar& workBar) : m_workBar(workBar) {}

    ProjectFileOutput Write();

    // The items of the item, its following siblings and all their descendants, placeholders
    // excepted.
    static int CountTreeElement(const QTreeWidgetItem* item);
    // The first registered connection node (not a clone) of the connection; null for none.
    static ATreeElement* FindConnectionRoot(const CWorkBar& workBar, const AConnection* connection);

private:
    // The written nodes below the item, each with the number that stands for it in the file.
    void NumberChildren(const QTreeWidgetItem* parent);
    void WriteChildren(const QTreeWidgetItem* parent, int level, int total, ProjectFileOutput& output);
    bool ChildrenAreWritten(const QTreeWidgetItem* item, const ATreeElement* node) const;
    QString IdentityOf(const ATreeElement* node) const;

    CWorkBar& m_workBar;
    QHash<const ATreeElement*, int> m_numbers;
};
