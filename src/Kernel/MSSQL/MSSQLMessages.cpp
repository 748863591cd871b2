#include "Kernel/MSSQL/MSSQLMessages.h"

#include "Kernel/MSSQL/AMSSQLError.h"

namespace MSSQLMessages {

QString serverMessage(const AMSSQLError& record) {
    QString text = record.GetMessageText();
    if (record.GetHasServer())
        text += QStringLiteral("\nServer : ") + record.GetServerName();
    if (record.GetHasProcName())
        text += QStringLiteral("\nProcedure : ") + record.GetProcName();
    return text;
}

QString libraryError(const AMSSQLError& record, Prefer prefer) {
    const QString withOs = QStringLiteral("No: %1 - %2 %3")
                               .arg(QString::number(record.GetDbErrorNumber()), record.GetErrorText(),
                                    record.GetOsMessageText());
    const QString library = QStringLiteral("No: %1 - %2")
                                .arg(QString::number(record.GetDbErrorNumber()), record.GetDbMessageText());
    if (prefer == Prefer::OsError)
        return record.GetHasOsError() ? withOs : library;
    return record.GetHasDbError() ? library : withOs;
}

QString cursorReport(const AMSSQLError& record) {
    if (record.GetIsMsgHandlerError())
        return QStringLiteral("No: %1 ").arg(record.GetDbErrorNumber()) + serverMessage(record);
    if (record.GetIsErrHandlerError())
        return libraryError(record, Prefer::LibraryError);
    return {};
}

} // namespace MSSQLMessages
