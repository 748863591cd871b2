#pragma once

#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CSampleView.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>

// The editors a debug run shows its program in.
namespace DebuggedEditors {

// The 1-based line of the editor's execution point; 0 without one.
inline int executionLine(CSampleView* view) {
    for (int line = 0; view != nullptr && line < view->GetTheLineCount(); ++line) {
        if ((view->GetTheLineFlags(line) & LineFlag::ExecutionPoint) != 0) {
            return line + 1;
        }
    }
    return 0;
}

// The editor of the workspace that shows the unit, once it is open; null before.
inline CSampleView* unitEditor(const QMdiArea& workspace, const QString& name) {
    for (QMdiSubWindow* open : workspace.subWindowList()) {
        auto* child = qobject_cast<AChildFrm*>(open);
        auto* view = child != nullptr ? qobject_cast<CSampleView*>(child->GetEditView()) : nullptr;
        if (view != nullptr && view->GetContainer() != nullptr &&
            view->GetContainer()->GetObjectA() == name) {
            return view;
        }
    }
    return nullptr;
}

} // namespace DebuggedEditors
