#pragma once

#include <QObject>
#include <QTimer>

class OutputWindow;
class ProgressDisplay;

// The PL/SQL source check: the switches chosen in its dialog, and a run that reports its start,
// its progress over about a second and its end. No check stands behind the switches yet, and the
// run says so rather than report a clean result. The window keeps answering while it runs.
class ASourcecheck : public QObject {
    Q_OBJECT
public:
    explicit ASourcecheck(QObject* parent = nullptr);

    void SetVariableBounceCheck(int on) { m_variableBounce = on; }
    void SetVariableNotInitialized(int on) { m_variableNotInitialized = on; }
    void SetVariableUnused(int on) { m_variableUnused = on; }
    void SetDmlCursorOpen(int on) { m_dmlCursorOpen = on; }
    void SetDmlInsertNulls(int on) { m_dmlInsertNulls = on; }
    void SetGlobalOptimizerHints(int on) { m_globalOptimizerHints = on; }
    void SetGlobalEndlessLoops(int on) { m_globalEndlessLoops = on; }
    void SetGlobalCheckNull(int on) { m_globalCheckNull = on; }
    void SetGlobalNeverTouchedCode(int on) { m_globalNeverTouchedCode = on; }
    void SetGlobalCallByReference(int on) { m_globalCallByReference = on; }

    // Empties the output window, writes the start line and starts the progress; the end lines
    // follow when it is through. Either display may be null.
    void performCheck(OutputWindow* output, ProgressDisplay* progress);
    bool IsRunning() const { return m_timer.isActive(); }

signals:
    void finished();

private:
    void Step();

    int m_variableBounce = 0;
    int m_variableNotInitialized = 0;
    int m_variableUnused = 0;
    int m_dmlCursorOpen = 0;
    int m_dmlInsertNulls = 0;
    int m_globalOptimizerHints = 0;
    int m_globalEndlessLoops = 0;
    int m_globalCheckNull = 0;
    int m_globalNeverTouchedCode = 0;
    int m_globalCallByReference = 0;

    QTimer m_timer;
    int m_position = 0;
    OutputWindow* m_output = nullptr;
    ProgressDisplay* m_progress = nullptr;
};
