#pragma once

#include "Editor/StoredCodeHost.h"

// The editors' way to the main frame's output window and the application's compile-error
// lister when they save stored code.
class ApplicationStoredCodeHost : public StoredCodeHost {
public:
    void ClearOutput() override;
    std::function<void()> ReadCompileErrors(int elementType, const QString& owner, const QString& name,
                                            AConnection* connection, QObject* view) override;
};
