#include "PreferenceFolder.h"
#include "Settings/Scrambler.h"
#include "platform/PasswordProtection.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Getter = const QString* (APreferences::*)(int) const;

// One database system as the login dialogs see it: its add operation with the values in field
// order, its getters in the same order, and where its profiles stand in the file.
struct System {
    const char* name;
    int dbType;
    QByteArray container;
    QByteArray profile;
    std::vector<QByteArray> fields;
    int password; // position of the password among the fields
    std::function<void(APreferences&, const QStringList&)> add;
    std::vector<Getter> getters;
    int (APreferences::*lastIndex)() const;
    bool errorBox;
};

const std::vector<System>& systems() {
    static const std::vector<System> all = {
        {"Oracle",
         1,
         "OracleConnections",
         "Oracle",
         {"User", "Password", "ConnectString"},
         1,
         [](APreferences& s, const QStringList& v) { s.SetNewOracleConnection(&v[0], &v[1], &v[2]); },
         {&APreferences::GetOracleUser, &APreferences::GetOraclePassword,
          &APreferences::GetOracleConnectString},
         &APreferences::GetLastOracleConnectionIndex,
         false},
        {"MySQL",
         2,
         "MySqlConnections",
         "MySql",
         {"Host", "Port", "User", "Password", "ConnectString"},
         3,
         [](APreferences& s, const QStringList& v) {
             s.SetNewMySqlConnection(&v[0], &v[1], &v[2], &v[3], &v[4]);
         },
         {&APreferences::GetMySqlHost, &APreferences::GetMySqlPort, &APreferences::GetMySqlUser,
          &APreferences::GetMySqlPassword, &APreferences::GetMySqlConnectString},
         &APreferences::GetLastMySqlConnectionIndex,
         false},
        {"InterBase",
         4,
         "InterbaseConnections",
         "Interbase",
         {"Protocol", "Servername", "Role", "Database", "User", "Password"},
         5,
         [](APreferences& s, const QStringList& v) {
             s.SetNewInterbaseConnection(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
         },
         {&APreferences::GetInterbaseProtocol, &APreferences::GetInterbaseServername,
          &APreferences::GetInterbaseRole, &APreferences::GetInterbaseDatabase,
          &APreferences::GetInterbaseUser, &APreferences::GetInterbasePassword},
         &APreferences::GetLastInterbaseConnectionIndex,
         false},
        {"Velocis",
         3,
         "VelocisConnections",
         "Velocis",
         {"User", "Password", "Server"},
         1,
         [](APreferences& s, const QStringList& v) { s.SetNewVelocisConnection(&v[0], &v[1], &v[2]); },
         {&APreferences::GetVelocisUser, &APreferences::GetVelocisPassword, &APreferences::GetVelocisServer},
         &APreferences::GetLastVelocisConnectionIndex,
         false},
        {"PostgreSQL",
         5,
         "PostgreSQLConnections",
         "PostgreSQL",
         {"User", "Password", "Host", "Port", "Database"},
         1,
         [](APreferences& s, const QStringList& v) {
             s.SetNewPostgreSQLConnection(&v[0], &v[1], &v[2], &v[3], &v[4]);
         },
         {&APreferences::GetPostgreSQLUser, &APreferences::GetPostgreSQLPassword,
          &APreferences::GetPostgreSQLHost, &APreferences::GetPostgreSQLPort,
          &APreferences::GetPostgreSQLDatabase},
         &APreferences::GetLastPostgreSQLConnectionIndex,
         false},
        {"MS SQL Server",
         6,
         "MSSQLConnections",
         "MSSQL",
         {"User", "Password", "Server", "Authentification"},
         1,
         [](APreferences& s, const QStringList& v) { s.SetNewMSSQLConnection(&v[0], &v[1], &v[2], &v[3]); },
         {&APreferences::GetMSSQLUser, &APreferences::GetMSSQLPassword, &APreferences::GetMSSQLServer,
          &APreferences::GetMSSQLAuthentification},
         &APreferences::GetLastMSSQLConnectionIndex,
         true},
    };
    return all;
}

const System& systemNamed(const char* name) {
    for (const System& s : systems())
        if (qstrcmp(s.name, name) == 0)
            return s;
    throw std::invalid_argument(name);
}

// A login with a value per field that names the system, the login and the field.
QStringList login(const System& s, const QString& tag) {
    QStringList values;
    for (const QByteArray& field : s.fields)
        values
            << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(s.name), tag, QString::fromLatin1(field));
    values[s.password] = QStringLiteral("pw %s & <%1> \"100%\"").arg(tag);
    return values;
}

int lastIndexOf(const APreferences& store, const System& s) {
    return (store.*s.lastIndex)();
}

QStringList profileAt(const APreferences& store, const System& s, int index) {
    QStringList values;
    for (Getter getter : s.getters) {
        const QString* value = (store.*getter)(index);
        values << (value ? *value : QStringLiteral("(null)"));
    }
    return values;
}

QStringList column(const APreferences& store, const System& s, int field) {
    QStringList values;
    for (int i = 0; i <= lastIndexOf(store, s); ++i)
        values << *(store.*s.getters[std::size_t(field)])(i);
    return values;
}

QStringList withoutPassword(const System& s, QStringList values) {
    values[s.password].clear();
    return values;
}

// A profile element as a file would hold it; the texts are taken as they stand.
QByteArray profileElement(const System& s, const QStringList& texts) {
    QByteArray element = "<" + s.profile + ">";
    for (std::size_t i = 0; i < s.fields.size(); ++i)
        element += "<" + s.fields[i] + ">" + texts[qsizetype(i)].toUtf8() + "</" + s.fields[i] + ">";
    return element + "</" + s.profile + ">";
}

QString scrambled(const QString& password) {
    const ScramblerKeys keys = ScramblerKeys::current();
    const QString keyNumber = QString::number(keys.keyNumber);
    QString form;
    codeIt(&form, &password, &keys.keyText, &keyNumber, keys);
    return form;
}

class PreferencesProfiles : public ::testing::Test {
protected:
    MessageRecorder m_messages;
};

} // namespace

TEST_F(PreferencesProfiles, EverySystemKeepsItsLoginsInOrderAcrossARestart) {
    for (const System& s : systems()) {
        PreferenceFolder folder;
        const QStringList empty(int(s.fields.size()), QString());
        const std::vector<QStringList> logins = {login(s, "A"), login(s, "B"), empty};
        {
            const auto store = folder.open();
            for (const QStringList& values : logins)
                s.add(*store, values);
            EXPECT_EQ(lastIndexOf(*store, s), 2) << s.name;
        }
        const QByteArray file = folder.read();
        const QByteArray profiles =
            "<" + s.container + "><" + s.profile + "><" + s.fields[0] + ">" + logins[0][0].toUtf8() + "</";
        EXPECT_TRUE(file.contains(profiles)) << s.name << ": the first login opens the container";
        EXPECT_FALSE(file.contains("pw ")) << s.name << ": no password in the clear";

        const auto store = folder.open();
        ASSERT_EQ(lastIndexOf(*store, s), 2) << s.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(profileAt(*store, s, i), logins[std::size_t(i)]) << s.name << " login " << i;
        for (Getter getter : s.getters)
            EXPECT_EQ(((*store).*getter)(3), nullptr) << s.name;
    }
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join(u'|').toStdString();
}

TEST_F(PreferencesProfiles, ProfileIsRemovedByItsIndex) {
    const System& velocis = systemNamed("Velocis");
    PreferenceFolder folder;
    {
        const auto store = folder.open();
        for (int i = 0; i < 5; ++i)
            velocis.add(*store, login(velocis, QString::number(i)));
    }
    const auto store = folder.open();
    ASSERT_EQ(column(*store, velocis, 0).size(), 5) << "stored side by side, all five load";
    const QString* first = store->GetVelocisUser(0);

    store->DropConnectionAt(velocis.dbType, 2);
    const QStringList remaining = {login(velocis, "0")[0], login(velocis, "1")[0], login(velocis, "3")[0],
                                   login(velocis, "4")[0]};
    EXPECT_EQ(column(*store, velocis, 0), remaining);
    EXPECT_EQ(store->GetVelocisUser(0), first) << "entries before the gap stay where they are";
    EXPECT_EQ(column(*folder.open(), velocis, 0), remaining) << "the file was written";

    const QByteArray written = folder.read();
    for (int outside : {-1, 4})
        store->DropConnectionAt(velocis.dbType, outside);
    store->DropConnectionAt(99, 0);
    EXPECT_EQ(column(*store, velocis, 0), remaining);
    EXPECT_EQ(folder.read(), written) << "nothing removed, nothing written";
    store->DropVelocisConnectionAt(3);
    EXPECT_EQ(column(*folder.open(), velocis, 0), remaining.mid(0, 3));
}

TEST_F(PreferencesProfiles, KnownLoginIsNotStoredAgain) {
    struct Case {
        const char* system;
        QStringList first, second;
        int lastIndex;
    };
    const Case cases[] = {
        {"Oracle", {"SCOTT", "tiger", "ORCL"}, {"scott", "lion", "orcl"}, 0},
        {"MySQL", {"db", "3306", "root", "x", "shop"}, {"db", "3307", "root", "x", "shop"}, 1},
        {"MySQL", {"db", "3306", "root", "x", "shop"}, {"DB", "3306", "ROOT", "y", "SHOP"}, 0},
        {"InterBase",
         {"TCP/IP", "srv", "R1", "/db.fdb", "sys", "a"},
         {"TCP/IP", "srv", "R1", "/db.fdb", "sys", "b"},
         1},
        {"InterBase",
         {"TCP/IP", "srv", "R1", "/db.fdb", "sys", "a"},
         {"Local", "SRV", "R2", "/db.fdb", "sys", "a"},
         0},
        {"Velocis", {"admin", "a", "srv"}, {"ADMIN", "b", "SRV"}, 0},
        {"PostgreSQL", {"pg", "a", "host", "5432", "db"}, {"pg", "a", "host", "5433", "db"}, 1},
        {"MS SQL Server", {"sa", "a", "srv", "0"}, {"sa", "a", "srv", "1"}, 1},
    };
    for (const Case& c : cases) {
        const System& s = systemNamed(c.system);
        PreferenceFolder folder;
        const auto store = folder.open();
        s.add(*store, c.first);
        const QByteArray written = folder.read();
        s.add(*store, c.second);
        EXPECT_EQ(lastIndexOf(*store, s), c.lastIndex)
            << c.system << " " << c.second.join(u',').toStdString();
        EXPECT_EQ(profileAt(*store, s, 0), c.first) << c.system << ": the stored login is kept as it was";
        if (c.lastIndex == 0) {
            EXPECT_EQ(folder.read(), written) << c.system << ": nothing written";
        }
    }
}

TEST_F(PreferencesProfiles, RemovalTakesTheFirstProfileWithTheKey) {
    PreferenceFolder folder;
    const auto store = folder.open();
    const System& mysql = systemNamed("MySQL");
    mysql.add(*store, {"db", "3306", "root", "x", "shop"});
    mysql.add(*store, {"db", "3307", "root", "x", "shop"});
    const QString host = "DB", user = "Root", database = "SHOP", other = "other";
    store->DropOldMySqlConnection(&host, &other, &database);
    EXPECT_EQ(store->GetLastMySqlConnectionIndex(), 1) << "no match, nothing removed";
    store->DropOldMySqlConnection(&host, &user, &database);
    EXPECT_EQ(column(*store, mysql, 1), QStringList{"3307"});
    EXPECT_EQ(column(*folder.open(), mysql, 1), QStringList{"3307"});

    // An empty server name is shown as "(default)"; only that exact text stands for it.
    const System& interbase = systemNamed("InterBase");
    interbase.add(*store, {"Local", "", "", "/db.fdb", "sys", "a"});
    interbase.add(*store, {"Local", "(Default)", "", "/db.fdb", "sys", "a"});
    const QString shown = Strings::load(StringId::DefaultServerName), capitals = shown.toUpper();
    const QString file = "/DB.FDB", sys = "SYS";
    store->DropOldInterbaseConnection(&capitals, &file, &sys);
    EXPECT_EQ(column(*store, interbase, 1), QStringList{""});
    store->DropOldInterbaseConnection(&shown, &file, &sys);
    EXPECT_EQ(store->GetLastInterbaseConnectionIndex(), -1);
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(PreferencesProfiles, ListHoldsAtMostAThousandProfiles) {
    for (const System& s : systems()) {
        const System& neighbour = systemNamed(s.dbType == 1 ? "MySQL" : "Oracle");
        for (int count : {1000, 1001}) {
            m_messages.clear();
            QByteArray elements;
            for (int i = 0; i < count; ++i)
                elements += profileElement(s, withoutPassword(s, login(s, QString::number(i))));
            const QByteArray file = PreferenceFolder::withProfiles(
                neighbour.container,
                profileElement(neighbour, withoutPassword(neighbour, login(neighbour, "n"))),
                PreferenceFolder::withProfiles(s.container, elements));
            PreferenceFolder folder(file);
            const auto store = folder.open();
            EXPECT_EQ(lastIndexOf(*store, s), 999) << s.name << " " << count;
            EXPECT_EQ(lastIndexOf(*store, neighbour), 0) << s.name << " " << count << ": other systems load";
            if (count == 1000) {
                EXPECT_EQ(m_messages.count(), 0) << s.name;
                continue;
            }
            s.add(*store, login(s, "new"));
            EXPECT_EQ(lastIndexOf(*store, s), 999) << s.name;
            EXPECT_EQ(folder.read(), file) << s.name << ": a full list writes nothing";
            ASSERT_EQ(m_messages.count(), 2) << s.name << ": at the load and at the add";
            for (const MessageBox::Request& box : m_messages.boxes()) {
                EXPECT_EQ(box.text, Strings::load(StringId::MaximalStoredConnections));
                EXPECT_EQ(box.caption,
                          Strings::load(s.errorBox ? StringId::ErrorCaption : StringId::InformationCaption));
                EXPECT_EQ(box.icon, s.errorBox ? MessageBox::Icon::Error : MessageBox::Icon::Information);
            }
        }
    }
}

TEST_F(PreferencesProfiles, FieldsAreReadFromTheProfileItself) {
    const System& oracle = systemNamed("Oracle");
    const QByteArray profiles = "<Oracle><User>a</User><ConnectString>x</ConnectString></Oracle>"
                                "<Oracle><User>b</User><Password>" +
                                PasswordProtection::protect("secret").toUtf8() +
                                "</Password><ConnectString>y</ConnectString></Oracle>";
    // A profile outside its container still counts when it stands after Connections.
    QByteArray file = PreferenceFolder::withProfiles(oracle.container, profiles);
    file.replace("</Connections>", "</Connections><Oracle><User>c</User></Oracle>");
    PreferenceFolder folder(file);
    const auto store = folder.open();
    ASSERT_EQ(store->GetLastOracleConnectionIndex(), 2);
    EXPECT_EQ(profileAt(*store, oracle, 0), QStringList({"a", "", "x"}));
    EXPECT_EQ(profileAt(*store, oracle, 1), QStringList({"b", "secret", "y"}));
    EXPECT_EQ(profileAt(*store, oracle, 2), QStringList({"c", "", ""}));
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(PreferencesProfiles, OldScrambledPasswordsAreStoredProtectedAtTheNextSave) {
    const System& oracle = systemNamed("Oracle");
    const QString password = QStringLiteral("tiger & 100%");
    const QString legacy = scrambled(password);
    const QByteArray file = PreferenceFolder::withProfiles(
        oracle.container, profileElement(oracle, {"scott", legacy, "orcl"}) +
                              profileElement(oracle, {"adams", "edited-by-hand", "orcl"}));
    PreferenceFolder folder(file);
    {
        const auto store = folder.open();
        EXPECT_EQ(profileAt(*store, oracle, 0), QStringList({"scott", password, "orcl"}));
        EXPECT_EQ(profileAt(*store, oracle, 1), QStringList({"adams", "", "orcl"}));
        EXPECT_EQ(folder.read(), file) << "reading writes nothing";
        store->SavePreference();
    }
    const QByteArray saved = folder.read();
    EXPECT_FALSE(saved.contains(legacy.toUtf8()));
    EXPECT_FALSE(saved.contains("tiger"));
    EXPECT_TRUE(saved.contains("<Password>KVP1."));
    EXPECT_EQ(profileAt(*folder.open(), oracle, 0), QStringList({"scott", password, "orcl"}));
}

TEST_F(PreferencesProfiles, WithoutContainerTheLoginLastsOnlyThisRun) {
    const System& mssql = systemNamed("MS SQL Server");
    QByteArray file = PreferenceFolder::installedFile();
    PreferenceFolder folder(file.replace("<MSSQLConnections/>", ""));
    {
        const auto store = folder.open();
        mssql.add(*store, login(mssql, "A"));
        EXPECT_EQ(store->GetLastMSSQLConnectionIndex(), 0);
    }
    EXPECT_EQ(folder.open()->GetLastMSSQLConnectionIndex(), -1);
}
