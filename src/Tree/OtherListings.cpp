#include "Tree/OtherListings.h"

#include "Tree/ARegisterTree.h"
#include "Tree/ATreeFamilyElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/NodeAnswerGuard.h"

#include <QTreeWidgetItem>
#include <vector>

namespace OtherListings {

namespace {

QString ValueOf(const QString* value) {
    return value != nullptr ? *value : QString();
}

// What the folder is to do about the change.
enum class Showing { Nothing, Count, ListAgain };

bool ListsTheClasses(ATreeFamilyElement& folder, const Change& change) {
    const char* listed = folder.Row().childClass;
    return listed != nullptr && change.classes.contains(QLatin1StringView(listed)) &&
           ValueOf(folder.GetSchema()) == change.owner;
}

// Whether one of the folder's children is the object dropped.
bool ShowsDropped(const CWorkBar& workBar, ATreeFamilyElement& folder, const Change& change) {
    const QTreeWidgetItem* item = folder.GetEntry();
    for (int i = 0; item != nullptr && i < item->childCount(); ++i) {
        ATreeElement* child = workBar.FindElementByItem(item->child(i));
        if (child != nullptr && change.classes.contains(child->GetClassName()) &&
            ValueOf(child->GetObjectA()) == change.dropped && ValueOf(child->GetSchema()) == change.owner) {
            return true;
        }
    }
    return false;
}

Showing ShowingOf(const CWorkBar& workBar, ATreeFamilyElement& folder, const Change& change) {
    if (!ListsTheClasses(folder, change)) {
        return Showing::Nothing;
    }
    // A folder of the schema's objects of the class shows every one of them.
    if (folder.Row().layout.name < 0) {
        return Showing::ListAgain;
    }
    if (!change.within.isEmpty()) {
        return ValueOf(folder.GetObjectA()) == change.within ? Showing::ListAgain : Showing::Nothing;
    }
    if (change.dropped.isEmpty()) {
        return Showing::ListAgain;
    }
    if (folder.GetAlreadyLoaded() == 0) {
        return Showing::Count;
    }
    return ShowsDropped(workBar, folder, change) ? Showing::ListAgain : Showing::Nothing;
}

} // namespace

void ShowAgain(const CWorkBar& workBar, const AConnection* connection, const Change& change,
               const ATreeElement* refreshed) {
    if (connection == nullptr || change.classes.isEmpty()) {
        return;
    }
    std::vector<std::pair<NodeAnswerGuard, Showing>> folders;
    for (const ARegisterTree* entry = workBar.GetFirstElement(); entry != nullptr; entry = entry->GetNext()) {
        auto* folder = dynamic_cast<ATreeFamilyElement*>(entry->GetElement());
        if (folder == nullptr || folder == refreshed || folder->GetConnection() != connection) {
            continue;
        }
        if (const Showing showing = ShowingOf(workBar, *folder, change); showing != Showing::Nothing) {
            folders.emplace_back(NodeAnswerGuard(*folder), showing);
        }
    }
    for (const auto& [guard, showing] : folders) {
        // Listing one folder again may have taken another one with its children.
        auto* folder = static_cast<ATreeFamilyElement*>(guard.Node());
        if (folder == nullptr) {
            continue;
        }
        if (showing == Showing::ListAgain) {
            folder->ListAgainInPlace();
        }
        ATreeElement::refreshCount(folder);
    }
}

} // namespace OtherListings
