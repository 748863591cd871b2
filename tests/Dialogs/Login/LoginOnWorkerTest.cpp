/*
 * Checks that a login leaves the dialog usable while the host is silent. Both tests type the port
 * of a local relay into the dialog, and the relay holds the connection without answering. One test
 * then presses Cancel and expects the socket closed; the other lets the relay pass the bytes on
 * and expects an open connection. The relay lives on the test's own thread, so it moves bytes only
 * while events are handled, and a login that blocked this thread would also block its own answer.
 */
#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"
#include "Dialogs/PostgreSQLDialogs/APostgreSQLLoginDlg.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "LoginFixture.h"
#include "Shell/ShellFixture.h"
#include "support/ConnectTimeoutSetting.h"
#include "support/Screens.h"
#include "support/TestServers.h"

#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// A loopback port that takes each connection and holds it unanswered until released; from then on
// it passes the bytes both ways to the real server. Stands for a host that answers late.
class LateRelay : public QObject {
public:
    LateRelay(const QString& host, const QString& port) : m_host(host), m_port(port.toUShort()) {
        // No port is given, so the system picks a free one, which port() then reports for the
        // dialog's field.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* client = m_server.nextPendingConnection()) {
                connect(client, &QTcpSocket::disconnected, this, [this] { ++closed; });
                m_clients << client;
                // A client that comes after Release() is not in the list Release() walked, so it
                // is linked here.
                if (m_released) {
                    Pass(client);
                }
            }
        });
    }

    QString port() const { return QString::number(m_server.serverPort()); }
    qsizetype accepted() const { return m_clients.size(); }

    // Links the clients held so far and sets the flag for later ones. Call it once: a second call
    // would open a further upstream for each client.
    void Release() {
        m_released = true;
        for (QTcpSocket* client : m_clients) {
            Pass(client);
        }
    }

    int closed = 0;

private:
    void Pass(QTcpSocket* client) {
        // The client is the parent, so the upstream socket goes when its client goes.
        auto* upstream = new QTcpSocket(client);
        upstream->connectToHost(m_host, m_port);
        if (!upstream->waitForConnected(5000)) {
            ADD_FAILURE() << "the relay cannot reach the server";
            return;
        }
        // Whatever the client sent while it was held has already been signalled, and readyRead
        // comes again only for new bytes. Without this write the server would miss the start of
        // the talk.
        upstream->write(client->readAll());
        connect(client, &QTcpSocket::readyRead, upstream,
                [client, upstream] { upstream->write(client->readAll()); });
        connect(upstream, &QTcpSocket::readyRead, client,
                [client, upstream] { client->write(upstream->readAll()); });
        // When the server ends the session the client sees it end too, instead of waiting on a
        // dead relay.
        connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    }

    QTcpServer m_server;
    // The sockets are children of m_server, which deletes them; the list only refers to them.
    QList<QTcpSocket*> m_clients;
    QString m_host;
    quint16 m_port;
    bool m_released = false;
};

// One dialog to run through the cancel test: the server it needs, how to make it, and the ids of
// its fields, since each dialog class declares its own.
struct WorkerCase {
    const char* name;
    const char* server;
    std::function<std::unique_ptr<ALoginDlg>()> make;
    int user, password, host, port, database;
};

const WorkerCase kCases[] = {
    {"PostgreSQL", "postgresql", [] { return std::make_unique<APostgreSQLLoginDlg>(); },
     APostgreSQLLoginDlg::User, APostgreSQLLoginDlg::Password, APostgreSQLLoginDlg::Host,
     APostgreSQLLoginDlg::Port, APostgreSQLLoginDlg::Database},
    {"MySQL", "mariadb", [] { return std::make_unique<ALoginMySqlDlg>(); }, ALoginMySqlDlg::User,
     ALoginMySqlDlg::Password, ALoginMySqlDlg::Host, ALoginMySqlDlg::Port, ALoginMySqlDlg::Database},
};

using LoginOnWorker = LoginFixture;

// While the host is silent the dialog says it is connecting and keeps handling events; Cancel ends
// the dialog at once and breaks the connect: the host sees the client go without having answered.
TEST_F(LoginOnWorker, CancelBreaksALoginToASilentHostAndClosesItsSocket) {
    // The client library alone would give the login up only long after the test.
    const ConnectTimeoutSetting longWait(300);
    for (const WorkerCase& c : kCases) {
        SCOPED_TRACE(c.name);
        KORVANE_REQUIRE_SERVER(server, c.server);
        // Declared before the dialog, so that it is destroyed after it and the port stays open for
        // the dialog's whole life.
        LateRelay relay(QStringLiteral("127.0.0.1"), server.port);
        std::unique_ptr<ALoginDlg> dialog = c.make();
        dialog->SetFieldText(c.user, server.user);
        dialog->SetFieldText(c.password, server.password);
        dialog->SetFieldText(c.host, QStringLiteral("127.0.0.1"));
        dialog->SetFieldText(c.port, relay.port());
        dialog->SetFieldText(c.database, server.database);
        dialog->show();
        auto* ok = qobject_cast<QPushButton*>(dialog->GetControl(1));
        auto* cancel = qobject_cast<QPushButton*>(dialog->GetControl(2));
        auto* busyText = dialog->findChild<QLabel*>(QStringLiteral("ConnectingText"));
        auto* busyIcon = dialog->findChild<QLabel*>(QStringLiteral("ConnectingIcon"));
        ASSERT_TRUE(ok && cancel && busyText && busyIcon);
        EXPECT_FALSE(busyText->isVisible());

        int ticks = 0;
        bool seenConnecting = false;
        QTimer watcher;
        // Ticks arrive only while the event loop runs, so their count shows that the window was
        // alive. The check waits for an accepted client and the fifth tick, about 50 ms at 10 ms
        // each, then looks at the busy state once and clicks Cancel; seenConnecting keeps later
        // ticks from doing it again.
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            ++ticks;
            if (relay.accepted() == 0 || seenConnecting || ticks < 5) {
                return;
            }
            seenConnecting = true;
            EXPECT_TRUE(busyText->isVisible());
            EXPECT_FALSE(busyIcon->pixmap().isNull()) << "the busy picture is shown";
            EXPECT_FALSE(ok->isEnabled());
            EXPECT_FALSE(dialog->GetControl(c.user)->isEnabled());
            EXPECT_TRUE(cancel->isEnabled());
            grabToPng(dialog.get(), QStringLiteral("login-connecting-%1").arg(QLatin1String(c.name)));
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        watcher.start(10);
        QTest::mouseClick(ok, Qt::LeftButton);
        // The second half covers a click that handled events itself, in which case the watcher may
        // already have cancelled the login.
        EXPECT_TRUE(dialog->IsConnecting() || seenConnecting) << "OK returns at once, the login on its way";
        // The dialog stays open and busy until the login answers or Cancel gives it up.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog->IsConnecting(); }, 60000));
        watcher.stop();

        EXPECT_TRUE(seenConnecting);
        EXPECT_GE(ticks, 5) << "the window handled its events while the host was silent";
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(dialog->IsConnected(), 0);
        EXPECT_FALSE(busyText->isVisible());
        // The close reaches the relay as an event and may come after the dialog has ended, so it
        // is waited for.
        EXPECT_TRUE(WaitFor([&] { return relay.closed == 1; })) << "the connect's socket is closed";
        EXPECT_EQ(m_boxes.count(), 0) << qPrintable(m_boxes.texts().join(u'\n'));
    }
}

// A host that answers late still logs in: the dialog waits for it and ends with the connection.
TEST_F(LoginOnWorker, ALateAnswerEndsTheDialogConnected) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    LateRelay relay(QStringLiteral("127.0.0.1"), server.port);
    APostgreSQLLoginDlg dialog;
    dialog.SetFieldText(APostgreSQLLoginDlg::User, server.user);
    dialog.SetFieldText(APostgreSQLLoginDlg::Password, server.password);
    dialog.SetFieldText(APostgreSQLLoginDlg::Host, QStringLiteral("127.0.0.1"));
    dialog.SetFieldText(APostgreSQLLoginDlg::Port, relay.port());
    dialog.SetFieldText(APostgreSQLLoginDlg::Database, server.database);
    QTimer release;
    // Polls until the login has reached the relay, so the host is certain to have been silent at
    // first. The timer stops itself, which keeps Release() to one call.
    QObject::connect(&release, &QTimer::timeout, [&] {
        if (relay.accepted() > 0) {
            release.stop();
            relay.Release();
        }
    });
    release.start(10);
    // Returns with the login under way; the wait below runs the events that both the relay and the
    // dialog need to finish.
    dialog.OnOK();
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsConnecting(); }, 60000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.IsConnected(), 1);
    ASSERT_NE(dialog.GetConnection(), nullptr);
    EXPECT_EQ(relay.closed, 0) << "the dialog's session stays open for its node";
    EXPECT_EQ(m_boxes.count(), 0) << qPrintable(m_boxes.texts().join(u'\n'));
}

} // namespace
