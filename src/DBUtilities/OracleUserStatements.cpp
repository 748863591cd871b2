#include "DBUtilities/OracleUserStatements.h"

#include "DBUtilities/GeneratedText.h"
#include "DBUtilities/OracleDatabaseLinkStatements.h"
#include "Kernel/SqlLiteral.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>

namespace OracleUserStatements {

namespace {

using OracleDdlValues::Refusal;

const QString QuotaSeparator = QStringLiteral(" - ");
const QString UnlimitedSize = QStringLiteral("unlimited");
const QString NoneEntry = QStringLiteral("<none>");

// A quota entry as its clause takes it: the tablespace and the kilobytes, none for unlimited.
struct Quota {
    QString tablespace;
    std::optional<QString> kilobytes;
};

Quota ParseQuota(const QString& entry) {
    const qsizetype separator = entry.indexOf(QuotaSeparator);
    if (separator < 0) {
        return {entry, std::nullopt};
    }
    QString size = entry.mid(separator + QuotaSeparator.size());
    if (size == UnlimitedSize) {
        return {QuotaTablespace(entry), std::nullopt};
    }
    if (size.endsWith(QStringLiteral("Kb"))) {
        size.chop(2);
    }
    return {QuotaTablespace(entry), size};
}

// Writes the names and checked values of one pass; the first refusal stops what is sent.
class Writer {
public:
    explicit Writer(int display) : m_display(display) {}

    QString Name(const QString& name) {
        if (name == NoneEntry) {
            Refuse(OracleDdlValues::InvalidName, name);
            return QString();
        }
        return m_checker.Name(name);
    }

    // The default profile and the two predefined roles whose names are reserved words are
    // written as the server's own examples write them; every other name by the name rule.
    QString Keyword(const QString& name) {
        static const QStringList keywords{QStringLiteral("DEFAULT"), QStringLiteral("CONNECT"),
                                          QStringLiteral("RESOURCE")};
        return keywords.contains(name) ? name : Name(name);
    }

    QString Privilege(const QString& privilege) {
        static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z _]*$"));
        if (!plain.match(privilege).hasMatch()) {
            Refuse(InvalidPrivilege, privilege);
        }
        return privilege;
    }

    QString Password(const QString& password) {
        if (password.contains(u'"')) {
            Refuse(OracleDatabaseLinkStatements::PasswordWithQuote, QString());
        }
        if (password.contains(QChar(u'\0'))) {
            Refuse(OracleDatabaseLinkStatements::PasswordWithNul, QString());
        }
        return u'"' + GeneratedText::Secret(password, m_display) + u'"';
    }

    QString QuotaClause(const QString& entry) {
        const Quota quota = ParseQuota(entry);
        const QString tablespace = Name(quota.tablespace);
        if (!quota.kilobytes) {
            return QStringLiteral("QUOTA UNLIMITED ON ") + tablespace + u' ' + Separator();
        }
        if (quota.kilobytes->isEmpty()) {
            Refuse(QuotaSizeMissing, QString());
        } else if (!OracleDdlValues::IsWholeNumber(*quota.kilobytes)) {
            Refuse(OracleDdlValues::NotAWholeNumber, quota.tablespace);
        }
        return QStringLiteral("QUOTA ") + *quota.kilobytes + QStringLiteral("K ON ") + tablespace + u' ' +
               Separator();
    }

    QString Separator() const { return GeneratedText::SetNewLineTab(m_display); }

    void Refuse(int messageId, const QString& argument) {
        if (!m_refusal) {
            m_refusal = Refusal{messageId, argument};
        }
    }

    std::optional<Refusal> GetRefusal() const { return m_refusal ? m_refusal : m_checker.GetRefusal(); }

private:
    int m_display;
    OracleDdlValues::Checker m_checker;
    std::optional<Refusal> m_refusal;
};

// The clause of a tablespace or profile box, empty for "<none>".
QString Clause(const char* keyword, const QString& value,
               const std::function<QString(const QString&)>& write) {
    return value.isEmpty() ? QString() : QString::fromLatin1(keyword) + write(value) + u' ';
}

struct Parts {
    QString identified;
    QString account;
    bool expire = false;
};

// The main statement: the keyword and the name, then each part with the separator after it.
// CREATE trims its parts; ALTER leaves the tablespace and profile clauses their closing blank.
QString MainStatement(Writer& writer, const QString& keyword, const Account& account, const Parts& parts,
                      bool trim, const QStringList& removedQuotas) {
    QString statement = keyword + writer.Name(account.user) + writer.Separator();
    const auto name = [&writer](const QString& value) { return writer.Name(value); };
    const QStringList clauses{
        parts.identified,
        Clause("DEFAULT TABLESPACE ", account.defaultTablespace, name),
        Clause("TEMPORARY TABLESPACE ", account.temporaryTablespace, name),
        Clause("PROFILE ", account.profile,
               [&writer](const QString& profile) { return writer.Keyword(profile); }),
        parts.expire ? QStringLiteral("PASSWORD EXPIRE") : QString(),
        parts.account,
    };
    for (const QString& clause : clauses) {
        const QString part = trim ? clause.trimmed() : clause;
        if (!part.isEmpty()) {
            statement += part + writer.Separator();
        }
    }
    for (const QString& entry : account.quotas) {
        statement += writer.QuotaClause(entry);
    }
    for (const QString& tablespace : removedQuotas) {
        statement += QStringLiteral("QUOTA 0 ON ") + writer.Name(tablespace) + u' ' + writer.Separator();
    }
    return statement;
}

QString AccountClause(bool locked) {
    return locked ? QStringLiteral("ACCOUNT LOCK") : QStringLiteral("ACCOUNT UNLOCK");
}

// GRANT of what the list holds now and the load did not, REVOKE of what the load held and the list
// no longer does: in the order of the loaded list, then of the list.
QStringList Changes(Writer& writer, const QStringList& loaded, const QStringList& now, const QString& user,
                    bool privileges) {
    const auto write = [&](const QString& entry) {
        return privileges ? writer.Privilege(entry) : writer.Keyword(entry);
    };
    // Sets for the look-ups: the lists run to hundreds of entries each.
    const QSet<QString> loadedSet(loaded.begin(), loaded.end());
    const QSet<QString> nowSet(now.begin(), now.end());
    QStringList statements;
    for (const QString& entry : loaded) {
        if (!nowSet.contains(entry)) {
            statements << QStringLiteral("REVOKE %1 FROM %2").arg(write(entry), user);
        }
    }
    for (const QString& entry : now) {
        if (!loadedSet.contains(entry)) {
            statements << QStringLiteral("GRANT %1 TO %2").arg(write(entry), user);
        }
    }
    return statements;
}

QStringList Pass(Writer& writer, const QString& main, const Account& account, const Account& loaded) {
    const QString user = writer.Name(account.user);
    return QStringList{main} + Changes(writer, loaded.privileges, account.privileges, user, true) +
           Changes(writer, loaded.roles, account.roles, user, false);
}

// The tablespaces of the loaded quotas that the list no longer names.
QStringList RemovedQuotas(const Account& account, const Account& loaded) {
    QSet<QString> named;
    for (const QString& entry : account.quotas) {
        named.insert(QuotaTablespace(entry));
    }
    QStringList removed;
    for (const QString& entry : loaded.quotas) {
        const QString tablespace = QuotaTablespace(entry);
        if (!named.contains(tablespace)) {
            named.insert(tablespace);
            removed << tablespace;
        }
    }
    return removed;
}

QStringList CreatePass(const Account& account, Writer& writer) {
    Parts parts;
    if (account.externally) {
        parts.identified = QStringLiteral("IDENTIFIED EXTERNALLY");
    } else if (account.password.isEmpty()) {
        writer.Refuse(PasswordMissing, QString());
    } else {
        parts.identified = QStringLiteral("IDENTIFIED BY ") + writer.Password(account.password);
    }
    parts.expire = account.passwordExpire;
    parts.account = AccountClause(account.locked);
    const QString main = MainStatement(writer, QStringLiteral("CREATE USER "), account, parts, true, {});
    return Pass(writer, main, account, Account{});
}

QStringList AlterPass(const Account& account, const Account& loaded, Writer& writer) {
    Parts parts;
    if (account.externally) {
        if (!loaded.externally) {
            parts.identified = QStringLiteral("IDENTIFIED EXTERNALLY");
        }
    } else if (!account.password.isEmpty()) {
        parts.identified = QStringLiteral("IDENTIFIED BY ") + writer.Password(account.password);
    } else if (loaded.externally) {
        writer.Refuse(PasswordMissing, QString());
    }
    parts.expire = account.passwordExpire && !loaded.passwordExpire;
    if (account.locked != loaded.locked) {
        parts.account = AccountClause(account.locked);
    }
    const QString main = MainStatement(writer, QStringLiteral("ALTER USER "), account, parts, false,
                                       RemovedQuotas(account, loaded));
    return Pass(writer, main, account, loaded);
}

template <class MakePass> Built Build(const MakePass& makePass, Lists lists) {
    Writer run(0);
    Writer shown(1);
    Built built;
    if (lists != Lists::ToShow) {
        built.statements = makePass(run);
    }
    if (lists != Lists::ToRun) {
        built.display = makePass(shown);
    }
    // Both writers refuse the same values; only the password is written differently.
    built.refusal = lists == Lists::ToShow ? shown.GetRefusal() : run.GetRefusal();
    if (built.refusal) {
        built.statements.clear();
        built.display.clear();
    }
    return built;
}

QString Literal(const QString& text) {
    return SqlLiteral::quoted(text);
}

} // namespace

Built Create(const Account& account, Lists lists) {
    return Build([&](Writer& writer) { return CreatePass(account, writer); }, lists);
}

Built Alter(const Account& account, const Account& loaded, Lists lists) {
    return Build([&](Writer& writer) { return AlterPass(account, loaded, writer); }, lists);
}

QString QuotaTablespace(const QString& entry) {
    const qsizetype separator = entry.indexOf(QuotaSeparator);
    if (separator < 0) {
        return entry;
    }
    QString tablespace = entry.left(separator);
    while (tablespace.endsWith(u' ')) {
        tablespace.chop(1);
    }
    return tablespace;
}

QString AssignedQuota(const QString& entry, const QString& kilobytes, bool unlimited) {
    return QuotaTablespace(entry) + QuotaSeparator +
           (unlimited ? UnlimitedSize : kilobytes + QStringLiteral("Kb"));
}

QString MainQuery(const QString& user, bool fallback) {
    const QString authentication =
        fallback ? QStringLiteral("DECODE(password, 'EXTERNAL', 'EXTERNAL', 'GLOBAL', 'GLOBAL', 'PASSWORD')")
                 : QStringLiteral("authentication_type");
    return QStringLiteral(
               "SELECT username,        %1,        account_status,        "
               "TO_CHAR(lock_date, 'MM/DD/YYYY HH24:MI:SS'),        "
               "TO_CHAR(expiry_date, 'MM/DD/YYYY HH24:MI:SS'),        default_tablespace,        "
               "temporary_tablespace,        TO_CHAR(created, 'MM/DD/YYYY HH24:MI:SS'),        "
               "profile,        DECODE(account_status, 'EXPIRED', '1', 'EXPIRED & LOCKED', '1', '0') "
               "FROM   sys.dba_users WHERE  username = %2")
        .arg(authentication, Literal(user));
}

QString UsersQuery() {
    return QStringLiteral("SELECT username FROM DBA_USERS ORDER BY username");
}

QString TablespacesQuery() {
    return QStringLiteral("SELECT tablespace_name FROM dba_tablespaces ORDER BY tablespace_name");
}

QString ProfilesQuery() {
    return QStringLiteral("SELECT DISTINCT profile FROM sys.dba_profiles ORDER BY profile");
}

QString GrantablePrivilegesQuery() {
    return QStringLiteral("SELECT privilege FROM session_privs ORDER BY privilege");
}

QString GrantedPrivilegesQuery(const QString& user) {
    return QStringLiteral("SELECT privilege FROM dba_sys_privs WHERE grantee = %1 ORDER BY privilege")
        .arg(Literal(user));
}

QString GrantableRolesQuery() {
    return QStringLiteral("SELECT role FROM session_roles ORDER BY role");
}

QString GrantedRolesQuery(const QString& user) {
    return QStringLiteral("SELECT granted_role FROM dba_role_privs WHERE grantee = %1 ORDER BY granted_role")
        .arg(Literal(user));
}

QString QuotasQuery(const QString& user) {
    return QStringLiteral("SELECT tablespace_name || ' - ' || DECODE(max_bytes, -1, 'unlimited', "
                          "CEIL(max_bytes/1024) || 'Kb') FROM sys.dba_ts_quotas s WHERE username = %1 "
                          "ORDER BY tablespace_name")
        .arg(Literal(user));
}

} // namespace OracleUserStatements
