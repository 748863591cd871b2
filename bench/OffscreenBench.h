#pragma once

#include "platform/FreedMemory.h"

#include <QApplication>
#include <QTemporaryDir>
#include <functional>

// Runs a window benchmark offscreen, with the program's settings and data in a folder of its own
// that goes with the run, and with the allocator set up as the program's start sets it.
inline int RunOffscreen(int argc, char** argv, const std::function<int()>& body) {
    MergeSmallBlocksAsFreed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication application(argc, argv);
    return body();
}
