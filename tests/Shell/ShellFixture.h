#pragma once

#include "Settings/Preferences/PreferenceInstaller.h"
#include "platform/AppContext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

// The data folder with the installed preference file, as a first start leaves it.
inline void InstallTestPreferences() {
    AppContext::ReadRegistryValues();
    InstallDefaultPreferences(AppContext::GetXMLPath());
}

// Processes events until the condition holds or the bound (twenty seconds unless given) has passed:
// a loaded machine can take seconds for what a quiet one does at once.
inline bool WaitFor(const std::function<bool()>& condition, int boundMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < boundMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}
