/*
 * Tests the connect timeout kept in the registry: first how the stored value is read, then that
 * real client libraries obey it. The helpers write and delete the value under the current user's
 * key, which outlives a single test, so both tests delete it when done. The second test connects
 * each client to a loopback listener that never answers and measures how long the attempt lasts.
 */
#include "Kernel/ConnectTimeout.h"

#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "platform/Registry.h"
#include "support/MessageRecorder.h"
#include "support/SilentListener.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Takes raw bytes so that callers can store either registry type. The assertion returns from this
// helper alone, not from the calling test.
void storeTimeout(std::uint32_t type, const QByteArray& data) {
    HKEY key = Registry::createKey(HKEY_CURRENT_USER, ConnectTimeout::keyName(), KEY_ALL_ACCESS);
    ASSERT_NE(key, nullptr);
    Registry::setValue(key, ConnectTimeout::valueName(), type, data);
    Registry::closeKey(key);
}

void storeSeconds(std::uint32_t seconds) {
    QByteArray data(4, '\0');
    // A REG_DWORD is four bytes, low byte first, whatever the byte order of the machine.
    qToLittleEndian(seconds, data.data());
    storeTimeout(REG_DWORD, data);
}

void dropTimeout() {
    // Opens rather than creates the key, so a missing key stays missing and there is nothing to
    // delete.
    HKEY key = Registry::openKey(HKEY_CURRENT_USER, ConnectTimeout::keyName(), KEY_ALL_ACCESS);
    if (key) {
        Registry::deleteValue(key, ConnectTimeout::valueName());
        Registry::closeKey(key);
    }
}

TEST(ConnectTimeoutTest, ReadsNumberOrTextAndFallsBackToFifteenSeconds) {
    dropTimeout();
    EXPECT_EQ(ConnectTimeout::seconds(), 15);
    storeSeconds(4);
    EXPECT_EQ(ConnectTimeout::seconds(), 4);
    // Zero counts as no usable value and gives the default, not an endless or immediate timeout.
    storeSeconds(0);
    EXPECT_EQ(ConnectTimeout::seconds(), 15);
    const struct {
        const char* text;
        int seconds;
    } texts[] = {{"30", 30}, {" 7 ", 7}, {"-3", 15}, {"soon", 15}, {"", 15}};
    for (const auto& c : texts) {
        // Registry text is stored with its terminating zero, so "30" takes three bytes.
        storeTimeout(REG_SZ, QByteArray(c.text) + '\0');
        EXPECT_EQ(ConnectTimeout::seconds(), c.seconds) << c.text;
    }
    dropTimeout();
}

struct SilentCase {
    const char* system;
    // The shortest wait the client library promises for the two seconds stored below.
    int leastMilliseconds;
    // Connects to the loopback port; true when the connect failed, with the client's message.
    std::function<bool(const QString& port, QString& message)> connect;
};

TEST(ConnectTimeoutTest, ConnectsToAServerThatNeverAnswersGiveUpWithinTheTimeout) {
    const SilentCase cases[] = {
        // libpq counts whole seconds of the wall clock from the second the connect starts in, so
        // its deadline can come up to a second early.
        {"PostgreSQL", 1000,
         [](const QString& port, QString& message) {
             APostgreSQLConnection connection;
             QString user = QStringLiteral("u"), password = QStringLiteral("p"),
                     host = QStringLiteral("127.0.0.1"), portText = port, database = QStringLiteral("d");
             // The clients report failure differently: this connect returns non-zero, the MySQL
             // one true and the Interbase one 0. Each lambda turns that into true for failed.
             const bool failed = connection.connect(&user, &password, &host, &portText, &database) != 0;
             // The message is fetched here because the connection ends with the lambda.
             message = connection.GetError();
             return failed;
         }},
        {"MariaDB", 1500,
         [](const QString& port, QString& message) {
             AMySqlConnection connection;
             QString host = QStringLiteral("127.0.0.1"), user = QStringLiteral("u"),
                     password = QStringLiteral("p"), portText = port;
             const bool failed = connection.connect(&host, &user, &password, &portText);
             message = connection.GetError();
             return failed;
         }},
        {"Firebird", 1500,
         [](const QString& port, QString& message) {
             AInterbaseConnection connection;
             QString user = QStringLiteral("u"), password = QStringLiteral("p"),
                     database = QStringLiteral("127.0.0.1/%1:/nowhere.fdb").arg(port);
             const bool failed = connection.connect(&user, &password, &database, 0) == 0;
             message = connection.GetError();
             return failed;
         }},
    };
    // Stored before the first connect so that all three clients run with two seconds.
    storeSeconds(2);
    MessageRecorder boxes;
    for (const SilentCase& c : cases) {
        SCOPED_TRACE(c.system);
        SilentListener listener;
        ASSERT_TRUE(listener.isListening());
        QElapsedTimer clock;
        clock.start();
        QString message;
        EXPECT_TRUE(c.connect(listener.port(), message));
        // Ten seconds is below the default of fifteen, so a client that ignored the stored value
        // and used the default would fail here.
        EXPECT_LT(clock.elapsed(), 10000);
        // The lower bound catches a connect that fails at once, for example because it was
        // refused, without having waited for the server.
        EXPECT_GE(clock.elapsed(), c.leastMilliseconds);
        EXPECT_FALSE(message.isEmpty());
    }
    dropTimeout();
}

} // namespace
