// A logon the server holds in its handshake, cancelled by the user in the started program: in the
// login dialog of the main frame's connect command and in a project node's logon with its stored
// values. The window answers meanwhile, the program says the logon was cancelled, and a second
// session finds nothing of it left at the server.
#include "AMySql/ATreeMySqlRoot.h"
#include "AMySql/MySqlTestLogins.h"
#include "AOracle/OracleTreeFixture.h"
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "Dialogs/Login/ALoginDlg.h"
#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"
#include "Dialogs/OracleDialogs/CLoginDlg.h"
#include "Dialogs/PostgreSQLDialogs/APostgreSQLLoginDlg.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"
#include "support/ConnectTimeoutSetting.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A loopback port that relays each connection to the server: the client's bytes at once, the
// server's only while it does not hold. Holding, the server meets the client and waits in its
// handshake, and the client waits for the server's first word. A client that goes takes its
// connection to the server with it, as the server would see the client itself go.
class HeldGreeting : public QObject {
public:
    HeldGreeting(const QString& host, const QString& port) : m_host(host), m_port(port.toUShort()) {
        m_listener.listen(QHostAddress::LocalHost);
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_listener.nextPendingConnection()) {
                Relay(client);
            }
        });
    }

    ~HeldGreeting() override {
        // The sockets go with the listener, after the lists their signals would update.
        for (QTcpSocket* socket : m_listener.findChildren<QTcpSocket*>()) {
            socket->disconnect();
        }
    }
    HeldGreeting(const HeldGreeting&) = delete;
    HeldGreeting& operator=(const HeldGreeting&) = delete;

    QString port() const { return QString::number(m_listener.serverPort()); }
    void Hold(bool held) {
        m_held = held;
        for (QTcpSocket* server : m_servers) {
            PassGreeting(server);
        }
    }
    // A server has answered a client whose answer is held.
    bool ServerWaits() const {
        for (const QTcpSocket* server : m_servers) {
            if (server->state() == QAbstractSocket::ConnectedState && server->bytesAvailable() > 0) {
                return true;
            }
        }
        return false;
    }
    // The local ports of the connections to the server, as the server names their peers.
    const QList<quint16>& ServerSidePorts() const { return m_serverSidePorts; }
    int clientsGone = 0;

private:
    void Relay(QTcpSocket* client) {
        auto* server = new QTcpSocket(client);
        m_servers << server;
        connect(server, &QTcpSocket::connected, this,
                [this, server] { m_serverSidePorts << server->localPort(); });
        connect(client, &QTcpSocket::readyRead, server,
                [client, server] { server->write(client->readAll()); });
        connect(server, &QTcpSocket::readyRead, client, [this, server] { PassGreeting(server); });
        connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(client, &QTcpSocket::disconnected, this, [this, client, server] {
            ++clientsGone;
            m_servers.removeAll(server);
            server->abort();
            client->deleteLater();
        });
        server->connectToHost(m_host, m_port);
        server->write(client->readAll());
    }
    void PassGreeting(QTcpSocket* server) {
        if (!m_held) {
            static_cast<QTcpSocket*>(server->parent())->write(server->readAll());
        }
    }

    QTcpServer m_listener;
    QList<QTcpSocket*> m_servers;
    QList<quint16> m_serverSidePorts;
    QString m_host;
    quint16 m_port;
    bool m_held = false;
};

// What a case holds at its server, and how the test sees the logon there.
class ServerSide {
public:
    virtual ~ServerSide() = default;
    // The server holds the logon now.
    virtual bool Holds() const = 0;
    // The program's side of the held logon has gone from the server, as a session of its own
    // finds it.
    virtual bool NothingLeft() const = 0;
    // The client's connection has closed (the server's side of it included).
    virtual bool ClientGone() const = 0;
    virtual void Hold(bool held) = 0;
    // The login dialog filled as the user types the login.
    virtual void Fill(ALoginDlg& dialog) const = 0;
    // A connection node that logs on with the login as stored values.
    virtual ATreeElement* StoredNode() const = 0;
};

// A test server, the logon held by the relay in front of it. A second session counts the
// server's sessions whose peer is the relay's side.
class RelayedServer : public ServerSide {
public:
    struct System {
        std::function<void(ALoginDlg&, const ServerSettings&, const QString& port)> fill;
        std::function<ATreeElement*(const ServerSettings&, const QString& port)> node;
        // The server's sessions with a peer of that port, as a session of the test's own reads them.
        std::function<int(const ServerSettings&, quint16 port)> sessionsFrom;
    };
    RelayedServer(const ServerSettings& server, System system)
        : m_server(server), m_system(std::move(system)), m_relay(QStringLiteral("127.0.0.1"), server.port) {}

    bool Holds() const override { return m_relay.ServerWaits(); }
    bool NothingLeft() const override {
        for (quint16 port : m_relay.ServerSidePorts()) {
            if (m_system.sessionsFrom(m_server, port) != 0) {
                return false;
            }
        }
        return true;
    }
    bool ClientGone() const override { return m_relay.clientsGone > m_goneBefore; }
    void Hold(bool held) override {
        m_goneBefore = m_relay.clientsGone;
        m_relay.Hold(held);
    }
    void Fill(ALoginDlg& dialog) const override { m_system.fill(dialog, m_server, m_relay.port()); }
    ATreeElement* StoredNode() const override { return m_system.node(m_server, m_relay.port()); }

private:
    const ServerSettings& m_server;
    System m_system;
    HeldGreeting m_relay;
    int m_goneBefore = 0;
};

// The Oracle stand-in, which holds the logon for its scripted delay; a session of SYSTEM reads
// V$SESSION for one of HR.
class HeldOracleLogon : public ServerSide {
public:
    bool Holds() const override { return FakeOracle::heldLogons() == 1; }
    bool NothingLeft() const override {
        return FakeOracle::heldLogons() == 0 &&
               ReadAsOtherSession(QStringLiteral("SELECT username FROM v$session WHERE username = 'HR'"))
                   .isEmpty();
    }
    bool ClientGone() const override { return FakeOracle::heldLogons() == 0; }
    void Hold(bool held) override {
        if (held) {
            FakeOracle::delayNextLogon(120000);
        }
    }
    void Fill(ALoginDlg& dialog) const override {
        dialog.SetFieldText(CLoginDlg::User, QStringLiteral("HR"));
        dialog.SetFieldText(CLoginDlg::Password, QStringLiteral("hr"));
        dialog.SetFieldText(CLoginDlg::Connect, QStringLiteral("ORCL"));
    }
    ATreeElement* StoredNode() const override {
        const QString user = QStringLiteral("HR"), password = QStringLiteral("hr"),
                      connect = QStringLiteral("ORCL");
        return new ATreeOracleRoot(&user, &password, &connect);
    }
};

// A session of SYSTEM kills the session with the SID, as an administrator does from a tool of
// their own: 0, or the code of the server's refusal.
int KillAsOtherSession(int sid) {
    const QStringList serial =
        ReadAsOtherSession(QStringLiteral("SELECT serial# FROM v$session WHERE sid = %1").arg(sid));
    if (serial.size() != 1) {
        return -1;
    }
    AOracleConnection system;
    if (system.connect(QStringLiteral("SYSTEM"), QStringLiteral("manager"), QStringLiteral("ORCL")) != 0) {
        return -1;
    }
    QString text = QStringLiteral("ALTER SYSTEM KILL SESSION '%1,%2'").arg(sid).arg(serial.first().trimmed());
    AOracleCursor kill(&system, &text, 0);
    const int code = kill.execute();
    kill.close();
    system.disconnect();
    return code;
}

int PostgreSQLSessionsFrom(const ServerSettings& server, quint16 port) {
    APostgreSQLConnection session;
    QString user = server.user, password = server.password, host = server.host, at = server.port,
            database = server.database;
    if (session.connect(&user, &password, &host, &at, &database) != 0) {
        return -1;
    }
    const CursorRun run = runStatement<APostgreSQLCursor>(
        &session, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE client_port = %1").arg(port),
        1);
    return run.rows.size() == 1 ? run.rows[0][0].trimmed().toInt() : -1;
}

int MariaDbSessionsFrom(const ServerSettings& server, quint16 port) {
    const std::unique_ptr<AMySqlConnection> session =
        MySqlTestLogins::Session(server, MySqlTestLogins::Test(server));
    const CursorRun run = MySqlTestLogins::Run(
        session.get(),
        QStringLiteral("SELECT COUNT(*) FROM information_schema.processlist WHERE host LIKE '%:%1'")
            .arg(port),
        1);
    return run.rows.size() == 1 ? run.rows[0][0].trimmed().toInt() : -1;
}

template <class Dialog>
void FillServerLogin(ALoginDlg& dialog, const ServerSettings& server, const QString& port) {
    dialog.SetFieldText(Dialog::User, server.user);
    dialog.SetFieldText(Dialog::Password, server.password);
    dialog.SetFieldText(Dialog::Host, QStringLiteral("127.0.0.1"));
    dialog.SetFieldText(Dialog::Port, port);
    dialog.SetFieldText(Dialog::Database, server.database);
}

struct HeldCase {
    const char* name;
    const char* server; // the test server's section, none for the stand-in
    int connectCommand;
    QString user;
    std::function<std::unique_ptr<ServerSide>(const ServerSettings*)> make;
};

std::vector<HeldCase> Cases() {
    return {
        {"PostgreSQL",
         "postgresql",
         CommandId::PostgreSQLConnect,
         {},
         [](const ServerSettings* server) {
             return std::make_unique<RelayedServer>(
                 *server,
                 RelayedServer::System{FillServerLogin<APostgreSQLLoginDlg>,
                                       [](const ServerSettings& s, const QString& port) -> ATreeElement* {
                                           const QString host = QStringLiteral("127.0.0.1");
                                           return new ATreePostgreSQLRoot(&host, &port, &s.user, &s.password,
                                                                          &s.database);
                                       },
                                       PostgreSQLSessionsFrom});
         }},
        {"MariaDB",
         "mariadb",
         CommandId::MySqlConnect,
         {},
         [](const ServerSettings* server) {
             return std::make_unique<RelayedServer>(
                 *server, RelayedServer::System{
                              FillServerLogin<ALoginMySqlDlg>,
                              [](const ServerSettings& s, const QString& port) -> ATreeElement* {
                                  const QString host = QStringLiteral("127.0.0.1");
                                  return new ATreeMySqlRoot(&host, &port, &s.user, &s.password, &s.database);
                              },
                              MariaDbSessionsFrom});
         }},
        {"Oracle", nullptr, CommandId::OracleConnect, QStringLiteral("HR"),
         [](const ServerSettings*) { return std::make_unique<HeldOracleLogon>(); }},
    };
}

class CancelledLogonTest : public OracleTreeFixture {
protected:
    void SetUp() override {
        OracleTreeFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        frame->show();
    }

    // The case's server side, or null when its test server is not there (the test then fails
    // under CI, as the other server tests do).
    std::unique_ptr<ServerSide> Make(const HeldCase& c) {
        if (c.server == nullptr) {
            return c.make(nullptr);
        }
        m_server = TestServers::require(QString::fromLatin1(c.server));
        if (!m_server) {
            ADD_FAILURE() << qPrintable(TestServers::missingMessage(QString::fromLatin1(c.server)));
            return nullptr;
        }
        return c.make(&*m_server);
    }
    QString UserOf(const HeldCase& c) const { return c.server != nullptr ? m_server->user : c.user; }

    void GiveWhile(const std::function<void()>& give, const std::function<void()>& step) {
        EXPECT_TRUE(StoredLogons::GiveWhile(*bar, give, step));
    }

    // Waits in the step until the server holds the logon and the window has beaten ten times
    // since, then presses Escape where the logon takes it; false until it was pressed.
    bool EscapeOnceHeld(const ServerSide& side, QWidget* keys, const QString& picture) {
        if (m_pressed || !side.Holds()) {
            return m_pressed;
        }
        if (!m_heartbeat) {
            m_heartbeat = std::make_unique<Heartbeat>();
            return false;
        }
        if (m_heartbeat->Beats() < 10) {
            return false;
        }
        m_pressed = true;
        m_beats = m_heartbeat->Beats();
        m_longestCpuMs = m_heartbeat->LongestCpuMs();
        grabToPng(keys->window(), picture);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(keys, &press);
        return true;
    }

    void ExpectTheWindowAnswered() {
        EXPECT_TRUE(m_pressed) << "the server held the logon";
        EXPECT_GE(m_beats, 10);
        EXPECT_LE(m_longestCpuMs, 50.0);
    }

    // The client's connection and the server's side of the logon are gone.
    static void ExpectNothingLeftAtTheServer(const ServerSide& side) {
        EXPECT_TRUE(WaitFor([&side] { return side.ClientGone(); })) << "the client's connection closed";
        EXPECT_TRUE(WaitFor([&side] { return side.NothingLeft(); })) << "the server keeps a session of it";
    }

    // The client library alone would give the logon up only long after the test.
    const ConnectTimeoutSetting longWait{300};
    QTemporaryDir folder;
    std::optional<ServerSettings> m_server;
    std::unique_ptr<Heartbeat> m_heartbeat;
    bool m_pressed = false;
    int m_beats = 0;
    double m_longestCpuMs = 0;
};

// The main frame's connect command: the login dialog waits for the held server with the window
// answering; Escape closes it at once, the output says the logon was cancelled at the server, no
// node comes, and nothing of the logon stays at the server.
TEST_F(CancelledLogonTest, EscapeInTheLoginDialogBreaksTheHeldLogonAtTheServer) {
    for (const HeldCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ServerSide> side = Make(c);
        if (!side) {
            continue;
        }
        side->Hold(true);
        frame->ClearOutput();
        m_heartbeat.reset();
        m_pressed = false;
        const int nodesBefore = bar->GetProjectRoot()->GetEntry()->childCount();
        bool filled = false;
        GiveWhile(
            [this, &c] {
                frame->GetCommandRouter()->Refresh();
                frame->GetCommandRouter()->GetAction(c.connectCommand)->trigger();
            },
            [&] {
                auto* dialog = qobject_cast<ALoginDlg*>(QApplication::activeModalWidget());
                if (dialog == nullptr) {
                    return;
                }
                if (!filled) {
                    filled = true;
                    side->Fill(*dialog);
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                    return;
                }
                EscapeOnceHeld(*side, dialog,
                               QStringLiteral("cancelled-logon-dialog-%1").arg(QLatin1String(c.name)));
            });
        ExpectTheWindowAnswered();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog closed";
        EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), nodesBefore) << "no node for it";
        EXPECT_TRUE(Output().contains(QStringLiteral("Logon of %1 cancelled at the server").arg(UserOf(c))))
            << qPrintable(Output());
        EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
        ExpectNothingLeftAtTheServer(*side);
        side->Hold(false);
    }
}

// A project's node logs on with its stored values while the project opens: Escape in the tree
// cancels the held logon, the node stays unconnected, the output says so, and nothing of the
// logon stays at the server.
TEST_F(CancelledLogonTest, EscapeInTheTreeBreaksAProjectNodesHeldLogonAtTheServer) {
    for (const HeldCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ServerSide> side = Make(c);
        if (!side) {
            continue;
        }
        ATreeElement* node = side->StoredNode();
        ASSERT_TRUE(bar->CreateAndRegister(node, bar->GetProjectRoot()));
        ASSERT_TRUE(StoredLogons::Connected(*bar, node)) << qPrintable(Output());
        const QString project = folder.filePath(QStringLiteral("%1.kvn").arg(QLatin1String(c.name)));
        ASSERT_FALSE(SaveProjectAs(project).isEmpty());
        bar->DestroyRegisteredElements();
        qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());
        frame->ClearOutput();
        side->Hold(true);
        m_heartbeat.reset();
        m_pressed = false;
        GiveWhile([this] { frame->GetCommandRouter()->GetAction(CommandId::OpenProject)->trigger(); },
                  [&] {
                      if (StoredLogons::ChooseFile(project)) {
                          return;
                      }
                      EscapeOnceHeld(*side, bar->GetTreeCtrl(),
                                     QStringLiteral("cancelled-logon-tree-%1").arg(QLatin1String(c.name)));
                  });
        ExpectTheWindowAnswered();
        QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
        ASSERT_EQ(top->childCount(), 1) << "the node stays in the project";
        ATreeElement* opened = bar->FindElementByItem(top->child(0));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->GetConnection(), nullptr);
        EXPECT_TRUE(Output().contains(QStringLiteral("Logon cancelled: "))) << qPrintable(Output());
        EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
        ExpectNothingLeftAtTheServer(*side);
        side->Hold(false);
        bar->DestroyRegisteredElements();
        qDeleteAll(top->takeChildren());
    }
}

// The server kills the connection's session; the user's next command finds it closed and the
// program logs on again, which the server holds: Escape in the tree breaks that logon at the
// server with the window answering, the output says why the folder could not be listed, and no
// session of it is left. The next command logs on again and lists.
TEST_F(CancelledLogonTest, EscapeBreaksAnOracleLogonAgainAtTheServerAndTheNextCommandLogsOn) {
    const HeldOracleLogon side;
    ATreeElement* root = side.StoredNode();
    ASSERT_TRUE(bar->CreateAndRegister(root, bar->GetProjectRoot()));
    ASSERT_TRUE(StoredLogons::Connected(*bar, root)) << qPrintable(Output());
    ATreeElement* schemas = At(root, {"Schemas"});
    ASSERT_NE(schemas, nullptr);
    ASSERT_EQ(KillAsOtherSession(FakeOracle::sidOfSession(0)), 0);
    ASSERT_TRUE(side.NothingLeft()) << "the killed session is gone";
    frame->ClearOutput();
    const auto refresh = [this, schemas] {
        bar->SelectAndMakeCurrent(schemas->GetEntry());
        frame->GetCommandRouter()->Refresh();
        frame->GetCommandRouter()->GetAction(CommandId::Refresh)->trigger();
    };

    FakeOracle::delayNextLogon(120000);
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        EscapeOnceHeld(side, bar->GetTreeCtrl(), QStringLiteral("cancelled-logon-again-Oracle"));
    });
    ticks.start();
    refresh();
    EXPECT_TRUE(WaitFor([this] { return m_pressed; })) << "the server held the logon again";
    EXPECT_TRUE(WaitFor([root, schemas] { return !ListingRuns(schemas) && !root->CommandRuns(); }));
    ticks.stop();
    ExpectTheWindowAnswered();
    EXPECT_TRUE(WaitFor([&side] { return side.NothingLeft(); })) << "the server keeps a session of it";
    EXPECT_EQ(OutputLines(), QStringList{QStringLiteral("ORA-00028: your session has been killed")})
        << "the folder says why it was not listed, and nothing was logged in again";
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Labels(schemas), QStringList{QStringLiteral("Error loading tree element ")})
        << "nothing listed: the placeholder keeps the expand button";

    frame->ClearOutput();
    refresh();
    EXPECT_TRUE(WaitFor([this] { return Output().contains(QStringLiteral("logged in again")); }))
        << qPrintable(Output());
    EXPECT_TRUE(WaitFor([root, schemas] { return !ListingRuns(schemas) && !root->CommandRuns(); }));
    EXPECT_EQ(OutputLines(), LoggedInAgain(root));
    EXPECT_TRUE(Labels(schemas).contains(QStringLiteral("HR"))) << qPrintable(Labels(schemas).join(u','));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT username FROM v$session WHERE username = 'HR'")),
              QStringList{QStringLiteral("HR")});
    bar->DestroyRegisteredElements();
    qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());
}

} // namespace
