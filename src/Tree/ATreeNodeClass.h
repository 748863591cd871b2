#pragma once

#include "Tree/CObjRegistry.h"

// Makes a node class creatable by name. Inside the class body:
//
//     class ATreeFolder : public ATreeElement {
//         KORVANE_TREE_ELEMENT(ATreeFolder)
//     public:
//         ...
//
// gives the class its run-time class record, its creator and GetRuntimeClass. The class needs a
// default constructor.
#define KORVANE_TREE_ELEMENT(Class)                                                                          \
public:                                                                                                      \
    static ATreeElement* CreateObject() {                                                                    \
        return new Class();                                                                                  \
    }                                                                                                        \
    static const ATreeRuntimeClass* RuntimeClass() {                                                         \
        static const ATreeRuntimeClass record{#Class, &Class::CreateObject};                                 \
        return &record;                                                                                      \
    }                                                                                                        \
    const ATreeRuntimeClass* GetRuntimeClass() const override {                                              \
        return RuntimeClass();                                                                               \
    }                                                                                                        \
    using ATreeElement::Create;                                                                              \
                                                                                                             \
private:

// Enters the class in the by-name registry when its source file is part of the program. Use it
// once, in the class's own source file, which must be a source of korvane_tree_nodes so that the
// linker keeps it even though nothing calls the class by name.
#define KORVANE_REGISTER_TREE_ELEMENT(Class)                                                                 \
    namespace {                                                                                              \
    const ATreeElementRegistry Class##Registrar(Class::RuntimeClass());                                      \
    }
