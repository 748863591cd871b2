#include "Kernel/KernelTrace.h"

#include "platform/AppContext.h"
#include "platform/CLogFile.h"

namespace KernelTrace {

bool enabled() {
    return AppContext::GetTraceMode() != 0;
}

void write(const char* where, const QString& text) {
    if (enabled())
        WriteLog(QString::fromLatin1(where) + QStringLiteral(" -> ") + text);
}

} // namespace KernelTrace
