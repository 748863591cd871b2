#pragma once

#include <QString>
#include <QStringList>

class AOracleConnection;

// One run of a debugging block on a session: the inputs bound first, in order, then the outputs,
// each with room for its width (a text of blanks of that length, the house's 4096 unless a block
// reads longer values). A failed run leaves the outputs empty.
class DebugBlockCall {
public:
    static constexpr int Blanks = 4096;

    DebugBlockCall(AOracleConnection* connection, const char* block, const QStringList& inputs,
                   const QList<int>& outputWidths);

    bool Executed() const { return m_executed; }
    // The output's text as the block assigned it; empty for NULL.
    QString Output(int index) const;
    // The output as the package's decimal number; -1 for a blank or missing one.
    int Number(int index) const;
    QString Error() const { return m_error; }

private:
    bool m_executed = false;
    QStringList m_outputs;
    QString m_error;
};
