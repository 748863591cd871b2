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
        return {Kind::SchemaObject, schema, object};
    }
    if (schema.isEmpty() || preferObject) {
        return {Kind::Single, object.isEmpty() ? fallback : object, {}};
    }
    return {Kind::Single, schema, {}};
}

QString NodeName::Joined() const {
    return kind == Kind::SchemaObject ? first + u'.' + second : first;
}
