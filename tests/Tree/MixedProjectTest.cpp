// A project with a connection node of every system, a folder and copies dragged onto it, saved
// and opened again through the main frame's commands, against the test servers and the Oracle
// stand-in.
#include "AInterbase/ATreeInterbaseRoot.h"
#include "AMySql/ATreeMySqlRoot.h"
#include "AMySql/MySqlTestLogins.h"
#include "AOracle/OracleTreeFixture.h"
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "Amssql/ATreeMSSQLRoot.h"
#include "Kernel/MSSQL/MSSQLPeer.h"
#include "Shell/AStatusBar.h"
#include "Shell/CommandRouter.h"
#include "Tree/ATreeFolder.h"
#include "Tree/ProjectFileFormat.h"
#include "Tree/ServerLogin.h"
#include "platform/CommandIds.h"
#include "platform/PasswordProtection.h"
#include "support/FileDialogAnswer.h"
#include "support/FileSizeLimit.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"
#include "support/TestServers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace {

namespace F = ProjectFileFormat;

class MixedProjectTest : public OracleTreeFixture {
protected:
    void Trigger(int command) {
        frame->GetCommandRouter()->Refresh();
        frame->GetCommandRouter()->GetAction(command)->trigger();
    }

    // Every node of the tree as the user sees it: its depth, text, expand button, open state and
    // whether it is a copy. A placeholder row is the expand button of its parent. A folder's count
    // is left out: the test servers are shared with tests running beside this one, which make and
    // drop objects while the project is saved and read again.
    QStringList Shape() const {
        static const QRegularExpression count(QStringLiteral(" \\[[0-9]+\\]$"));
        QStringList shape;
        for (QTreeWidgetItemIterator it(bar->GetTreeCtrl()); *it != nullptr; ++it) {
            const ATreeElement* node = bar->FindElementByItem(*it);
            if (node == nullptr) {
                continue;
            }
            int depth = 0;
            for (QTreeWidgetItem* up = (*it)->parent(); up != nullptr; up = up->parent()) {
                ++depth;
            }
            const bool button = (*it)->childCount() > 0 || node->HasPlaceholder();
            shape << QStringLiteral("%1%2%3%4%5")
                         .arg(QString(depth * 2, u' '), (*it)->text(0).remove(count), button ? " +" : "",
                              (*it)->isExpanded() ? " (open)" : "", node->GetCloneFlag() ? " (copy)" : "");
        }
        return shape;
    }

    // The items of the nodes that have no connection, folders of the project aside.
    QList<QTreeWidgetItem*> Unconnected() const {
        QList<QTreeWidgetItem*> unconnected;
        for (QTreeWidgetItemIterator it(bar->GetTreeCtrl()); *it != nullptr; ++it) {
            const ATreeElement* node = bar->FindElementByItem(*it);
            if (node != nullptr && node != bar->GetProjectRoot() && !dynamic_cast<const ATreeFolder*>(node) &&
                node->GetConnection() == nullptr) {
                unconnected << *it;
            }
        }
        return unconnected;
    }

    static bool Below(const QTreeWidgetItem* item, const QString& labelStart) {
        for (; item != nullptr; item = item->parent()) {
            if (item->text(0).startsWith(labelStart)) {
                return true;
            }
        }
        return false;
    }

    template <typename Root> Root* Made(Root* root) {
        return bar->CreateAndRegister(root, bar->GetProjectRoot()) && StoredLogons::Connected(*bar, root) &&
                       Settled(root->GetConnection())
                   ? root
                   : nullptr;
    }

    // The project of every system: Oracle as HR and as SYSTEM, PostgreSQL, MariaDB, Firebird and
    // the TDS peer, some folders open several levels down, and a folder with copies of a
    // connection node and of a schema dragged onto it. False when a step failed.
    bool MakeProject(const ServerSettings& pg, const ServerSettings& maria, const ServerSettings& firebird,
                     const ServerSettings& mssql) {
        ATreeOracleRoot* hr = Connect("HR", "hr");
        ATreeOracleRoot* system = Connect("SYSTEM", "manager");
        auto* postgres =
            Made(new ATreePostgreSQLRoot(&pg.host, &pg.port, &pg.user, &pg.password, &pg.database));
        auto* mysql =
            Made(new ATreeMySqlRoot(&maria.host, &maria.port, &maria.user, &maria.password, nullptr));
        const QString fbServer = firebird.host + u'/' + firebird.port;
        auto* interbase =
            Made(new ATreeInterbaseRoot(&firebird.user, &firebird.password, &firebird.database, &fbServer));
        const QString address = mssql.host + u':' + mssql.port, authentication = QStringLiteral("SQL Server");
        auto* msRoot = Made(new ATreeMSSQLRoot(&mssql.user, &mssql.password, &address, &authentication));
        if (hr == nullptr || system == nullptr || postgres == nullptr || mysql == nullptr ||
            interbase == nullptr || msRoot == nullptr) {
            return false;
        }
        ATreeElement* hrTables = At(hr, {"Schemas", "HR", "Tables"});
        ATreeElement* schema = At(system, {"Schemas", "HR"});
        ATreeElement* pgTables = At(postgres, {"Tables"});
        if (hrTables == nullptr || schema == nullptr || pgTables == nullptr) {
            return false;
        }
        Expand(hrTables);
        // Closed above folders that stay open.
        Child(hr, QStringLiteral("Schemas"))->GetEntry()->setExpanded(false);
        Expand(pgTables);
        Expand(mysql);
        Expand(interbase);
        Expand(msRoot);
        bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
        const QString title = QStringLiteral("Copies");
        ATreeFolder* copies = bar->InsertNewFolder(&title);
        if (copies == nullptr) {
            return false;
        }
        bar->GetTreeCtrl()->MoveOrCloneItem(postgres->GetEntry(), copies->GetEntry());
        bar->GetTreeCtrl()->MoveOrCloneItem(schema->GetEntry(), copies->GetEntry());
        copies->GetEntry()->setExpanded(true);
        bar->GetProjectRoot()->GetEntry()->setExpanded(true);
        return copies->GetEntry()->childCount() == 2;
    }

    QByteArray OnDisk() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the project through the main frame's Open project (or merges it into the open one
    // through Merge project), the file chosen in its dialog, and waits for the logons it started.
    void OpenThroughTheMenu(const QString& file, int command = CommandId::OpenProject) {
        FileDialogAnswer answer({file});
        Trigger(command);
        EXPECT_TRUE(answer.shown());
        EXPECT_TRUE(StoredLogons::AllAnswered(*bar));
    }

    // A new project in the shown window; the stand-in then holds the session user's read of every
    // Oracle logon until it is broken.
    void EmptyTheShownProjectAndHoldTheOracleLogons() {
        Trigger(CommandId::NewProject);
        ASSERT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 0);
        FakeOracle::everySession()
            .onPattern("^SELECT USER FROM DUAL")
            .columns({{"USER"}})
            .rows({{"SYSTEM"}})
            .blockUntilBreak();
        frame->show();
    }

    // The labels of the project root's children.
    QStringList TopLabels() const { return Labels(bar->GetProjectRoot()); }

    // Saves the project of every system through Save project, the file named in its prompt;
    // what the file holds.
    QByteArray SaveTheWalkProject(const ServerSettings& pg, const ServerSettings& maria,
                                  const ServerSettings& firebird, const ServerSettings& mssql) {
        if (!MakeProject(pg, maria, firebird, mssql)) {
            return {};
        }
        return SaveThroughTheMenu();
    }

    // Saves the project through Save project, the file named in its prompt; what the file holds.
    QByteArray SaveThroughTheMenu() {
        FileDialogAnswer answer({path});
        Trigger(CommandId::SaveProject);
        return OnDisk();
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("walk.kvn"));
};

// The test servers of every system as pg, maria, firebird and mssql, with the TDS peer's log.
#define KORVANE_REQUIRE_EVERY_SERVER()                                                                       \
    KORVANE_REQUIRE_SERVER(pg, "postgresql");                                                                \
    KORVANE_REQUIRE_SERVER(maria, "mariadb");                                                                \
    KORVANE_REQUIRE_SERVER(firebird, "firebird");                                                            \
    KORVANE_REQUIRE_SERVER(mssql, "mssql");                                                                  \
    const MSSQLPeer peer(mssql)

// The password protected as another user's program protects it: under a key of its own.
QString ProtectedForAnotherUser(const QString& password) {
    const QByteArray own = qgetenv("XDG_CONFIG_HOME");
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const QString theirs = PasswordProtection::protect(password);
    qputenv("XDG_CONFIG_HOME", own);
    return theirs;
}

// Where the value of the parameter of the first entry of the class begins; -1 when there is none.
qsizetype ValueOffset(const QByteArray& bytes, const QString& className, int index) {
    qsizetype at = F::SignatureSize + F::LabelWidth;
    while (at + F::RecordSize <= bytes.size()) {
        F::NodeRecord record;
        if (!F::DecodeRecord(bytes.mid(at, F::RecordSize), record)) {
            return -1;
        }
        const qsizetype first = at + F::RecordSize + F::TagSize;
        qsizetype tag = at + F::RecordSize;
        int count = 0;
        for (; bytes.mid(tag, F::TagSize) == F::MoreTag(); tag += F::TagSize + F::ValueWidth) {
            ++count;
        }
        if (record.className == className && index < count) {
            return first + index * (F::ValueWidth + F::TagSize);
        }
        at = tag + F::TagSize;
    }
    return -1;
}

TEST_F(MixedProjectTest, EveryNodeFolderAndCopyComesBackOpenAsSavedWithItsLogin) {
    KORVANE_REQUIRE_EVERY_SERVER();
    ASSERT_TRUE(MakeProject(pg, maria, firebird, mssql)) << qPrintable(Output());
    const QStringList saved = Shape();
    ASSERT_TRUE(Unconnected().isEmpty());

    const QByteArray bytes = SaveThroughTheMenu();
    ASSERT_TRUE(bar->IsProjectSaved());
    ASSERT_FALSE(bytes.isEmpty());
    for (const QString& password : {QStringLiteral("hr"), QStringLiteral("manager"), pg.password,
                                    maria.password, firebird.password, mssql.password}) {
        EXPECT_FALSE(bytes.contains(F::Fit(password, F::ValueWidth).bytes))
            << "a password in the clear: " << qPrintable(password);
    }
    grabToPng(frame.get(), QStringLiteral("mixed-project-saved"));

    Trigger(CommandId::NewProject);
    ASSERT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 0);
    OpenThroughTheMenu(path);
    // The folders' counts come from the workers after the read.
    WaitFor([&] { return Shape() == saved; });
    EXPECT_EQ(Shape(), saved);
    EXPECT_TRUE(Unconnected().isEmpty());
    EXPECT_TRUE(bar->IsProjectSaved());
    EXPECT_EQ(bar->GetProjectName(), path);
    grabToPng(frame.get(), QStringLiteral("mixed-project-opened"));
}

TEST_F(MixedProjectTest, ALoginThatFailsIsReportedWithTheServersTextAndTheRestOpens) {
    KORVANE_REQUIRE_EVERY_SERVER();
    const QByteArray bytes = SaveTheWalkProject(pg, maria, firebird, mssql);
    ASSERT_FALSE(bytes.isEmpty()) << qPrintable(Output());
    const QStringList top = TopLabels();
    const struct {
        const char* name;
        const char* className;
        int parameter;
        const char* value;
        const char* serverText;
        const char* label;
    } cases[] = {
        {"the PostgreSQL server down", "ATreePostgreSQLRoot", ServerLogin::Port, "1", "refused",
         "PostgreSQL"},
        {"a wrong MariaDB password", "ATreeMySqlRoot", ServerLogin::Password, "wrong", "Access denied",
         "MySQL"},
        {"a wrong Firebird password", "ATreeInterbaseRoot", 1, "wrong", "user name and password",
         "Interbase"},
        // The connection reports a refused login in its own words.
        {"a wrong password at the TDS peer", "ATreeMSSQLRoot", 1, "wrong", "Can not connect to MSSQL Server",
         "MSSQL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray changed = bytes;
        const qsizetype at = ValueOffset(bytes, QString::fromLatin1(c.className), c.parameter);
        ASSERT_GE(at, 0);
        changed.replace(at, F::ValueWidth, F::Fit(QString::fromLatin1(c.value), F::ValueWidth).bytes);
        const QString broken = folder.filePath(QStringLiteral("broken.kvn"));
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(changed);
        file.close();

        boxes.clear();
        Trigger(CommandId::NewProject);
        OpenThroughTheMenu(broken);
        const QString said = Output() + boxes.texts().join(u'\n');
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.serverText))) << qPrintable(said);
        // The node stays, unconnected, so that saving the project keeps it; so do its copies.
        EXPECT_EQ(TopLabels(), top);
        const QList<QTreeWidgetItem*> unconnected = Unconnected();
        EXPECT_FALSE(unconnected.isEmpty());
        for (const QTreeWidgetItem* item : unconnected) {
            EXPECT_TRUE(Below(item, QString::fromLatin1(c.label))) << qPrintable(item->text(0));
        }
        // A folder below it opened while its server is still out of reach logs on again: the
        // server's text is shown, and the folder keeps its placeholder to try again.
        ATreeElement* failed = Child(bar->GetProjectRoot(), QString::fromLatin1(c.label));
        ASSERT_NE(failed, nullptr);
        ATreeElement* unread = nullptr;
        for (QTreeWidgetItemIterator it(failed->GetEntry()); *it != nullptr && unread == nullptr; ++it) {
            ATreeElement* node = bar->FindElementByItem(*it);
            if (node != nullptr && node != failed && node->HasPlaceholder()) {
                unread = node;
            }
        }
        ASSERT_NE(unread, nullptr);
        boxes.clear();
        Expand(unread);
        EXPECT_TRUE(WaitFor([&] {
            return !StoredLogons::LogsOn(*bar, failed) &&
                   boxes.texts().join(u'\n').contains(QString::fromLatin1(c.serverText));
        })) << qPrintable(boxes.texts().join(u'\n'));
        EXPECT_TRUE(unread->HasPlaceholder());
        EXPECT_EQ(failed->GetConnection(), nullptr);
        grabToPng(frame.get(), QStringLiteral("mixed-project-failed-login-%1").arg(&c - cases));
    }
}

// A stored password protected under another user's key (a file of another login, or copied from
// another machine) is asked for as the project opens. Cancelled, the node stays unconnected and
// the next save writes the password back exactly as it was; given, the node connects, its folders
// list, and the file holds it under this user's key. Never in the clear.
TEST_F(MixedProjectTest, APasswordProtectedForAnotherUserIsAskedForAndKeptAsItWas) {
    KORVANE_REQUIRE_SERVER(maria, "mariadb");
    ASSERT_NE(Made(new ATreeMySqlRoot(&maria.host, &maria.port, &maria.user, &maria.password, nullptr)),
              nullptr);
    const QByteArray bytes = SaveThroughTheMenu();
    const qsizetype at = ValueOffset(bytes, QStringLiteral("ATreeMySqlRoot"), ServerLogin::Password);
    ASSERT_GE(at, 0);
    const QString theirs = ProtectedForAnotherUser(maria.password);
    ASSERT_TRUE(theirs.startsWith(QStringLiteral("KVP1.")));
    QByteArray copied = bytes;
    copied.replace(at, F::ValueWidth, F::Fit(theirs, F::ValueWidth).bytes);
    const QString clear = QString::fromLatin1(F::Fit(maria.password, F::ValueWidth).bytes);

    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "the password given" : "the question cancelled");
        const QString other = folder.filePath(QStringLiteral("their project %1 Grüße.kvn").arg(given));
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(copied);
        file.close();
        Trigger(CommandId::NewProject);
        boxes.clear();
        frame->ClearOutput();
        QString asked;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !asked.isEmpty()) {
                return;
            }
            asked = dialog->labelText();
            grabToPng(dialog, QStringLiteral("mixed-project-password-asked"));
            if (given) {
                dialog->setTextValue(maria.password);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        answer.start();
        OpenThroughTheMenu(other);
        answer.stop();
        EXPECT_TRUE(asked.contains(QStringLiteral("MySQL"))) << qPrintable(asked);
        ATreeElement* node = Child(bar->GetProjectRoot(), QStringLiteral("MySQL"));
        ASSERT_NE(node, nullptr) << "the node stays in the project";
        EXPECT_EQ(node->GetConnection() != nullptr, given) << qPrintable(Output());
        if (given) {
            EXPECT_FALSE(Listed(node, {}).isEmpty()) << "its databases";
        } else {
            EXPECT_TRUE(Output().contains(QStringLiteral("Logon cancelled: MySQL"))) << qPrintable(Output());
        }
        EXPECT_EQ(bar->GetProjectName(), other);

        Trigger(CommandId::SaveProject);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        file.close();
        const qsizetype stored = ValueOffset(after, QStringLiteral("ATreeMySqlRoot"), ServerLogin::Password);
        ASSERT_GE(stored, 0);
        const QString value = QString::fromLatin1(after.mid(stored, F::ValueWidth)).trimmed();
        EXPECT_FALSE(after.contains(clear.toLatin1())) << "the password in the clear";
        if (given) {
            EXPECT_NE(value, theirs);
            EXPECT_EQ(PasswordProtection::unprotect(value).value_or(QString()), maria.password);
        } else {
            EXPECT_EQ(value, theirs) << "kept as it was read";
        }
    }
}

// On every system a stored password that this user's key cannot open is asked for; given, the
// node logs on with it and the next save holds it under this user's key.
TEST_F(MixedProjectTest, EverySystemAsksForAStoredPasswordItCannotRead) {
    KORVANE_REQUIRE_EVERY_SERVER();
    const QString fbServer = firebird.host + u'/' + firebird.port;
    const QString address = mssql.host + u':' + mssql.port, authentication = QStringLiteral("SQL Server");
    const struct {
        const char* label;
        QString password;
        std::function<ATreeElement*()> make;
    } cases[] = {
        {"Oracle", QStringLiteral("hr"), [&]() -> ATreeElement* { return Connect("HR", "hr"); }},
        {"PostgreSQL", pg.password,
         [&]() -> ATreeElement* {
             return Made(new ATreePostgreSQLRoot(&pg.host, &pg.port, &pg.user, &pg.password, &pg.database));
         }},
        {"MySQL", maria.password,
         [&]() -> ATreeElement* {
             return Made(new ATreeMySqlRoot(&maria.host, &maria.port, &maria.user, &maria.password, nullptr));
         }},
        {"Interbase", firebird.password,
         [&]() -> ATreeElement* {
             return Made(
                 new ATreeInterbaseRoot(&firebird.user, &firebird.password, &firebird.database, &fbServer));
         }},
        {"MSSQL", mssql.password,
         [&]() -> ATreeElement* {
             return Made(new ATreeMSSQLRoot(&mssql.user, &mssql.password, &address, &authentication));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Trigger(CommandId::NewProject);
        ATreeElement* made = c.make();
        ASSERT_NE(made, nullptr) << qPrintable(Output());
        const QString className = made->GetClassName();
        const int index = made->GetPasswordParameterIndex();
        // A file of its own: the save's prompt would ask before it replaced another.
        path = folder.filePath(QString::fromLatin1(c.label) + QStringLiteral(".kvn"));
        QByteArray bytes = SaveThroughTheMenu();
        const qsizetype at = ValueOffset(bytes, className, index);
        ASSERT_GE(at, 0);
        const QString theirs = ProtectedForAnotherUser(c.password);
        bytes.replace(at, F::ValueWidth, F::Fit(theirs, F::ValueWidth).bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        Trigger(CommandId::NewProject);

        bool asked = false;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->setTextValue(c.password);
                dialog->accept();
            }
        });
        answer.start();
        OpenThroughTheMenu(path);
        answer.stop();
        EXPECT_TRUE(asked);
        ATreeElement* node = Child(bar->GetProjectRoot(), QString::fromLatin1(c.label));
        ASSERT_NE(node, nullptr);
        EXPECT_NE(node->GetConnection(), nullptr) << qPrintable(Output());

        Trigger(CommandId::SaveProject);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        file.close();
        const qsizetype stored = ValueOffset(after, className, index);
        ASSERT_GE(stored, 0);
        const QString value = QString::fromLatin1(after.mid(stored, F::ValueWidth)).trimmed();
        EXPECT_EQ(PasswordProtection::unprotect(value).value_or(QString()), c.password);
    }
}

// A node whose stored password could not be read and was not given stays unconnected; opening it
// asks again, and with the password it logs on and lists its databases.
TEST_F(MixedProjectTest, ANodeLeftWithoutItsPasswordAsksAgainWhenOpened) {
    KORVANE_REQUIRE_SERVER(maria, "mariadb");
    ASSERT_NE(Made(new ATreeMySqlRoot(&maria.host, &maria.port, &maria.user, &maria.password, nullptr)),
              nullptr);
    QByteArray bytes = SaveThroughTheMenu();
    const qsizetype at = ValueOffset(bytes, QStringLiteral("ATreeMySqlRoot"), ServerLogin::Password);
    ASSERT_GE(at, 0);
    bytes.replace(at, F::ValueWidth, F::Fit(ProtectedForAnotherUser(maria.password), F::ValueWidth).bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    Trigger(CommandId::NewProject);

    int asked = 0;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        // Cancelled as the project opens, given when the node is opened.
        if (++asked == 1) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(maria.password);
        dialog->accept();
    });
    answer.start();
    OpenThroughTheMenu(path);
    ASSERT_EQ(asked, 1);
    ATreeElement* node = Child(bar->GetProjectRoot(), QStringLiteral("MySQL"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetConnection(), nullptr);
    ASSERT_TRUE(node->HasPlaceholder()) << "it can be opened";

    Expand(node);
    ASSERT_TRUE(WaitFor([&] { return asked == 2 && StoredLogons::Connected(*bar, node, 0); }));
    answer.stop();
    ASSERT_TRUE(WaitFor([&] { return !Labels(node).isEmpty() && !node->HasPlaceholder(); }))
        << qPrintable(Labels(node).join(u'\n'));
    EXPECT_FALSE(Listed(node, {QStringLiteral("Databases")}).isEmpty());
    grabToPng(frame.get(), QStringLiteral("mixed-project-password-given-later"));
}

TEST_F(MixedProjectTest, ADamagedFileIsRefusedAndTheOpenProjectStays) {
    ASSERT_NE(Connect("HR", "hr"), nullptr);
    const QByteArray bytes = SaveThroughTheMenu();
    ASSERT_FALSE(bytes.isEmpty());
    const qsizetype firstEntry = F::SignatureSize + F::LabelWidth;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"another signature", QByteArray("0123456789") + bytes.mid(F::SignatureSize)},
        {"cut inside the label", bytes.left(F::SignatureSize + F::LabelWidth / 2)},
        {"cut inside an entry", bytes.left(firstEntry + F::RecordSize / 2)},
        {"cut inside a parameter", bytes.left(firstEntry + F::RecordSize + F::TagSize + F::ValueWidth / 2)},
        {"a record without its separators", QByteArray(bytes).replace(firstEntry + 4, 1, "x")},
        {"a parameter tag that is none", QByteArray(bytes).replace(firstEntry + F::RecordSize, 2, "zz")},
    };
    const QStringList top = TopLabels();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString damaged = folder.filePath(QStringLiteral("damaged.kvn"));
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        boxes.clear();
        frame->ClearOutput();
        OpenThroughTheMenu(damaged);
        const QString said = Output() + boxes.texts().join(u'\n');
        EXPECT_TRUE(said.contains(QStringLiteral("not a valid KorvaneSQL project"))) << qPrintable(said);
        EXPECT_EQ(TopLabels(), top);
        EXPECT_EQ(bar->GetProjectName(), path);
        EXPECT_TRUE(Unconnected().isEmpty());
    }
}

TEST_F(MixedProjectTest, AChangedProjectIsKeptWhenItsSaveFailsOrItsCloseIsCancelled) {
    ASSERT_NE(Connect("HR", "hr"), nullptr);
    const QByteArray saved = SaveThroughTheMenu();
    ASSERT_FALSE(saved.isEmpty());
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    const QString title = QStringLiteral("Later");
    ASSERT_NE(bar->InsertNewFolder(&title), nullptr);
    ASSERT_FALSE(bar->IsProjectSaved());
    frame->show();
    const QStringList changed = Shape();

    boxes.clear();
    {
        // A disk that fills up while the file is written.
        const FileSizeLimit limit(saved.size());
        Trigger(CommandId::SaveProject);
    }
    EXPECT_EQ(
        boxes.texts(),
        QStringList{QStringLiteral(
            "Can not save the actual project. Perhaps the file already exists and is set to read only ?")});
    EXPECT_FALSE(bar->IsProjectSaved());
    EXPECT_EQ(Shape(), changed);
    EXPECT_EQ(OnDisk(), saved);

    // Leaving asks about the project: Cancel stays, and so does Yes with a save that fails.
    for (const int answer : {MessageBox::IdCancel, MessageBox::IdYes}) {
        SCOPED_TRACE(answer);
        boxes.clear();
        boxes.answer(answer);
        {
            const FileSizeLimit limit(saved.size());
            EXPECT_FALSE(frame->close());
        }
        EXPECT_EQ(boxes.count(), answer == MessageBox::IdYes ? 2 : 1)
            << qPrintable(boxes.texts().join(u'\n'));
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(Shape(), changed);
        EXPECT_FALSE(bar->IsProjectSaved());
        EXPECT_EQ(OnDisk(), saved);
    }
    grabToPng(frame.get(), QStringLiteral("mixed-project-close-cancelled"));
}

// While the stand-in holds the Oracle logons' read of the session user the window beats on, and
// Escape gives each held logon up: its node stays unconnected and the nodes of the other systems
// behind it log on.
TEST_F(MixedProjectTest, EscapeOnAHeldLogonLetsTheRestOfTheProjectLogOn) {
    KORVANE_REQUIRE_EVERY_SERVER();
    ASSERT_FALSE(SaveTheWalkProject(pg, maria, firebird, mssql).isEmpty()) << qPrintable(Output());
    EmptyTheShownProjectAndHoldTheOracleLogons();
    Heartbeat heartbeat;
    QStringList held;
    double longestCpuMs = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const QString status = frame->GetStatusBar()->GetPaneText();
        if (!status.startsWith(QStringLiteral("Waiting for the server: Oracle Database")) ||
            held.contains(status)) {
            heartbeat.Restart();
            return;
        }
        if (heartbeat.Beats() < 10) {
            return;
        }
        held << status;
        longestCpuMs = std::max(longestCpuMs, heartbeat.LongestCpuMs());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(bar->GetTreeCtrl(), &press);
    });
    ticks.start();
    OpenThroughTheMenu(path);
    ticks.stop();
    EXPECT_EQ(held.size(), 2) << qPrintable(held.join(u'\n'));
    EXPECT_LE(longestCpuMs, 50.0);
    for (const char* user : {"HR", "SYSTEM"}) {
        EXPECT_TRUE(
            Output().contains(QStringLiteral("Logon cancelled: Oracle Database : ORCL - %1").arg(user)))
            << qPrintable(Output());
    }
    const QStringList others = {QStringLiteral("PostgreSQL"), QStringLiteral("MySQL"),
                                QStringLiteral("Interbase"), QStringLiteral("MSSQL")};
    for (const QString& system : others) {
        const ATreeElement* node = Child(bar->GetProjectRoot(), system);
        ASSERT_NE(node, nullptr);
        EXPECT_NE(node->GetConnection(), nullptr) << qPrintable(system);
    }
    EXPECT_EQ(TopLabels().size(), 7);
    grabToPng(frame.get(), QStringLiteral("mixed-project-held-logons-cancelled"));
}

// A project of every system merged into an open one: its nodes join behind the open ones, its
// copies find their sources in the merged file, and the open project keeps its name, unsaved.
TEST_F(MixedProjectTest, AMergedProjectJoinsTheOpenOneWithItsCopiesConnected) {
    KORVANE_REQUIRE_EVERY_SERVER();
    ASSERT_FALSE(SaveTheWalkProject(pg, maria, firebird, mssql).isEmpty()) << qPrintable(Output());
    QStringList merged = Shape().mid(1);
    // The merged HR login is numbered beside the open one of the same label.
    merged.first().replace(QStringLiteral("ORCL - HR"), QStringLiteral("ORCL - HR - 2"));
    Trigger(CommandId::NewProject);
    ASSERT_NE(Connect("HR", "hr"), nullptr);
    const QString open = folder.filePath(QStringLiteral("open.kvn"));
    {
        FileDialogAnswer answer({open});
        Trigger(CommandId::SaveProjectAs);
    }
    ASSERT_EQ(bar->GetProjectName(), open);
    const QStringList before = Shape();

    OpenThroughTheMenu(path, CommandId::MergeProject);
    WaitFor([&] { return Shape() == before + merged; });
    EXPECT_EQ(Shape(), before + merged);
    EXPECT_TRUE(Unconnected().isEmpty());
    EXPECT_EQ(bar->GetProjectName(), open);
    EXPECT_FALSE(bar->IsProjectSaved());
}

// While a logon holds the read of a project the nodes behind it are not in the tree yet: the
// project's save commands wait for the read, and the file keeps them.
TEST_F(MixedProjectTest, TheProjectIsNotSavedWhileALogonHoldsItsRead) {
    ASSERT_NE(Connect("HR", "hr"), nullptr);
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    const QString title = QStringLiteral("Behind the logon");
    ASSERT_NE(bar->InsertNewFolder(&title), nullptr);
    const QByteArray before = SaveThroughTheMenu();
    ASSERT_FALSE(before.isEmpty());
    EmptyTheShownProjectAndHoldTheOracleLogons();
    QStringList enabledWhileHeld;
    bool held = false;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        if (held ||
            !frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server"))) {
            return;
        }
        held = true;
        frame->GetCommandRouter()->Refresh();
        for (const int command : {CommandId::SaveProject, CommandId::SaveProjectAs, CommandId::FileSave}) {
            QAction* action = frame->GetCommandRouter()->GetAction(command);
            if (action->isEnabled()) {
                enabledWhileHeld << action->text();
            }
            // A save that ran would prompt for a name: the answer overwrites the file being read.
            FileDialogAnswer answer({path});
            QTimer confirm;
            confirm.setInterval(10);
            QObject::connect(&confirm, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->button(QMessageBox::Yes)->click();
                }
            });
            confirm.start();
            action->trigger();
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(bar->GetTreeCtrl(), &press);
    });
    ticks.start();
    OpenThroughTheMenu(path);
    ticks.stop();
    ASSERT_TRUE(held);
    EXPECT_TRUE(enabledWhileHeld.isEmpty()) << qPrintable(enabledWhileHeld.join(u'\n'));
    EXPECT_TRUE(OnDisk() == before) << "the file lost the nodes behind the logon";
    EXPECT_EQ(TopLabels().last(), title);
    frame->GetCommandRouter()->Refresh();
    EXPECT_TRUE(frame->GetCommandRouter()->GetAction(CommandId::SaveProject)->isEnabled());
}

// A folder that nobody may write in, root included (its immutable attribute); the attribute goes
// with the guard, so that the folder can be removed.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path) : m_path(path) {
        QDir().mkpath(path);
        m_locked = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    }
    ~UnwritableFolder() {
        if (m_locked) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        }
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    bool Locked() const { return m_locked; }

private:
    QString m_path;
    bool m_locked = false;
};

// The project of every system under a file name with blanks and letters beyond ASCII: opened twice
// it comes back the same each time; saved as into a folder nobody may write in it is refused and
// keeps its own file; changed, the question on leaving saves it on Yes and leaves the file on No.
TEST_F(MixedProjectTest, TheProjectKeepsItsFileThroughOddNamesFoldersAndTheAnswersOnLeaving) {
    KORVANE_REQUIRE_EVERY_SERVER();
    ASSERT_TRUE(MakeProject(pg, maria, firebird, mssql)) << qPrintable(Output());
    const QString odd = folder.filePath(QStringLiteral("Walk Größe ø 2.kvn"));
    {
        FileDialogAnswer answer({odd});
        Trigger(CommandId::SaveProjectAs);
    }
    ASSERT_EQ(bar->GetProjectName(), odd);
    const QStringList saved = Shape();
    QFile file(odd);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    for (const int time : {1, 2}) {
        SCOPED_TRACE(time);
        OpenThroughTheMenu(odd);
        WaitFor([&] { return Shape() == saved; });
        EXPECT_EQ(Shape(), saved);
        EXPECT_TRUE(Unconnected().isEmpty());
        EXPECT_TRUE(bar->IsProjectSaved());
        EXPECT_EQ(bar->GetProjectName(), odd);
    }

    const QString lockedPath = folder.filePath(QStringLiteral("locked"));
    {
        const UnwritableFolder locked(lockedPath);
        if (locked.Locked()) {
            boxes.clear();
            FileDialogAnswer answer({lockedPath + QStringLiteral("/walk.kvn")});
            Trigger(CommandId::SaveProjectAs);
            EXPECT_EQ(boxes.texts(),
                      QStringList{QStringLiteral("Can not save the actual project. Perhaps the "
                                                 "file already exists and is set to read only ?")});
            EXPECT_FALSE(QFile::exists(lockedPath + QStringLiteral("/walk.kvn")));
            EXPECT_EQ(bar->GetProjectName(), odd);
        }
    }

    frame->show();
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    const QString title = QStringLiteral("Later");
    ASSERT_NE(bar->InsertNewFolder(&title), nullptr);
    ASSERT_FALSE(bar->IsProjectSaved());
    boxes.clear();
    boxes.answer(MessageBox::IdNo);
    EXPECT_TRUE(frame->close());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bytes) << "No leaves the file as it was";
    file.close();

    frame->show();
    boxes.clear();
    boxes.answer(MessageBox::IdYes);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(boxes.count(), 1) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_TRUE(bar->IsProjectSaved());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    EXPECT_TRUE(after.startsWith(bytes.left(F::SignatureSize + F::LabelWidth)));
    EXPECT_TRUE(after.contains(F::Fit(title, F::TextWidth).bytes)) << "Yes saved the change";
}

} // namespace
