#include "DBUtilities/AVelocisUtil.h"

#include "DBUtilities/CursorQuery.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Kernel/Velocis/AVelocisCursor.h"

int AVelocisUtil::CountUsers(AVelocisConnection* connection) const {
    const QueryRows result =
        RunQuery<AVelocisCursor>(connection, QStringLiteral("EXECUTE SHOWUSERS"), 3, ShowErrors);
    return result.executed ? static_cast<int>(result.rows.size()) : 0;
}
