/*
 * Points the global KorvaneLogFile at a log of its own while the object lives, so that a test can
 * read back through text() what was traced meanwhile.
 */
#pragma once

#include "platform/AppContext.h"
#include "platform/CLogFile.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <memory>

// Tracing on and the log in a fresh file for the life of the object.
class TraceCapture {
public:
    TraceCapture()
        : m_log(std::make_unique<CLogFile>(TestEnvironment::freshFolder(QStringLiteral("trace")) +
                                           QStringLiteral("/korvane.log"))),
          m_previous(KorvaneLogFile) {
        KorvaneLogFile = m_log.get();
        AppContext::SetTraceMode(1);
    }
    ~TraceCapture() {
        AppContext::SetTraceMode(0);
        KorvaneLogFile = m_previous;
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    QString text() const {
        QFile file(m_log->path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    std::unique_ptr<CLogFile> m_log;
    // The log that was current before. It is not owned, and it is put back before m_log is
    // destroyed, so the global does not point at a freed log.
    CLogFile* m_previous;
};
