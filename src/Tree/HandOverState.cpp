#include "Tree/HandOverState.h"

#include <utility>

std::atomic<HandOverState*>& HandOverState::application() {
    static std::atomic<HandOverState*> state{nullptr};
    return state;
}

void HandOverState::SetElementOfView(ATreeElement* element, int deleteFlag) {
    m_element = element;
    m_deleteFlag = deleteFlag;
}

int HandOverState::IsDeleteFlag() {
    return std::exchange(m_deleteFlag, 0);
}

void HandOverState::SetSqlStatementForBrowsing(const QString& statement, const QString*) {
    m_browseStatement = statement;
}

const QString& HandOverState::GetSqlStatementForBrowsing(int clear) {
    m_browseShared = m_browseStatement;
    if (clear != 0) {
        m_browseStatement.clear();
    }
    return m_browseShared;
}

int HandOverState::GetBrowserStart() {
    return std::exchange(m_browserStart, 1);
}

int HandOverState::GetOpenByErrorDoubleClick() {
    return std::exchange(m_openByError, 0);
}

const QString& HandOverState::GetOutBox() {
    m_outBox = std::exchange(m_intoBox, QString());
    return m_outBox;
}

const QString& HandOverState::GetSchemaOutBox() {
    m_schemaOutBox = std::exchange(m_schemaIntoBox, QString());
    return m_schemaOutBox;
}

void HandOverState::SetOpenNameForDebugger(AConnection* connection, const QString* owner, const QString* name,
                                           const QString* kind, const QString* line, const QString* position,
                                           int lineNumber) {
    const QString* given[] = {owner, name, kind, line, position};
    for (int i = 0; i < 5; ++i) {
        if (given[i] != nullptr) {
            m_debugTexts[i] = *given[i];
        }
    }
    m_debugLine = lineNumber;
    m_debugConnection = connection;
}

AConnection* HandOverState::GetOpenNameForDebugger(QString* owner, QString* name, QString* kind,
                                                   QString* line, QString* position, int* lineNumber,
                                                   int clear) {
    QString* wanted[] = {owner, name, kind, line, position};
    for (int i = 0; i < 5; ++i) {
        if (wanted[i] != nullptr) {
            *wanted[i] = m_debugTexts[i];
        }
    }
    if (lineNumber != nullptr) {
        *lineNumber = m_debugLine;
    }
    if (clear != 0) {
        for (QString& text : m_debugTexts) {
            text.clear();
        }
        m_debugLine = 0;
    }
    return m_debugConnection.get();
}

void HandOverState::SetOracleStub(QObject* view, QObject* frame) {
    m_stubView = view;
    m_stubFrame = frame;
}
