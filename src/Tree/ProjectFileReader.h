#pragma once

#include "Tree/NodeAnswerGuard.h"
#include "Tree/ProjectFileFormat.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <functional>
#include <memory>

class ProgressDisplay;
class ATreeElement;
class CWorkBar;

// Rebuilds the nodes of a project file's entries below the work bar's project root, after the
// existing children, in two steps. Prepare makes every node by its class name and gives it its
// stored parameters without touching the tree, so a file that cannot be used changes nothing.
// Build then creates the nodes into the tree: a node whose creation fails without an item (a
// cancelled login) is left out with its subtree, while one that failed but made its item (a
// connection whose reconnect failed) stays with its saved subtree below it, and clones are connected to their
// source nodes among the nodes this file made. A node of a class that the program does not know is left out
// with its subtree as well, and said so. A connection node that logs on with its stored values
// holds the rest of the file until its logon answers: the window's thread returns to its event
// loop meanwhile, and the nodes below the connection node are made with its connection.
class ProjectFileReader : public std::enable_shared_from_this<ProjectFileReader> {
public:
    ProjectFileReader(CWorkBar& workBar, const QString& path) : m_workBar(workBar), m_path(path) {}
    ~ProjectFileReader();
    ProjectFileReader(const ProjectFileReader&) = delete;
    ProjectFileReader& operator=(const ProjectFileReader&) = delete;

    // False when a node lacks one of its parameters; no node is left made then.
    bool Prepare(const QList<ProjectFileFormat::Entry>& entries);
    // What the project's read does around the building: waiting(true) while a connection node
    // logs on and the user works meanwhile, waiting(false) when the building goes on; built once
    // every node is made (not when the building is dropped, a waiting node gone with its
    // project); ended when the reader goes, either way.
    struct Steps {
        std::function<void(bool waiting)> waiting;
        std::function<void()> built;
        std::function<void()> ended;
    };
    // Creates the prepared nodes, showing the progress in the main frame's status bar and
    // letting the window paint while it takes long. The reader is owned by a shared pointer:
    // a node that logs on holds it until its answer.
    void Build(Steps steps);
    // After the project has been read: counts and expand buttons of the nodes made, as when the
    // user makes them (reading asks no server).
    void SettleCounts() const;

private:
    struct Prepared {
        ProjectFileFormat::NodeRecord record;
        ATreeElement* node; // null for a class the program does not know
    };
    struct Made {
        int level;
        ATreeElement* node; // null once the node has left the tree
        bool expanded;
        bool hasChildren = false;
        // Tells the node from one made later where it lay, once the reader has waited.
        NodeAnswerGuard guard{*node};
    };

    // Makes the nodes from the next one on, until one logs on or all are made.
    void Continue();
    // Creates the node under the parent; false when its creation failed (the node is gone then).
    bool CreateNode(Prepared& prepared, Made& parent);
    // While a connection node logged on the user worked in the tree: the nodes made before that
    // have gone from it (deleted, disconnected, refreshed away) are forgotten, their memory freed.
    // The ancestors of the node that logged on are still there, as it is.
    void ForgetNodesGone();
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
    void StepProgress();
    void Report(const QString& text) const;

    CWorkBar& m_workBar;
    QString m_path;
    QList<Prepared> m_prepared;
    ProgressDisplay* m_progress = nullptr;
    QElapsedTimer m_sincePaint;
    int m_createdCount = 0;
    QList<Made> m_made;
    QHash<QString, ATreeElement*> m_sources;
    Steps m_steps;
    // The building: the next prepared node, the made nodes that it may belong to (as indexes into
    // m_made), and the level below which entries are left out (-1: none).
    qsizetype m_next = 0;
    QList<qsizetype> m_ancestors;
    int m_skipLevel = -1;
};
