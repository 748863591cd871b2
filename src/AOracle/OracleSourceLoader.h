#pragma once

#include "Tree/TreeListingLane.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class AConnection;

// Reads a stored unit's source from the catalog the way a folder lists its children: the line
// count and the lines run on the connection's lane, the lines come back in blocks that move the
// status bar's progress, Escape cancels at the server, and the window keeps painting while a
// long unit comes in. Once the last line is in, the text (each line ended by the generated-text
// line break, the first one qualified with the schema) goes to the one who asked.
class OracleSourceLoader : public TreeListingLane::Listener {
public:
    struct Unit {
        QString schema;
        QString name;
        // The statement that counts the unit's lines and the one that reads them in order.
        QString countStatement;
        QString sourceStatement;
        // The load writes its steps to the log while tracing is on.
        bool trace = false;
    };
    // The text read, empty when the catalog has no line of the unit.
    using Loaded = std::function<void(const QString& text)>;

    OracleSourceLoader() = default;
    ~OracleSourceLoader() override;
    OracleSourceLoader(const OracleSourceLoader&) = delete;
    OracleSourceLoader& operator=(const OracleSourceLoader&) = delete;

    // False when the connection is busy; nothing is read then.
    bool Start(AConnection* connection, std::unique_ptr<CatalogSession> session, Unit unit, Loaded loaded);
    bool Running() const { return m_running; }

    void ListingBlock(std::deque<TreeFamilyChild>& lines) override;
    void ListingEnded(bool ok, bool cancelled, const QString& error) override;

private:
    void Trace(const char* step) const;

    const AConnection* m_connection = nullptr;
    Unit m_unit;
    Loaded m_loaded;
    QString m_text;
    int m_lines = 0;
    bool m_running = false;
    // Written by the worker before the first line, read with the first block.
    std::shared_ptr<std::atomic<int>> m_lineCount;
};
