#include "AOracle/ATreeOracleStorage.h"

#include "AOracle/OracleSecurityStorageRows.h"
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/SqlIdentifier.h"
#include "Tree/CWorkBar.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"

#include <QStringList>
#include <memory>

KORVANE_ORACLE_NODE(ATreeOracleTablespaceRoot, TablespaceRoot)
KORVANE_ORACLE_NODE(ATreeOracleTablespace, Tablespace)
KORVANE_ORACLE_NODE(ATreeOracleTablespaceDependenciesRoot, TablespaceDependenciesRoot)
KORVANE_ORACLE_NODE(ATreeOracleDataFilesRoot, DataFilesRoot)
KORVANE_ORACLE_NODE(ATreeOracleDataFiles, DataFiles)
KORVANE_ORACLE_NODE(ATreeOracleRollbackRoot, RollbackRoot)
KORVANE_ORACLE_NODE(ATreeOracleRollback, Rollback)

namespace {

// What setting a tablespace online or offline sends and says (the output lines of a success and
// of a refusal, filled with the name).
struct StateChange {
    const char* keyword;
    int done;
    int refused;
};

constexpr StateChange Online{"ONLINE", 836, 837};
constexpr StateChange Offline{"OFFLINE", 838, 839};

// Keeps the lines a statement reports, so that the command's own line comes before them.
class HeldLines : public OutputWindow {
public:
    void ShowOutputLineText(const QString& text) override { lines << text; }
    void ClearOutput() override { lines.clear(); }

    QStringList lines;
};

} // namespace

void ATreeOracleTablespace::InitializeClass(const QStringList* parameters) {
    ATreeOracleElement::InitializeClass(parameters);
    TakeStatus(GetStoredStringParameter(OracleNodeRows::TablespaceStatusParameter));
}

void ATreeOracleTablespace::TakeStatus(const QString& status) {
    m_status = status;
    SetIconValid(OracleNodeRows::IsOnline(status) ? 1 : 0);
}

void ATreeOracleTablespace::OnEnableObject() {
    SetOnline(true);
}

void ATreeOracleTablespace::OnDisableObject() {
    SetOnline(false);
}

void ATreeOracleTablespace::SetOnline(bool online) {
    const StateChange& change = online ? Online : Offline;
    const QString name = *GetObjectA();
    const QString keyword = QString::fromLatin1(change.keyword);
    const std::optional<QString> quoted = SqlIdentifier::oracleName(name);
    const std::optional<QString> statement =
        quoted ? std::optional<QString>(QStringLiteral("ALTER TABLESPACE %1 %2").arg(*quoted, keyword))
               : std::nullopt;
    // The server's reason goes after the line that names the change.
    auto server = std::make_shared<HeldLines>();
    RunOnWorker(AOracleUtil().RunDdl(
        statement, name, server.get(), [this, server, &change, name, keyword](bool done) {
            ShowOutputLine(Strings::fill(Strings::load(done ? change.done : change.refused), {name}));
            for (const QString& reason : server->lines) {
                ShowOutputLine(reason);
            }
            if (done) {
                TookState(keyword);
            }
        }));
}

void ATreeOracleTablespace::TookState(const QString& keyword) {
    // Stored too, so that a saved project shows the new picture.
    SetStoredStringParameter(keyword, OracleNodeRows::TablespaceStatusParameter);
    TakeStatus(keyword);
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        workBar->SetProjectSaved(0);
        workBar->UpdateProjectTitle();
    }
}
