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

namespace {

// What one statement read on the worker.
struct Read {
    QList<QStringList> rows;
    bool cut = false;
    bool notDescribed = false;
    QString error;
};

// Runs the statement on the worker's side. A cut value is a row when cutAllowed; a column that
// cannot be described stops the query before it runs when stopUndescribed.
Read ReadRows(AOracleConnection* oracle, const QString& statement, int columns, bool cutAllowed,
              bool stopUndescribed) {
    Read read;
    QString text = statement;
    AOracleCursor cursor(oracle, &text, ErrorDisplayOff);
    std::vector<QString> buffers(static_cast<std::size_t>(columns));
    for (QString& buffer : buffers) {
        if (cursor.describeSelect(oracle, &buffer) != 0) {
            if (stopUndescribed) {
                read.notDescribed = true;
                cursor.close();
                return read;
            }
            break;
        }
    }
    const auto isRow = [cutAllowed](int code) {
        return code == 0 || code == RowWithNull || (cutAllowed && code == RowWithCutValue);
    };
    int code = cursor.execute();
    if (code == 0) {
        while (isRow(code = cursor.fetch())) {
            read.cut = read.cut || code == RowWithCutValue;
            QStringList row;
            for (const QString& buffer : buffers) {
                row << buffer.trimmed();
            }
            read.rows << row;
        }
        code = code == NoMoreRows ? 0 : code;
    }
    if (code != 0) {
        read.error = *cursor.GetErrorText();
    }
    cursor.close();
    return read;
}

AOracleConnection* OracleOf(AConnection* connection) {
    if (connection == nullptr || connection->GetDBType() != DbType::Oracle) {
        ShowLine(Strings::load(StringId::NotConnected));
        return nullptr;
    }
    return static_cast<AOracleConnection*>(connection);
}

// The rows read, or nothing with the server's text in the output window.
std::optional<QList<QStringList>> Answer(Read& read) {
    if (!read.error.isEmpty()) {
        ShowLine(read.error);
        return std::nullopt;
    }
    return std::move(read.rows);
}

} // namespace

std::optional<QList<QStringList>> Rows(AConnection* connection, const QString& statement, int columns,
                                       bool* cut, bool* describeFailed, QWidget* window) {
    AOracleConnection* oracle = OracleOf(connection);
    if (oracle == nullptr) {
        return std::nullopt;
    }
    // The statement on the connection's worker; what it read is said here after it.
    Read read;
    if (!ConnectionTurn::SendWhileAnswering(connection, window, [&] {
            read = ReadRows(oracle, statement, columns, cut != nullptr, describeFailed != nullptr);
        })) {
        return std::nullopt;
    }
    if (read.notDescribed) {
        *describeFailed = true;
        return std::nullopt;
    }
    if (read.cut) {
        *cut = true;
    }
    return Answer(read);
}

std::vector<std::optional<QList<QStringList>>>
RowsOfEach(AConnection* connection, const std::vector<Asked>& queries, QWidget* window) {
    std::vector<std::optional<QList<QStringList>>> answers(queries.size());
    AOracleConnection* oracle = OracleOf(connection);
    if (oracle == nullptr) {
        return answers;
    }
    std::vector<Read> reads(queries.size());
    if (!ConnectionTurn::SendWhileAnswering(connection, window, [&] {
            for (std::size_t i = 0; i < queries.size(); ++i) {
                reads[i] = ReadRows(oracle, queries[i].statement, queries[i].columns, false, false);
            }
        })) {
        return answers;
    }
    for (std::size_t i = 0; i < reads.size(); ++i) {
        answers[i] = Answer(reads[i]);
    }
    return answers;
}

void ShowLine(const QString& line) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(line);
    }
}

} // namespace OracleFormQuery
