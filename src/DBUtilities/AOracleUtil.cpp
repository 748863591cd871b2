#include "DBUtilities/AOracleUtil.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"

namespace {

// The block answers 1 through its placeholder when the self-check raises nothing.
const char* const SelfCheckBlock =
    "BEGIN    DBMS_DEBUG.SELF_CHECK;    :1 := 1; EXCEPTION    WHEN OTHERS THEN       "
    ":1 := 0; END;";

} // namespace

int AOracleUtil::CheckDebugPackage(AConnection* connection) const {
    auto* oracle = dynamic_cast<AOracleConnection*>(connection);
    if (oracle == nullptr) {
        return 0;
    }
    QString statement = QString::fromLatin1(SelfCheckBlock);
    QString result = QStringLiteral("0");
    AOracleCursor cursor(oracle, &statement, 1);
    if (cursor.bindPlaceHolder(oracle, &result) == 0 && cursor.execute() != 0) {
        cursor.display_error();
    }
    cursor.close();
    return result != QStringLiteral("0") ? 1 : 0;
}
