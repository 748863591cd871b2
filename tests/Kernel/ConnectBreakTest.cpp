// A connect that a host holds in its handshake, broken from another thread as a login the user
// gives up: the connect ends at once, and the host sees the client's socket closed.
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "support/ConnectTimeoutSetting.h"
#include "support/Eventually.h"
#include "support/MuteHost.h"

#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct HeldConnect {
    const char* name;
    std::function<std::unique_ptr<AConnection>()> make;
    // Connects to the port of 127.0.0.1; true when connected.
    std::function<bool(AConnection&, const QString& port)> connect;
    std::function<QString(AConnection&)> error;
};

const HeldConnect kConnects[] = {
    {"PostgreSQL", [] { return std::make_unique<APostgreSQLConnection>(); },
     [](AConnection& connection, const QString& port) {
         QString user = QStringLiteral("korvane"), password = QStringLiteral("secret"),
                 host = QStringLiteral("127.0.0.1"), at = port, database = QStringLiteral("korvane");
         return static_cast<APostgreSQLConnection&>(connection)
                    .connect(&user, &password, &host, &at, &database) == 0;
     },
     [](AConnection& connection) { return static_cast<APostgreSQLConnection&>(connection).GetError(); }},
    {"MariaDB", [] { return std::make_unique<AMySqlConnection>(); },
     [](AConnection& connection, const QString& port) {
         QString user = QStringLiteral("korvane"), password = QStringLiteral("secret"),
                 host = QStringLiteral("127.0.0.1"), at = port;
         return !static_cast<AMySqlConnection&>(connection).connect(&host, &user, &password, &at);
     },
     [](AConnection& connection) { return static_cast<AMySqlConnection&>(connection).GetError(); }},
};

// The break reaches a connect that waits for the host's first word, or a connection given up
// before its connect starts (its worker had not begun): the connect fails at once, saying it was
// cancelled, and the host sees the client go long before any timeout.
TEST(ConnectBreakTest, ABrokenConnectEndsAtOnceAndTheHostSeesTheClientGo) {
    const ConnectTimeoutSetting longWait(300);
    for (const HeldConnect& c : kConnects) {
        for (const bool beforeTheConnect : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (beforeTheConnect ? ", given up before" : ", broken while held"));
            MuteHost host;
            ASSERT_TRUE(host.isListening());
            std::unique_ptr<AConnection> connection = c.make();
            if (beforeTheConnect) {
                EXPECT_FALSE(connection->BreakConnect()) << "no connect was under way";
            }
            std::future<bool> connected =
                std::async(std::launch::async, [&] { return c.connect(*connection, host.port()); });
            if (!beforeTheConnect) {
                EXPECT_TRUE(Eventually([&host] { return host.accepted() == 1; }))
                    << "the connect reached the host";
                EXPECT_TRUE(connection->BreakConnect()) << "a connect was under way";
            }
            ASSERT_EQ(connected.wait_for(std::chrono::seconds(30)), std::future_status::ready)
                << "the break was lost: the connect waited for the host";
            EXPECT_FALSE(connected.get());
            EXPECT_TRUE(c.error(*connection).contains(QLatin1String("connection attempt cancelled")))
                << qPrintable(c.error(*connection));
            EXPECT_TRUE(Eventually([&host] { return host.closed() == host.accepted(); }))
                << "the host saw the client's socket closed";
        }
    }
}

} // namespace
