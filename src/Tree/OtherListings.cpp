#include "Tree/OtherListings.h"

#include "Tree/ARegisterTree.h"
#include "Tree/ATreeFamilyElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/NodeAnswerGuard.h"

#include <QTreeWidgetItem>
#include <functional>
#include <vector>

namespace OtherListings {

namespace {

QString ValueOf(const QString* value) {
    return value != nullptr ? *value : QString();
}

// What a folder is to do about a change: Ask when only the server can tell whether its listing
// would show the object now.
enum class Showing { Nothing, Count, ListAgain, Ask };

bool ListsTheClasses(ATreeFamilyElement& folder, const Change& change) {
    const char* listed = folder.Row().childClass;
    return listed != nullptr && change.classes.contains(QLatin1StringView(listed)) &&
           ValueOf(folder.GetSchema()) == change.owner;
}

// Whether one of the folder's children is the object of the owner and name, of one of the classes.
bool Shows(const CWorkBar& workBar, ATreeFamilyElement& folder, const QString& owner,
           const QStringList& classes, const QString& name) {
    const QTreeWidgetItem* item = folder.GetEntry();
    for (int i = 0; item != nullptr && i < item->childCount(); ++i) {
        ATreeElement* child = workBar.FindElementByItem(item->child(i));
        if (child != nullptr && classes.contains(child->GetClassName()) &&
            ValueOf(child->GetObjectA()) == name && ValueOf(child->GetSchema()) == owner) {
            return true;
        }
    }
    return false;
}

Showing RelatingOf(const CWorkBar& workBar, ATreeFamilyElement& folder, const Object& object) {
    if (folder.RelationTest() == nullptr) {
        return Showing::Nothing;
    }
    if (folder.GetAlreadyLoaded() == 0) {
        return Showing::Count;
    }
    if (Shows(workBar, folder, object.owner, object.classes, object.name)) {
        return Showing::ListAgain;
    }
    if (object.dropped) {
        return Showing::Nothing;
    }
    // The folder of the object itself: what it uses or what uses it may have changed with it.
    const ATreeElement* owner = folder.GetParentElement();
    if (owner != nullptr && object.classes.contains(owner->GetClassName()) &&
        ValueOf(folder.GetSchema()) == object.owner && ValueOf(folder.GetObjectA()) == object.name) {
        return Showing::ListAgain;
    }
    return Showing::Ask;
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
    return Shows(workBar, folder, change.owner, change.classes, change.dropped) ? Showing::ListAgain
                                                                                : Showing::Nothing;
}

// Each folder of the connection but the one refreshed does what the decision says, once all
// have been asked: listing one folder again may take another one with its children.
template <class Decide>
void Tell(const CWorkBar& workBar, const AConnection* connection, const ATreeElement* refreshed,
          const Decide& decide, const std::function<void(ATreeFamilyElement&)>& ask) {
    std::vector<std::pair<NodeAnswerGuard, Showing>> folders;
    for (const ARegisterTree* entry = workBar.GetFirstElement(); entry != nullptr; entry = entry->GetNext()) {
        auto* folder = dynamic_cast<ATreeFamilyElement*>(entry->GetElement());
        if (folder == nullptr || folder == refreshed || folder->GetConnection() != connection) {
            continue;
        }
        if (const Showing showing = decide(*folder); showing != Showing::Nothing) {
            folders.emplace_back(NodeAnswerGuard(*folder), showing);
        }
    }
    for (const auto& [guard, showing] : folders) {
        auto* folder = static_cast<ATreeFamilyElement*>(guard.Node());
        if (folder == nullptr) {
            continue;
        }
        if (showing == Showing::Ask) {
            ask(*folder);
            continue;
        }
        if (showing == Showing::ListAgain) {
            folder->ListAgainInPlace();
        }
        ATreeElement::refreshCount(folder);
    }
}

} // namespace

void ShowAgain(const CWorkBar& workBar, const AConnection* connection, const Change& change,
               const ATreeElement* refreshed) {
    if (connection == nullptr || change.classes.isEmpty()) {
        return;
    }
    Tell(
        workBar, connection, refreshed,
        [&](ATreeFamilyElement& folder) { return ShowingOf(workBar, folder, change); },
        [](ATreeFamilyElement&) {});
}

void ShowRelatedAgain(const CWorkBar& workBar, const AConnection* connection, const Object& object,
                      const ATreeElement* refreshed) {
    if (connection == nullptr || object.name.isEmpty()) {
        return;
    }
    Tell(
        workBar, connection, refreshed,
        [&](ATreeFamilyElement& folder) { return RelatingOf(workBar, folder, object); },
        [&object](ATreeFamilyElement& folder) {
            folder.ListAgainWhenItWouldShow(object.owner, object.name);
        });
}

} // namespace OtherListings
