#include "Tree/CObjRegistry.h"

CObjRegistry::CObjRegistry(const ATreeRuntimeClass* record, const char* className) {
    Q_ASSERT_X(record != nullptr, "objreg", "a node class registers without its run-time class");
    if (record == nullptr) {
        return;
    }
    const char* name = className != nullptr ? className : record->m_lpszClassName;
    GetRegistry().insert(QString::fromLatin1(name), record);
}

CObjRegistry::Map& CObjRegistry::GetRegistry() {
    static Map registry;
    return registry;
}

bool CObjRegistry::GetRuntimeClass(const QString& className, const ATreeRuntimeClass*& record) {
    const Map& registry = GetRegistry();
    const auto found = registry.constFind(className);
    if (found == registry.constEnd()) {
        return false;
    }
    record = found.value();
    return true;
}

ATreeElementRegistry::ATreeElementRegistry(const ATreeRuntimeClass* record, const char* className) {
    CObjRegistry{record, className};
}

ATreeElement* CObjRegistry::CreateObject(const QString& className) {
    const ATreeRuntimeClass* record = nullptr;
    if (className.isEmpty() || !GetRuntimeClass(className, record)) {
        return nullptr;
    }
    return record->CreateObject();
}
