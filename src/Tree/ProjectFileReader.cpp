/*
 * Makes tree nodes from decoded entries in two passes over one list, m_prepared. Prepare fills it
 * with nodes that are not in the tree yet; Continue takes them one by one, finds each parent
 * through m_ancestors and records the created ones in m_made. When a node logs on, Continue
 * returns and a callback that shares ownership of the reader calls it again later. After the last
 * entry the clones get their final connections, and then the expanded states are applied.
 */
#include "Tree/ProjectFileReader.h"

#include "Tree/ATreeElement.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CObjRegistry.h"
#include "Tree/CWorkBar.h"
#include "Tree/LoginAgainNode.h"
#include "Tree/ProjectPasswords.h"
#include "platform/AppContext.h"
#include "platform/CLogFile.h"
#include "platform/OutputWindow.h"
#include "platform/ProgressDisplay.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <QSet>
#include <QTreeWidgetItem>

namespace F = ProjectFileFormat;

namespace {

void trace(const QString& text) {
    if (AppContext::GetTraceMode() != 0) {
        WriteLog(QStringLiteral("AWorkBar::PutOrGetAllElementsIntoProjectFile -> ") + text);
    }
}

// The clone works on the source node's connection with its login strings; without a source, on
// none.
void shareConnection(ATreeElement& clone, ATreeElement* source) {
    if (source == nullptr) {
        clone.SetConnection(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    clone.SetConnection(source->GetConnection(), source->GetUser(), source->GetPassword(),
                        source->GetDatabase(), nullptr, nullptr);
}

} // namespace

// Frees the nodes that never reached CreateNode: Continue clears the pointer of each one it hands
// over or deletes, so what is left here still belongs to the reader. This covers a failed Prepare
// as well as a building dropped during a logon.
ProjectFileReader::~ProjectFileReader() {
    for (const Prepared& prepared : m_prepared) {
        if (prepared.node != nullptr) {
            prepared.node->deInitDelete();
        }
    }
    if (m_steps.ended) {
        m_steps.ended();
    }
}

bool ProjectFileReader::Prepare(const QList<F::Entry>& entries) {
    // Entries deeper than a node of an unknown class go with it and are not made.
    int skipLevel = -1;
    for (const F::Entry& entry : entries) {
        const F::NodeRecord& record = entry.record;
        if (skipLevel >= 0 && record.level > skipLevel) {
            continue;
        }
        // An entry at the skipped level or above ends the skipping. If an unknown class stands at
        // level 2, entries of level 3 and 4 are passed over and the next one of level 2 or 1 is
        // made.
        skipLevel = -1;
        ATreeElement* node = CObjRegistry::CreateObject(record.className);
        // Stored before the parameters are taken, so that the destructor frees the node if they
        // turn out to be wrong. A null node is stored too, for Continue to report.
        m_prepared << Prepared{record, node};
        if (node == nullptr) {
            skipLevel = record.level;
            continue;
        }
        trace(Strings::fill(QStringLiteral("Object %s has been created "), {record.className}));
        node->SetClassName(record.className);
        TakeParameters(*node, entry.parameters);
        if (node->GetError() != 0) {
            return false;
        }
        node->SetTitle(record.itemText);
        node->SetCloneFlag(record.clone ? 1 : 0);
        node->SetProjectIndicator(record.identity);
    }
    return true;
}

void ProjectFileReader::Build(Steps steps) {
    m_steps = std::move(steps);
    // The project root stands at index 0 with level 0. As long as entries have level 1 or more,
    // which ReadAll sees to, the search for a parent never removes it.
    m_made = {Made{0, m_workBar.GetProjectRoot(), true}};
    m_ancestors = {0};
    m_skipLevel = -1;
    m_next = 0;
    if (!m_prepared.isEmpty()) {
        ShowProgress(m_prepared.constFirst().record.total);
    }
    m_sincePaint.start();
    Continue();
}

void ProjectFileReader::Continue() {
    while (m_next < m_prepared.size()) {
        // The index moves on before the work starts, so a later call resumes with the entry after
        // the one that logged on.
        Prepared& prepared = m_prepared[m_next++];
        const int level = prepared.record.level;
        if (m_skipLevel >= 0 && level > m_skipLevel) {
            // Below a node that could not be created, the prepared nodes will not enter the tree
            // and are deleted at once.
            if (prepared.node != nullptr) {
                prepared.node->deInitDelete();
                prepared.node = nullptr;
            }
            continue;
        }
        m_skipLevel = -1;
        if (prepared.node == nullptr) {
            Report(Strings::fill(Strings::load(StringId::ProjectClassUnknown),
                                 {m_path, prepared.record.itemText, prepared.record.className}));
            m_skipLevel = level;
            continue;
        }
        StepProgress();
        // Leaves the nearest made node of a lower level as the parent. With ancestors of levels 0,
        // 1, 2 and 3, an entry of level 2 removes 3 and 2 and goes below 1.
        while (m_made.at(m_ancestors.constLast()).level >= level) {
            m_ancestors.removeLast();
        }
        ATreeElement* node = prepared.node;
        // Built before CreateNode, because its guard needs a live node and a failed creation
        // leaves none.
        const Made made{level, node, prepared.record.expanded};
        // A node that cannot be created (for a connection node: its login failed or was
        // cancelled) is left out with everything below it.
        const bool created = CreateNode(prepared, m_made[m_ancestors.constLast()]);
        // The node is no longer the reader's to delete, whether its creation worked or not.
        prepared.node = nullptr;
        if (!created) {
            m_skipLevel = level;
            continue;
        }
        m_made << made;
        // An index stays valid when m_made grows, where a pointer to its element might not.
        m_ancestors << m_made.size() - 1;
        if (auto* logon = dynamic_cast<LoginAgainNode*>(node); logon != nullptr && logon->LogsOn()) {
            // The rest waits for its answer; the node holds the reader until then.
            logon->AfterLogon([reader = shared_from_this(), guard = NodeAnswerGuard(*node)] {
                // A node whose item left the tree meanwhile takes the rest of the file with it.
                const ATreeElement* logonNode = guard.Node();
                if (logonNode == nullptr || logonNode->GetEntry() == nullptr) {
                    // Nothing continues the building after this; once the last owner lets go of
                    // the reader, its destructor frees the remaining nodes and calls ended.
                    return;
                }
                // Has to come before Continue, which may look up sources and finally walks through
                // all made nodes.
                reader->ForgetNodesGone();
                reader->m_steps.waiting(false);
                reader->Continue();
            });
            m_steps.waiting(true);
            return;
        }
    }
    m_prepared.clear();
    trace(QStringLiteral("Normal end of getting projectfile"));
    // Repeated for all clones at the end, since a source may stand later in the file than its
    // clone.
    RepairCloneElements();
    ApplyExpandedStates();
    m_steps.built();
}

// A clone gets its source's connection before it is created, and the parent loses its placeholder
// before the first child arrives. Only a node that was created becomes a source.
bool ProjectFileReader::CreateNode(Prepared& prepared, Made& parent) {
    ATreeElement* node = prepared.node;
    const F::NodeRecord& record = prepared.record;
    if (record.clone) {
        RepairCloneElement(*node);
    }
    PrepareForChildren(parent);
    if (!m_workBar.CreateAndRegister(node, parent.node)) {
        return false;
    }
    // The first node with an identity stays its source; later ones with the same identity and
    // clones are not entered.
    if (!record.clone && !record.identity.trimmed().isEmpty() && !m_sources.contains(record.identity)) {
        m_sources.insert(record.identity, node);
    }
    return true;
}

void ProjectFileReader::ForgetNodesGone() {
    // A node that went may have left its memory to one made since: each is told by its guard.
    QSet<const ATreeElement*> standing;
    // Index 0 is the project root, which the reader did not make, so this loop and the ones below
    // start at 1.
    for (qsizetype i = 1; i < m_made.size(); ++i) {
        Made& made = m_made[i];
        if (made.node != nullptr && made.guard.Node() == nullptr) {
            made.node = nullptr;
        }
        if (made.node != nullptr) {
            standing.insert(made.node);
        }
    }
    // Every source is a node the reader made.
    m_sources.removeIf([&standing](const auto& source) { return !standing.contains(source.value()); });
}

// Clears the error first, so that the check in Prepare sees only what this initialization reports.
// The list is a copy, which leaves the file's entry as it was read.
void ProjectFileReader::TakeParameters(ATreeElement& node, QStringList parameters) {
    node.ResetError();
    if (parameters.isEmpty()) {
        node.InitializeClass(nullptr);
        return;
    }
    // The password is revealed before InitializeClass gets the list.
    node.KeepUnreadablePassword(ProjectPasswords::Reveal(parameters, node.GetPasswordParameterIndex()));
    node.InitializeClass(&parameters);
}

// Acts once per parent, at its first child from the file; hasChildren remembers that.
void ProjectFileReader::PrepareForChildren(Made& parent) {
    if (parent.hasChildren) {
        return;
    }
    parent.hasChildren = true;
    parent.node->DeleteDummyElement();
    parent.node->SetAlreadyLoaded(1);
}

// A blank identity matches nothing. Others are compared with their padding, just as CreateNode
// stored them.
ATreeElement* ProjectFileReader::FindProjectIndicator(const QString& identity) const {
    return identity.trimmed().isEmpty() ? nullptr : m_sources.value(identity);
}

// Leaves the clone alone when its source is not made yet or has no connection; RepairCloneElements
// settles those cases later.
void ProjectFileReader::RepairCloneElement(ATreeElement& clone) const {
    ATreeElement* source = FindProjectIndicator(clone.GetProjectIndicator());
    if (source != nullptr && source->GetConnection() != nullptr) {
        shareConnection(clone, source);
    }
}

void ProjectFileReader::RepairCloneElements() const {
    for (qsizetype i = 1; i < m_made.size(); ++i) {
        ATreeElement* node = m_made.at(i).node;
        if (node == nullptr) {
            continue;
        }
        if (node->GetCloneFlag() != 0) {
            // Without its source in the file a clone keeps no connection: the one it inherited
            // from its place in the tree may belong to another server.
            shareConnection(*node, FindProjectIndicator(node->GetProjectIndicator()));
        }
        ATreeElement::refreshCount(node);
    }
}

// Covers only nodes that were given children from the file, and hands all states to the tree in
// one call.
void ProjectFileReader::ApplyExpandedStates() const {
    QList<std::pair<QTreeWidgetItem*, bool>> states;
    for (qsizetype i = 1; i < m_made.size(); ++i) {
        const Made& made = m_made.at(i);
        if (made.node != nullptr && made.hasChildren && made.node->GetEntry() != nullptr) {
            states.append({made.node->GetEntry(), made.expanded});
        }
    }
    m_workBar.GetTreeCtrl()->SetItemsExpanded(states);
}

void ProjectFileReader::SettleCounts() const {
    for (qsizetype i = 1; i < m_made.size(); ++i) {
        if (ATreeElement* node = m_made.at(i).node; node != nullptr) {
            node->SettleCountAfterLoad();
        }
    }
}

// The total comes from the first record and is only the end of the range; it does not limit how
// many nodes are made.
void ProjectFileReader::ShowProgress(int total) {
    m_progress = m_workBar.GetProgressDisplay();
    if (m_progress != nullptr) {
        m_progress->SetProgressRange(1, total);
    }
}

void ProjectFileReader::StepProgress() {
    // Counts attempts, so a node whose creation then fails has moved the bar as well.
    ++m_createdCount;
    if (m_progress != nullptr) {
        m_progress->SetProgressPosition(m_createdCount);
    }
    // A long load keeps the window painting; the user's input waits until it ends.
    constexpr qint64 PaintIntervalMs = 100;
    if (m_sincePaint.elapsed() >= PaintIntervalMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sincePaint.restart();
    }
}

void ProjectFileReader::Report(const QString& text) const {
    if (OutputWindow* output = m_workBar.GetOutputWindow(); output != nullptr) {
        output->ShowOutputLineText(text);
    }
}
