#include "Kernel/Interbase/IbStatus.h"

#include <vector>

bool IbHasError(const ISC_STATUS* status) {
    return status[0] == 1 && status[1] != 0;
}

QString IbStatusText(const ISC_STATUS* status) {
    QString text;
    if (!IbHasError(status))
        return text;
    // fb_interpret writes one message at a time into a buffer of the size it is given.
    std::vector<char> message(1024);
    const ISC_STATUS* next = status;
    bool first = true;
    while (fb_interpret(message.data(), unsigned(message.size()), &next) > 0) {
        if (!first)
            text += QStringLiteral("\n: ");
        text += QString::fromUtf8(message.data());
        first = false;
    }
    return text;
}
