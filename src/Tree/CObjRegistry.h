#pragma once

#include <QHash>
#include <QString>

class ATreeElement;

// What the registry knows of a node class: its name and the function that makes an empty node of
// it with the default constructor.
struct ATreeRuntimeClass {
    const char* m_lpszClassName;
    ATreeElement* (*m_pfnCreateObject)();

    ATreeElement* CreateObject() const { return m_pfnCreateObject(); }
};

// The process-wide map from class name to node class. Project files name their nodes by class
// name, so the names are a file format: lookups compare them exactly. Constructing a registry
// object enters one class; the map itself is made on first use, whatever the order in which the
// program's files are initialised.
class CObjRegistry {
public:
    using Map = QHash<QString, const ATreeRuntimeClass*>;

    // A null name takes the record's own class name; a later entry of the same name replaces an
    // earlier one.
    explicit CObjRegistry(const ATreeRuntimeClass* record, const char* className = nullptr);

    static Map& GetRegistry();
    // True with the record when the name is registered; the out value is left alone otherwise.
    static bool GetRuntimeClass(const QString& className, const ATreeRuntimeClass*& record);
    // A new node of the class registered under the name, or null.
    static ATreeElement* CreateObject(const QString& className);
};

// One static object per node class, beside the class's definition, registers it at start-up.
class ATreeElementRegistry {
public:
    explicit ATreeElementRegistry(const ATreeRuntimeClass* record, const char* className = nullptr);
};
