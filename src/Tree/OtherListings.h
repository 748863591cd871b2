#pragma once

#include <QString>
#include <QStringList>

class AConnection;
class ATreeElement;
class CWorkBar;

// One object of the dictionary may stand in several folders of the tree: an index in its
// schema's folder and in its table's, a user in the connection's folder and in its profile's, a
// package's body beside the package. After a command has changed such objects, the other
// folders of the connection that show them show the change too: a folder already listed lists
// again where it stands, without taking the selection, and each counts again. The folder the
// command refreshed itself is left alone, and so is every folder that cannot hold the change.
namespace OtherListings {

// What a command changed: objects of the classes in the owner's schema.
struct Change {
    QString owner;
    QStringList classes;
    // The object the changed ones belong to (the table of an index), when it is known: of the
    // folders that list one object's children only that object's show the change.
    QString within;
    // The one object the command dropped, when it dropped one: a folder of another object's
    // children that is listed shows the change only when it shows that object, and one that is
    // not listed yet counts again.
    QString dropped;
};

void ShowAgain(const CWorkBar& workBar, const AConnection* connection, const Change& change,
               const ATreeElement* refreshed);

// One object a command changed, saved or dropped: of one of the classes, the owner's.
struct Object {
    QString owner;
    QStringList classes;
    QString name;
    bool dropped = false;
};

// The folders that relate other objects to the object (ATreeFamilyElement::RelationTest) show
// the change too. A folder listed already lists again when it shows the object or belongs to
// it, or, the object being still there, once the server has said that its listing would show it
// now; a folder not listed yet counts again.
void ShowRelatedAgain(const CWorkBar& workBar, const AConnection* connection, const Object& object,
                      const ATreeElement* refreshed);

} // namespace OtherListings
