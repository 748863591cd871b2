#include "Kernel/MSSQL/AMSSQLError.h"

#include <map>
#include <memory>
#include <thread>

namespace {

struct Records {
    std::mutex lock;
    // Records are handed out by reference: each lives on its own until its process closes or its
    // thread ends.
    std::map<const DBPROCESS*, std::map<std::thread::id, std::unique_ptr<AMSSQLError>>> byProcess;
};

Records& records() {
    static Records all;
    return all;
}

// A thread's records go when it ends: a later thread may be given the same id.
struct ThreadRecords {
    ~ThreadRecords() {
        Records& all = records();
        std::lock_guard guard(all.lock);
        for (auto& [process, threads] : all.byProcess)
            threads.erase(std::this_thread::get_id());
    }
};

} // namespace

AMSSQLError& AMSSQLError::of(const DBPROCESS* process) {
    Records& all = records();
    static thread_local ThreadRecords leaving;
    std::lock_guard guard(all.lock);
    std::unique_ptr<AMSSQLError>& record = all.byProcess[process][std::this_thread::get_id()];
    if (!record)
        record = std::make_unique<AMSSQLError>();
    return *record;
}

void AMSSQLError::forget(const DBPROCESS* process) {
    if (!process)
        return;
    Records& all = records();
    std::lock_guard guard(all.lock);
    all.byProcess.erase(process);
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
