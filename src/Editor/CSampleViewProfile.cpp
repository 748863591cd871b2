#include "Editor/CSampleView.h"
#include "Editor/ProfilerMargin.h"
#include "Frames/AViewContainer.h"

QString CSampleView::ProfileUnitKey() {
    // A window the debugger or the output window opened has no node: its container knows the kind.
    const AViewContainer* container = GetContainer();
    const int kind = container != nullptr && container->GetType() != 0 ? container->GetType() : m_nodeType;
    return ProfilerMargin::UnitKey(m_owner, m_object, kind);
}
