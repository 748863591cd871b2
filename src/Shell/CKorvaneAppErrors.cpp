/*
 * Lists the compile errors of a stored Oracle unit in the main frame's output window, by two
 * paths. One reads and shows them in a single call and then sets the node's mark; the other reads
 * on the calling thread and answers a step that replays the lines later. Both write through the
 * sink of OutputSink.
 */
#include "DBUtilities/AUtil.h"
#include "Kernel/ConnectionIds.h"
#include "Shell/AppRules.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/OracleErrorOutput.h"

#include <QThread>

int CKorvaneApp::ShowErrorsInOuputWindow(int elementType, const QString& owner, const QString& name,
                                         int setValid, AConnection* connection, QObject* view,
                                         const IconValidSetter& setIconValid) {
    if (AppRules::ElementTypeToDBType(elementType) != DbType::Oracle) {
        return 1;
    }
    return ShowOracleErrors(elementType, owner, name, setValid, connection, view, setIconValid);
}

int CKorvaneApp::ShowOracleErrors(int elementType, const QString& owner, const QString& name, int setValid,
                                  AConnection* connection, QObject* view,
                                  const IconValidSetter& setIconValid) {
    const OracleErrorOutput::Outcome outcome =
        OracleErrorOutput::ListErrors(connection, owner, name, elementType, view, OutputSink());
    // After a failed read the node keeps its mark, although the answer is still 0. The setter is
    // tested because ShowCompileErrors passes an empty one, and calling an empty std::function
    // throws.
    if (outcome != OracleErrorOutput::Outcome::Failed && setValid != 0 && setIconValid) {
        setIconValid(outcome == OracleErrorOutput::Outcome::NoErrors ? 1 : 0);
    }
    // The cursor is the window's: a listing on the compile thread hands its change over.
    const auto restoreCursor = [] { AUtil().SetStandardCursor(false); };
    // thread() is the thread the application object lives in. A queued change runs once that
    // thread's event loop gets to it, so it may come after this method has answered.
    if (QThread::currentThread() == thread()) {
        restoreCursor();
    } else {
        QMetaObject::invokeMethod(this, restoreCursor, Qt::QueuedConnection);
    }
    return outcome == OracleErrorOutput::Outcome::NoErrors ? 1 : 0;
}

// The frame is looked up when the sink is made, not for each line; without one the lines are
// dropped. The sink holds a plain pointer and must not outlive the frame.
OracleErrorOutput::Sink CKorvaneApp::OutputSink() const {
    CMainFrame* frame = GetMainFrame();
    const OracleErrorOutput::Sink sink = [frame](const OutputLine& line) {
        if (frame != nullptr) {
            frame->ShowOutputLine(line);
        }
    };
    return sink;
}

std::function<int()> CKorvaneApp::ReadCompileErrors(AConnection* connection, const QString& owner,
                                                    const QString& name, int elementType) {
    return ReadErrors(connection, owner, name, elementType, nullptr, false);
}

std::function<int()> CKorvaneApp::ReadErrorsOfView(AConnection* connection, const QString& owner,
                                                   const QString& name, int elementType, QObject* view) {
    return ReadErrors(connection, owner, name, elementType, view, true);
}

std::function<int()> CKorvaneApp::ReadErrors(AConnection* connection, const QString& owner,
                                             const QString& name, int elementType, QObject* view,
                                             bool restoreCursor) {
    if (AppRules::ElementTypeToDBType(elementType) != DbType::Oracle) {
        return [] { return 1; };
    }
    // Read now, on the caller's thread. The result is shared because std::function copies its
    // callable: copies of the step then replay the same lines.
    auto read = std::make_shared<const OracleErrorOutput::ReadLines>(
        OracleErrorOutput::ReadErrors(connection, owner, name, elementType, view));
    // The sink is made when the step runs, so it finds the main frame of that moment.
    return [this, read, restoreCursor] {
        read->Replay(OutputSink());
        if (restoreCursor) {
            AUtil().SetStandardCursor(false);
        }
        return read->outcome == OracleErrorOutput::Outcome::NoErrors ? 1 : 0;
    };
}

int CKorvaneApp::ShowCompileErrors(AConnection* connection, const QString& owner, const QString& name,
                                   int elementType) {
    return ShowErrorsInOuputWindow(elementType, owner, name, 0, connection, nullptr, {});
}

bool CKorvaneApp::GetDebuggerMode() const {
    const CMainFrame* frame = GetMainFrame();
    return frame != nullptr && frame->GetDebuggerMode();
}
