#include "AOracle/ATreeOracleTextObject.h"

#include "AOracle/OracleCatalogSession.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/TreeFamilyStatements.h"

#include <QCoreApplication>
#include <memory>

namespace {

constexpr int ValueCut = 24345;

} // namespace

void ATreeOracleTextObject::ReadText(const char* statement, const QString& owner, const QString& name,
                                     const QString& missing, std::function<void(const QString& text)> read) {
    auto* connection = dynamic_cast<AOracleConnection*>(GetConnection());
    if (connection == nullptr) {
        return;
    }
    auto session = std::make_unique<OracleCatalogSession>(*connection);
    const QString text = TreeFamilyStatements::Fill(
        statement, {owner, name, {}}, [&session](const QString& value) { return session->literal(value); });
    RunOnWorker([session = std::shared_ptr<OracleCatalogSession>(std::move(session)), text, owner, name,
                 missing, read = std::move(read)](AConnection*) -> AOracleUtil::Report {
        QString value;
        QString error;
        const bool ok = session->run(
            text, 1, [&value](const QStringList& row) { return value = row.value(0), false; }, error);
        return [=] {
            if (!ok) {
                if (error == OracleCatalogSession::FetchError(ValueCut, error)) {
                    ShowOutputLine(QCoreApplication::translate("ATreeOracleTextObject",
                                                               "The text of %1.%2 is too long to be opened.")
                                       .arg(owner, name));
                } else {
                    ShowOutputLine(error.trimmed());
                }
            } else if (value.isEmpty()) {
                ShowOutputLine(missing);
            } else {
                read(value);
            }
        };
    });
}
