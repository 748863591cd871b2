#pragma once

#include "Shell/CMainFrame.h"
#include "Shell/OracleErrorOutput.h"
#include "platform/CompileErrorOutput.h"

#include <memory>

// The program's lister of compile errors as the application runs it, writing to the test's main
// frame, installed while it lives.
class FrameCompileErrors : public CompileErrorOutput {
public:
    explicit FrameCompileErrors(CMainFrame& frame) : m_frame(frame) { Install(this); }
    ~FrameCompileErrors() override { Install(nullptr); }

    int ShowCompileErrors(AConnection* connection, const QString& owner, const QString& name,
                          int elementType) override {
        return ReadCompileErrors(connection, owner, name, elementType)();
    }
    std::function<int()> ReadCompileErrors(AConnection* connection, const QString& owner, const QString& name,
                                           int elementType) override {
        auto read = std::make_shared<const OracleErrorOutput::ReadLines>(
            OracleErrorOutput::ReadErrors(connection, owner, name, elementType, nullptr));
        return [this, read] {
            read->Replay([this](const OutputLine& line) { m_frame.ShowOutputLine(line); });
            return read->outcome == OracleErrorOutput::Outcome::NoErrors ? 1 : 0;
        };
    }
    bool GetDebuggerMode() const override { return debug; }

    bool debug = false;

private:
    CMainFrame& m_frame;
};
