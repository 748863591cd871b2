#include "Dialogs/OracleDialogs/OracleFormQuery.h"

#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Tree/CWorkBar.h"
#include "Tree/ConnectionTurn.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <vector>

namespace {

constexpr int ErrorDisplayOff = 0;
constexpr int NoMoreRows = 1403;
constexpr int RowWithNull = 1405;
constexpr int RowWithCutValue = 24345;

} // namespace

namespace OracleFormQuery {

std::optional<QList<QStringList>> Rows(AConnection* connection, const QString& statement, int columns,
                                       bool* cut, bool* describeFailed, QWidget* window) {
    if (connection == nullptr || connection->GetDBType() != DbType::Oracle) {
        ShowLine(Strings::load(StringId::NotConnected));
        return std::nullopt;
    }
    auto* oracle = static_cast<AOracleConnection*>(connection);
    // The statement on the connection's worker; what it read is said here after it.
    QList<QStringList> rows;
    bool wasCut = false;
    bool notDescribed = false;
    QString error;
    const auto read = [&] {
        QString text = statement;
        AOracleCursor cursor(oracle, &text, ErrorDisplayOff);
        std::vector<QString> buffers(static_cast<std::size_t>(columns));
        for (QString& buffer : buffers) {
            if (cursor.describeSelect(oracle, &buffer) != 0) {
                if (describeFailed != nullptr) {
                    notDescribed = true;
                    cursor.close();
                    return;
                }
                break;
            }
        }
        const auto isRow = [cut](int code) {
            return code == 0 || code == RowWithNull || (cut != nullptr && code == RowWithCutValue);
        };
        int code = cursor.execute();
        if (code == 0) {
            while (isRow(code = cursor.fetch())) {
                wasCut = wasCut || code == RowWithCutValue;
                QStringList row;
                for (const QString& buffer : buffers) {
                    row << buffer.trimmed();
                }
                rows << row;
            }
            code = code == NoMoreRows ? 0 : code;
        }
        if (code != 0) {
            error = *cursor.GetErrorText();
        }
        cursor.close();
    };
    if (!ConnectionTurn::SendWhileAnswering(connection, window, read)) {
        return std::nullopt;
    }
    if (notDescribed) {
        *describeFailed = true;
        return std::nullopt;
    }
    if (wasCut) {
        *cut = true;
    }
    if (!error.isEmpty()) {
        ShowLine(error);
        return std::nullopt;
    }
    return rows;
}

void ShowLine(const QString& line) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(line);
    }
}

} // namespace OracleFormQuery
