#include "AOracle/ATreeOracleTextObject.h"

#include "AOracle/OracleCatalogSession.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/TreeFamilyStatements.h"

#include <QCoreApplication>

namespace {

constexpr int ValueCut = 24345;

} // namespace

std::optional<QString> ATreeOracleTextObject::ReadText(const char* statement, const QString& owner,
                                                       const QString& name, const QString& missing) {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::Oracle ||
        connection->CheckRunning() != 0) {
        return std::nullopt;
    }
    ConnectionTurn::Quiet(connection);
    OracleCatalogSession session(*static_cast<AOracleConnection*>(connection));
    const QString text = TreeFamilyStatements::Fill(
        statement, {owner, name, {}}, [&session](const QString& value) { return session.literal(value); });
    QString value;
    QString error;
    if (!session.run(
            text, 1, [&value](const QStringList& row) { return value = row.value(0), false; }, error)) {
        if (error == OracleCatalogSession::FetchError(ValueCut, error)) {
            ShowOutputLine(QCoreApplication::translate("ATreeOracleTextObject",
                                                       "The text of %1.%2 is too long to be opened.")
                               .arg(owner, name));
        } else {
            ShowOutputLine(error.trimmed());
        }
        return std::nullopt;
    }
    if (value.isEmpty()) {
        ShowOutputLine(missing);
        return std::nullopt;
    }
    return value;
}
