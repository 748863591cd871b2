#pragma once

#include "Kernel/Oracle/OracleCallLayer.h"

// The call layer over the client library's handle-based interface: a logon is an environment,
// error, server, service-context and session handle; a cursor is an error handle of its own, so
// that two cursors never share a message, and the statement it prepares, released again at the
// next prepare and at close.
class OciCallLayer : public OracleCallLayer {
public:
    std::unique_ptr<OracleLogonArea> newLogonArea() override;
    std::unique_ptr<OracleCursorArea> newCursorArea() override;

    int logon(OracleLogonArea& lda, const QString& user, const QString& password,
              const QString& connectString) override;
    int logoff(OracleLogonArea& lda) override;
    int openCursor(OracleCursorArea& cda, OracleLogonArea& lda) override;
    int parse(OracleCursorArea& cda, const QString& statement) override;
    int bindByNumber(OracleCursorArea& cda, int position, OracleValue& value) override;
    int describe(OracleCursorArea& cda, int position, OracleColumn& column) override;
    int define(OracleCursorArea& cda, int position, OracleValue& value) override;
    int execute(OracleCursorArea& cda) override;
    unsigned rowsProcessed(const OracleCursorArea& cda) const override;
    int fetch(OracleCursorArea& cda) override;
    int cancel(OracleCursorArea& cda) override;
    int cancelSession(OracleLogonArea& lda) override;
    bool giveUpLogon(OracleLogonArea& lda) override;
    bool breakLogon(OracleLogonArea& lda) override;
    int closeCursor(OracleCursorArea& cda) override;
    QString errorMessage(const OracleDataArea& area, int code) const override;
};
