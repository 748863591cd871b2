#pragma once

#include <QCoreApplication>
#include <QObject>

// The running program's main frame as the parts below the shell reach it: each asks for the one
// small interface it needs (OutputWindow, HelpContext, ...), which the frame implements. The
// application object implements this.
class MainFrameAccess {
public:
    virtual ~MainFrameAccess() = default;

    // Null before the main frame exists and after it is gone.
    virtual QObject* GetMainFrameObject() const = 0;

    // The main frame's part; null without a running program, a main frame or that part.
    template <class Part> static Part* Find() {
        const auto* access = dynamic_cast<MainFrameAccess*>(QCoreApplication::instance());
        return access != nullptr ? dynamic_cast<Part*>(access->GetMainFrameObject()) : nullptr;
    }
};
