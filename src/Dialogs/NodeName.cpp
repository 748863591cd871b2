#include "Dialogs/NodeName.h"

#include "Tree/ATreeElement.h"
#include "Tree/ATreeFile.h"

namespace {

QString TextOf(const QString* text) {
    return text != nullptr ? *text : QString();
}

} // namespace

NodeName NodeName::Of(ATreeElement& node, bool preferObject, const QString& fallback) {
    if (node.GetType() == ATreeElement::TypeFile) {
        if (const auto* file = dynamic_cast<const ATreeFile*>(&node)) {
            return {Kind::File, file->GetPath(), {}};
        }
    }
    const QString schema = TextOf(node.GetSchema());
    const QString object = TextOf(node.GetObjectA());
    if (!schema.isEmpty() && !object.isEmpty()) {
        // The object's own owner where it is not the folder's schema (another owner's trigger on
        // a table), as the commands name it.
        const QString owner = TextOf(node.GetObjectSchema());
        return {Kind::SchemaObject, owner.isEmpty() ? schema : owner, object};
    }
    if (schema.isEmpty() || preferObject) {
        return {Kind::Single, object.isEmpty() ? fallback : object, {}};
    }
    return {Kind::Single, schema, {}};
}

QString NodeName::Joined() const {
    return kind == Kind::SchemaObject ? first + u'.' + second : first;
}
