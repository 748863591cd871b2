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

// Processes events until the condition holds or the bound (five seconds unless given) has passed.
inline bool WaitFor(const std::function<bool()>& condition, int boundMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < boundMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}
