#include "Frames/Forms/FormTitle.h"

#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace FormTitle {

QString Make(int titleId, const QString& schema, const QString& object, const QString& database,
             const QString& user) {
    const QString databaseText = database.isEmpty() ? Strings::load(StringId::DefaultServerName) : database;
    const QString userText = user.isEmpty() ? Strings::load(StringId::DefaultUser) : user;
    return Strings::fill(Strings::load(titleId), {schema, object, databaseText, userText});
}

} // namespace FormTitle
