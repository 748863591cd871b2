#pragma once

#include "Kernel/ACursor.h"
#include "Kernel/ColumnBuffers.h"

#include <QString>
#include <QStringList>

class AMSSQLConnection;
class AMSSQLError;

// One command batch on an MS SQL Server process. The constructor puts the batch into the
// process's command buffer, execute runs it and sets up its first result set with columns,
// fetch converts each row's values to text in the caller's strings ("NULL" for a NULL value).
// Rows that COMPUTE clauses add are marked as compute rows: their aggregates go into the
// compute results and into the strings of the columns they summarise, the other strings empty.
// When the rows are read, the rest of the batch is read too, so an error of a later statement
// is reported. Operations called through the base class keep the base's behaviour.
class AMSSQLCursor : public ACursor {
public:
    // Strings that describeSelect accepts.
    static constexpr std::size_t MaxColumns = 10000;

    AMSSQLCursor();
    AMSSQLCursor(AMSSQLConnection* connection, QString* statement, int showErrors, int oneRow);
    ~AMSSQLCursor() override;

    using ACursor::bindPlaceHolder;
    using ACursor::countFields;
    using ACursor::describeSelect;
    using ACursor::Instantiate;
    using ACursor::open;

    void Instantiate(AMSSQLConnection* connection, QString* statement, int showErrors, int oneRow);
    int open(AMSSQLConnection* connection, QString* statement);
    // Placeholders are not supported: 1.
    int bindPlaceHolder(AMSSQLConnection* connection, QString* buffer);
    int describeSelect(AMSSQLConnection* connection, QString* buffer);
    int countFields() const { return m_columnCount; }

    int close() override;
    // Column counted from 0: its name and the library's type token.
    void getFieldInfo(int column, QString* name, int* type) override;
    int execute() override;
    // 0 with a row, 1 at the end of the rows and on a failure; a failure leaves its text in the
    // last message, the end of the rows leaves it empty.
    int fetch() override;
    void display_error() override;

    QString* getErrorCode();
    QString* getErrorText();
    QString* getLastMessage() { return &m_lastMessage; }

    int getComputeStatementsColumnQuantity(int computeId) const;
    int getComputeFieldInfo(int computeId, int column, QString* name, int* type) const;
    const QStringList& getComputeResults() const { return m_computeResults; }
    void clearComputeArray() { m_computeResults.clear(); }
    // True when the last row fetched was a compute row.
    bool IsComputeRow() const { return m_computeRow != 0; }
    int GetComputeId() const { return m_computeId; }

    // Breaks the batch that runs on the cursor's process; for another thread while the cursor's
    // thread waits in execute or fetch. The waiting call sends the attention and reads the
    // server's reply.
    void cancelQuery();
    int GetStatus() const { return m_open; }

private:
    AMSSQLError& errorRecord() const;
    bool hasProcess() const;
    // Puts the command text into the process's command buffer; reports a refusal.
    bool queue(const QString& command);
    void fillRow();
    void fillComputeRow(int computeId);
    // Reads what is left of the batch and reports an error found there or a failure (the last
    // message is then never empty).
    void finishBatch(bool failed);

    AMSSQLConnection* m_connection = nullptr;
    QString m_lastMessage;
    QString m_errorCode;
    QString* m_statement = nullptr;
    ColumnBuffers m_buffers{MaxColumns};
    QStringList m_computeResults;
    int m_columnCount = 0;
    int m_computeCount = 0;
    int m_hasCompute = 0;
    int m_computeId = 0;
    int m_computeRow = 0;
    int m_showErrors = 0;
    int m_open = 0;
    bool m_executed = false; // the batch left the command buffer
    bool m_pending = false;  // results of the batch wait to be read
};
