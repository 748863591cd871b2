#pragma once

#include "Shell/DocTemplateTable.h"

#include <QString>
#include <array>
#include <functional>

class HandOverState;

// The registry of document kinds. Start-up registers the 41 kinds in their order; each kind gets
// its opener from the subsystem that brings its classes. Opening a kind checks free memory, sets
// the wide-margin flag for the editors that reserve it and runs the kind's opener; a kind whose
// opener is not registered refuses with a message that names the file asked for and the part of
// the program that is missing, instead of opening a wrong window.
class ADocTemplates {
public:
    static constexpr int Capacity = 1024;
    // Opens a window of the kind; the path is null for a new untitled document. False when no
    // window opened (the opener has said why).
    using Opener = std::function<bool(const QString* path)>;

    // Appends every row of the template table in order.
    void RegisterAll();
    // Appends one template; past the capacity it says so and keeps nothing.
    bool AddTemplate(const DocTemplateRow* row);
    // Null outside the used slots.
    const DocTemplateRow* GetTemplate(int index) const;
    int GetLastIndex() const { return m_last; }

    void SetOpener(TemplateKind kind, Opener opener);
    bool HasOpener(TemplateKind kind) const;

    // The opener steps; false when nothing was opened. The file asked for, when it is not the
    // path (a file node hands itself over instead), names the file in a refusal.
    bool Open(TemplateKind kind, const QString* path, HandOverState& state,
              const QString* askedFile = nullptr) const;

private:
    std::array<const DocTemplateRow*, Capacity> m_templates{};
    int m_last = -1;
    std::array<Opener, TemplateKindCount> m_openers;
};
