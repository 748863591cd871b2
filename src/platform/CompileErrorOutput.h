#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class AConnection;

// How the helpers below the shell list the compile errors of a stored unit: the program's own
// lister writes them to the output window, one line per line of each error with its line and
// position, so that a double click opens the unit there. It also says whether compiles add
// debug information. The application object implements it.
class CompileErrorOutput {
public:
    virtual ~CompileErrorOutput() = default;

    // The errors of the unit of that element type (a specification's without its body's, in
    // the server's sequence). 1 when it has none, 0 when errors were listed or not read.
    virtual int ShowCompileErrors(AConnection* connection, const QString& owner, const QString& name,
                                  int elementType) = 0;
    // The same in two steps: the errors are read on the calling thread (the connection's
    // worker) and the step answered lists them on the user-interface thread, answering as
    // ShowCompileErrors. A lister that cannot read apart from listing does both in the step.
    virtual std::function<int()> ReadCompileErrors(AConnection* connection, const QString& owner,
                                                   const QString& name, int elementType) {
        return [this, connection, owner, name, elementType] {
            return ShowCompileErrors(connection, owner, name, elementType);
        };
    }
    // The main frame's debugger mode is on.
    virtual bool GetDebuggerMode() const = 0;

    // The lister installed, else the running application's; null when there is neither.
    static CompileErrorOutput* Application() {
        if (CompileErrorOutput* installed = Installed(); installed != nullptr) {
            return installed;
        }
        return dynamic_cast<CompileErrorOutput*>(QCoreApplication::instance());
    }
    // A program without the application object (a test) installs its lister; null removes it.
    static void Install(CompileErrorOutput* output) { Installed() = output; }

private:
    static CompileErrorOutput*& Installed() {
        static CompileErrorOutput* installed = nullptr;
        return installed;
    }
};
