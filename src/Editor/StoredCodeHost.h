#pragma once

#include <QString>
#include <functional>

class AConnection;
class QObject;

// What saving stored code from an editor needs of the main frame and the application: the
// output window emptied, and the compile errors of the saved unit listed there. The application
// installs its own; without one (tests of the editor alone) nothing is shown.
class StoredCodeHost {
public:
    virtual ~StoredCodeHost() = default;

    virtual void ClearOutput() = 0;
    // The unit's compile errors from the dictionary, each a line that opens the unit at its
    // place on a double click: read on the calling thread (the connection's worker), listed by
    // the step answered, on the user-interface thread.
    virtual std::function<void()> ReadCompileErrors(int elementType, const QString& owner,
                                                    const QString& name, AConnection* connection,
                                                    QObject* view) = 0;

    static StoredCodeHost* Instance();
    static void Install(StoredCodeHost* host);
};
