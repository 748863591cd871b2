#include "Kernel/MSSQL/AMSSQLError.h"

AMSSQLError& AMSSQLError::instance() {
    static AMSSQLError record;
    return record;
}

void AMSSQLError::CleanAll() {
    std::lock_guard guard(m_lock);
    for (QString* text :
         {&m_serverName, &m_messageText, &m_errorText, &m_procName, &m_osMessageText, &m_dbMessageText})
        text->clear();
    m_errorNumber = m_procLineNumber = m_severity = m_dbErrorNumber = 0;
    m_hasServer = m_hasProcName = m_hasOsError = m_isMsgHandlerError = m_isErrHandlerError = m_hasDbError =
        false;
}
