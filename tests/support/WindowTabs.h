#pragma once

#include "Frames/CMDIClient.h"
#include "Shell/CMainFrame.h"
#include "TabView/CViewManager.h"

#include <QMdiSubWindow>
#include <QString>

// What the window's tab in the main frame's bar of open windows says.
inline QString WindowTabTitle(const CMainFrame& frame, const QMdiSubWindow* window) {
    CViewManager* tabs = frame.GetMDIClient()->GetViewManager();
    for (int i = 0; tabs->GetWindow(i) != nullptr; ++i) {
        if (tabs->GetWindow(i) == window) {
            return tabs->GetTitle(i);
        }
    }
    return QStringLiteral("no tab");
}
