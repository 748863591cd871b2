/*
 * Runs one PL/SQL block in the constructor and keeps its outputs as text, so results can be read
 * after the cursor and its buffers are gone. Output and Number accept any index, whether or not
 * the run succeeded.
 */
#include "Profiler/DebugBlockCall.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"

#include <deque>

DebugBlockCall::DebugBlockCall(AOracleConnection* connection, const char* block, const QStringList& inputs,
                               const QList<int>& outputWidths) {
    // Without an open session nothing runs: Executed stays false, Output gives empty text and
    // Number -1.
    if (connection == nullptr || !connection->IsOpen()) {
        return;
    }
    QString text = QString::fromLatin1(block);
    // The cursor keeps pointers to the buffers until it closes; a deque never moves them.
    std::deque<QString> inputBuffers(inputs.begin(), inputs.end());
    std::deque<QString> outputBuffers;
    AOracleCursor cursor(connection, &text, 0);
    for (QString& input : inputBuffers) {
        cursor.bindPlaceHolder(connection, &input);
    }
    // Binding goes by position, so a block must number its outputs after its inputs.
    for (const int width : outputWidths) {
        cursor.bindOutput(&outputBuffers.emplace_back(width, QLatin1Char(' ')));
    }
    m_executed = cursor.execute() == 0;
    if (!m_executed) {
        m_error = *cursor.GetErrorText();
    }
    cursor.close();
    for (const QString& output : outputBuffers) {
        m_outputs << (m_executed ? output : QString());
    }
}

QString DebugBlockCall::Output(int index) const {
    if (index < 0 || index >= m_outputs.size()) {
        return {};
    }
    return m_outputs.at(index);
}

int DebugBlockCall::Number(int index) const {
    const QString text = Output(index).trimmed();
    if (text.isEmpty()) {
        return -1;
    }
    // The package's numbers are whole; a leading number reads as such.
    int end = 0;
    // A minus counts only in first place: "-1" reads as -1, and "12.5" stops at the point and
    // reads as 12.
    while (end < text.size() && (text.at(end).isDigit() || (end == 0 && text.at(end) == u'-'))) {
        ++end;
    }
    return text.left(end).toInt();
}
