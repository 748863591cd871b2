#include "Frames/Forms/FormTitle.h"

#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace FormTitle {

QString Make(int titleId, const QString& schema, const QString& object, const QString& database,
             const QString& user) {
    const QString databaseText = database.isEmpty() ? Strings::load(StringId::DefaultServerName) : database;
    const QString userText = user.isEmpty() ? Strings::load(StringId::DefaultUser) : user;
    const QString title = Strings::load(titleId);
    // The titles of objects without a schema (a profile, a user) name the object alone.
    if (title.count(QStringLiteral("%s")) == 3) {
        return Strings::fill(title, {object, databaseText, userText});
    }
    return Strings::fill(title, {schema, object, databaseText, userText});
}

} // namespace FormTitle
