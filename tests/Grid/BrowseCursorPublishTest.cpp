#include "Grid/BrowseCursorSystem.h"
#include "Kernel/ACursor.h"
#include "Kernel/ConnectionIds.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct FakeConnection {};

// A cursor whose set-up gives it its connection, as every system's cursor does; a Break that
// reached it before then would read it half made.
class FakeCursor : public ACursor {
public:
    using ACursor::Instantiate;
    void Instantiate(FakeConnection* connection, QString*, int) {
        whileSettingUp();
        m_connection = connection;
    }
    std::function<void()> whileSettingUp;
    FakeConnection* m_connection = nullptr;
};

class FakeSystem : public BrowseCursorSystem<FakeConnection, FakeCursor> {
public:
    explicit FakeSystem(FakeConnection* connection) : BrowseCursorSystem(connection, DbType::MSSQL, 0, {}) {}

    bool Prepare(const QString& statement) override {
        QString text = statement;
        MakeCursor([&](FakeCursor& made) {
            made.whileSettingUp = [this] {
                MarkCancelled();
                Cancel();
            };
            made.Instantiate(m_connection, &text, 0);
        });
        return true;
    }
    Step Fetch() override { return Step::End; }
    void Close() override { DropCursor(); }

    // What each Break found: no cursor yet, or a cursor and whether it had its connection.
    std::vector<std::string> found;

protected:
    void CancelRunning() override {
        found.push_back(!m_cursor ? "none" : m_cursor->m_connection ? "ready" : "half made");
    }
};

TEST(BrowseCursorPublish, ABreakNeverReachesACursorBeingSetUp) {
    FakeConnection connection;
    FakeSystem system(&connection);
    // The Break comes while the cursor is set up, then once more after.
    system.Prepare(QStringLiteral("select 1"));
    system.MarkCancelled();
    system.Cancel();
    EXPECT_EQ(system.found, (std::vector<std::string>{"none", "ready"}));
    EXPECT_TRUE(system.IsCancelled()) << "the worker still sees the first Break before it executes";
}

} // namespace
