#pragma once

#include "Grid/BrowseAlignment.h"
#include "Grid/BrowseSystem.h"

#include <memory>

// The browse steps of a system whose result is one cursor of its own class on one connection:
// the cursor is made and freed where Cancel can see it, and its columns are described alike.
template <class Connection, class CursorClass> class BrowseCursorSystem : public BrowseSystem {
public:
    BrowseCursorSystem(Connection* connection, int dbType, int processedLine, BrowseContext context)
        : BrowseSystem(std::move(context)), m_connection(connection), m_dbType(dbType),
          m_processedLine(processedLine) {}
    ~BrowseCursorSystem() override { DropCursor(); }

    ACursor* Cursor() const override { return m_cursor.get(); }
    bool SessionClosedByServer() override {
        if constexpr (requires(Connection & connection) { connection.ClosedByServer(); })
            return m_connection != nullptr && m_connection->ClosedByServer();
        else
            return false;
    }
    bool SessionGone() override {
        if constexpr (requires(Connection & connection) { connection.IsSessionLost(); })
            return m_connection != nullptr && m_connection->IsSessionLost();
        else
            return false;
    }

protected:
    int ProcessedLine() const override { return m_processedLine; }
    // As the cursor counts them, or the connection where the client keeps the count there.
    std::optional<long long> ChangedRows() override {
        if (!m_cursor)
            return std::nullopt;
        if constexpr (requires(CursorClass & cursor) { cursor.AffectedRows(); })
            return m_cursor->AffectedRows();
        else if constexpr (requires(CursorClass & cursor) { cursor.GetRowsProcessed(); })
            return static_cast<long long>(m_cursor->GetRowsProcessed());
        else if constexpr (requires(Connection & connection) { connection.AffectedRows(); })
            return m_connection->AffectedRows();
        else
            return std::nullopt;
    }

    // A new cursor, set up (given its connection and statement) before Cancel can reach it:
    // Cancel reads what the set-up writes.
    template <class SetUp> CursorClass& MakeCursor(SetUp setUp) {
        auto cursor = std::make_unique<CursorClass>();
        CursorClass& made = *cursor;
        setUp(made);
        Publish([&] { m_cursor = std::move(cursor); });
        return made;
    }
    // The cursor, no longer reachable for Cancel; null when there is none.
    std::unique_ptr<CursorClass> TakeCursor() {
        std::unique_ptr<CursorClass> cursor;
        Publish([&] { cursor = std::move(m_cursor); });
        return cursor;
    }
    void DropCursor() { TakeCursor().reset(); }

    // Names, alignments and buffers of the result's columns; getFieldInfo counts from `first`.
    template <class Bind> void DescribeColumns(int stored, int hidden, int first, Bind bind) {
        Describe(stored, hidden, [&](int i, QString* buffer, BrowseColumn& column) {
            int type = 0;
            m_cursor->getFieldInfo(i + first, &column.name, &type);
            column.alignment = BrowseAlignment::ForType(m_dbType, type);
            bind(buffer);
        });
    }

    // The run most systems share: the cursor made on the text, executed once, the columns it
    // counts described; errors go to the output. Answers whether it ran.
    template <class Count> bool RunOnce(QString text, Count countColumns) {
        if (IsCancelled())
            return false;
        CursorClass& cursor =
            MakeCursor([&](CursorClass& made) { made.Instantiate(m_connection, &text, 0); });
        if (IsCancelled() || cursor.execute() != 0) {
            ReportError(*cursor.GetErrorText());
            Close();
            return false;
        }
        DescribeColumns(countColumns(cursor), 0, 0,
                        [&](QString* buffer) { cursor.describeSelect(m_connection, buffer); });
        return true;
    }

    Connection* m_connection;
    std::unique_ptr<CursorClass> m_cursor;

private:
    int m_dbType;
    int m_processedLine;
};
