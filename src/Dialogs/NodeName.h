#pragma once

#include <QString>

class ATreeElement;

// How the confirmation questions and lists name a tree node: a file link by its disk path, an
// object by its schema and name, anything else by one name.
struct NodeName {
    enum class Kind { File, SchemaObject, Single };

    // preferObject: a node with a schema but no object name goes by its object name (or the
    // fallback when that is empty) instead of its schema.
    static NodeName Of(ATreeElement& node, bool preferObject, const QString& fallback);

    // "schema.object", or the one name.
    QString Joined() const;

    Kind kind = Kind::Single;
    // The path, the schema or the one name.
    QString first;
    // The object of a schema object.
    QString second;
};
