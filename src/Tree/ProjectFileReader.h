#pragma once

#include "Tree/ProjectFileFormat.h"

#include <QHash>
#include <QList>

class ProgressDisplay;
class ATreeElement;
class CWorkBar;
class ProjectFileInput;

// Rebuilds the nodes of a project file's entries below the work bar's project root, after the
// existing children: each node is made by its class name, takes its stored parameters back and is
// created into the tree. A node that cannot be made or created is left out with its subtree and
// reading goes on; bytes that are no entry stop it. Clones are connected to their source nodes
// among the nodes this file made.
class ProjectFileReader {
public:
    ProjectFileReader(CWorkBar& workBar, const QString& path) : m_workBar(workBar), m_path(path) {}

    // False when reading stopped at bytes that are no entry, or at a node that lacked one of its
    // parameters; the nodes made before stay.
    bool ReadEntries(ProjectFileInput& input);

private:
    struct Made {
        int level;
        ATreeElement* node;
        bool expanded;
        bool hasChildren = false;
    };
    enum class Outcome { Created, Skipped, Broken };

    // Makes the entry's node under the parent; on success it is in made.
    Outcome MakeNode(const ProjectFileFormat::Entry& entry, Made& parent, Made& made);
    static void TakeParameters(ATreeElement& node, QStringList parameters);
    // A node whose children come from the file has them loaded: its placeholder goes.
    static void PrepareForChildren(Made& parent);
    // Before a clone is created: the connection of its source node, when that is already made.
    void RepairCloneElement(ATreeElement& clone) const;
    // After reading: every clone takes its source node's connection, or none when the file has
    // no source for it; every node made counts its children again.
    void RepairCloneElements() const;
    ATreeElement* FindProjectIndicator(const QString& identity) const;
    void ApplyExpandedStates() const;
    void ShowProgress(int total);
    void Report(const QString& text) const;

    CWorkBar& m_workBar;
    QString m_path;
    ProgressDisplay* m_progress = nullptr;
    int m_createdCount = 0;
    QList<Made> m_made;
    QHash<QString, ATreeElement*> m_sources;
};
