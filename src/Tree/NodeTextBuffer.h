#pragma once

#include <QString>

// A node that keeps a text for the editor opened on it: a stored unit's source loaded when it
// was opened, the template a unit list's new-object command stored, a trigger's body. Lines are
// joined with the generated-text line break.
class NodeTextBuffer {
public:
    virtual ~NodeTextBuffer() = default;
    virtual QString GetTextBuffer() const = 0;
};
