#include "Tree/ProjectFileReader.h"

#include "Tree/ATreeElement.h"
#include "Tree/ATreeProject.h"
#include "Tree/CObjRegistry.h"
#include "Tree/CWorkBar.h"
#include "Tree/ProjectFileInput.h"
#include "Tree/ProjectPasswords.h"
#include "platform/AppContext.h"
#include "platform/CLogFile.h"
#include "platform/OutputWindow.h"
#include "platform/ProgressDisplay.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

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

bool ProjectFileReader::ReadEntries(ProjectFileInput& input) {
    m_made = {Made{0, m_workBar.GetProjectRoot(), true}};
    // The made nodes that the next entry may belong to, as indexes into m_made.
    QList<qsizetype> ancestors{0};
    // Entries deeper than a node that was left out are read but not made.
    int skipLevel = -1;
    bool first = true;
    bool whole = true;
    F::Entry entry;
    ProjectFileInput::Result result;
    while ((result = input.ReadEntry(entry)) == ProjectFileInput::Result::Entry) {
        const int level = entry.record.level;
        if (first) {
            ShowProgress(entry.record.total);
            first = false;
        }
        if (level < 1) {
            whole = false;
            break;
        }
        if (skipLevel >= 0 && level > skipLevel) {
            continue;
        }
        skipLevel = -1;
        while (m_made.at(ancestors.constLast()).level >= level) {
            ancestors.removeLast();
        }
        Made made{level, nullptr, entry.record.expanded};
        const Outcome outcome = MakeNode(entry, m_made[ancestors.constLast()], made);
        if (outcome == Outcome::Broken) {
            whole = false;
            break;
        }
        if (outcome == Outcome::Skipped) {
            skipLevel = level;
            continue;
        }
        m_made << made;
        ancestors << m_made.size() - 1;
    }
    whole = whole && result == ProjectFileInput::Result::End;
    if (whole) {
        trace(QStringLiteral("Normal end of getting projectfile"));
    }
    RepairCloneElements();
    ApplyExpandedStates();
    return whole;
}

ProjectFileReader::Outcome ProjectFileReader::MakeNode(const F::Entry& entry, Made& parent, Made& made) {
    const F::NodeRecord& record = entry.record;
    ATreeElement* node = CObjRegistry::CreateObject(record.className);
    if (node == nullptr) {
        Report(Strings::fill(Strings::load(StringId::ProjectClassUnknown),
                             {m_path, record.itemText, record.className}));
        return Outcome::Skipped;
    }
    trace(Strings::fill(QStringLiteral("Object %s has been created "), {record.className}));
    node->SetClassName(record.className);
    ++m_createdCount;
    if (m_progress != nullptr) {
        m_progress->SetProgressPosition(m_createdCount);
    }
    TakeParameters(*node, entry.parameters);
    if (node->GetError() != 0) {
        node->deInitDelete();
        return Outcome::Broken;
    }
    node->SetTitle(record.itemText);
    node->SetCloneFlag(record.clone ? 1 : 0);
    node->SetProjectIndicator(record.identity);
    if (record.clone) {
        RepairCloneElement(*node);
    }
    PrepareForChildren(parent);
    // A node that cannot be created (for a connection node: its login failed or was cancelled)
    // is left out with everything below it.
    if (!m_workBar.CreateAndRegister(node, parent.node)) {
        return Outcome::Skipped;
    }
    m_workBar.SelectAndMakeCurrent(node->GetEntry());
    if (!record.clone && !record.identity.trimmed().isEmpty() && !m_sources.contains(record.identity)) {
        m_sources.insert(record.identity, node);
    }
    made.node = node;
    return Outcome::Created;
}

void ProjectFileReader::TakeParameters(ATreeElement& node, QStringList parameters) {
    node.ResetError();
    if (parameters.isEmpty()) {
        node.InitializeClass(nullptr);
        return;
    }
    ProjectPasswords::Reveal(parameters, node.GetPasswordParameterIndex());
    node.InitializeClass(&parameters);
}

void ProjectFileReader::PrepareForChildren(Made& parent) {
    if (parent.hasChildren) {
        return;
    }
    parent.hasChildren = true;
    parent.node->DeleteDummyElement();
    parent.node->SetAlreadyLoaded(1);
}

ATreeElement* ProjectFileReader::FindProjectIndicator(const QString& identity) const {
    return identity.trimmed().isEmpty() ? nullptr : m_sources.value(identity);
}

void ProjectFileReader::RepairCloneElement(ATreeElement& clone) const {
    ATreeElement* source = FindProjectIndicator(clone.GetProjectIndicator());
    if (source != nullptr && source->GetConnection() != nullptr) {
        shareConnection(clone, source);
    }
}

void ProjectFileReader::RepairCloneElements() const {
    for (qsizetype i = 1; i < m_made.size(); ++i) {
        ATreeElement* node = m_made.at(i).node;
        if (node->GetCloneFlag() != 0) {
            // Without its source in the file a clone keeps no connection: the one it inherited
            // from its place in the tree may belong to another server.
            shareConnection(*node, FindProjectIndicator(node->GetProjectIndicator()));
        }
        node->refreshCount(node);
    }
}

void ProjectFileReader::ApplyExpandedStates() const {
    for (qsizetype i = 1; i < m_made.size(); ++i) {
        const Made& made = m_made.at(i);
        if (made.hasChildren && made.node->GetEntry() != nullptr) {
            made.node->GetEntry()->setExpanded(made.expanded);
        }
    }
}

void ProjectFileReader::ShowProgress(int total) {
    m_progress = m_workBar.GetProgressDisplay();
    if (m_progress != nullptr) {
        m_progress->SetProgressRange(1, total);
    }
}

void ProjectFileReader::Report(const QString& text) const {
    if (OutputWindow* output = m_workBar.GetOutputWindow(); output != nullptr) {
        output->ShowOutputLineText(text);
    }
}
