#include "DBUtilities/OracleProfileStatements.h"

#include <QRegularExpression>

namespace OracleProfileStatements {

namespace {

using OracleDdlValues::Refusal;

struct LimitName {
    const char* keyword;
    const char* label;
};
constexpr LimitName Names[LimitCount] = {
    {"SESSIONS_PER_USER", "Session per user"},
    {"CPU_PER_SESSION", "CPU per session"},
    {"CPU_PER_CALL", "CPU per call"},
    {"CONNECT_TIME", "Connect time"},
    {"IDLE_TIME", "Idle time"},
    {"LOGICAL_READS_PER_SESSION", "Logical reads per session"},
    {"LOGICAL_READS_PER_CALL", "Logical reads per call"},
    {"COMPOSITE_LIMIT", "Composite limit"},
    {"PRIVATE_SGA", "Private SGA bytes"},
    {"FAILED_LOGIN_ATTEMPTS", "Failed login attempts"},
    {"PASSWORD_LIFE_TIME", "Password life time"},
    {"PASSWORD_REUSE_TIME", "Password reuse time"},
    {"PASSWORD_REUSE_MAX", "Password resuse max"},
    {"PASSWORD_LOCK_TIME", "Password lock time"},
    {"PASSWORD_GRACE_TIME", "Password grace time"},
};
constexpr qlonglong Kilobyte = 1024;

bool IsKeyword(const QString& text) {
    const QString lower = text.toLower();
    return lower == QLatin1String("default") || lower == QLatin1String("unlimited");
}

bool IsValidLimit(Limit limit, const QString& text) {
    if (IsKeyword(text)) {
        return true;
    }
    if (!IsPasswordLimit(limit)) {
        return OracleDdlValues::IsWholeNumber(text);
    }
    static const QRegularExpression decimal(
        QStringLiteral("^([0-9]{1,10}(\\.[0-9]{1,10})?|\\.[0-9]{1,10})$"));
    static const QRegularExpression quotient(QStringLiteral("^([0-9]{1,10})/([0-9]{1,10})$"));
    if (decimal.match(text).hasMatch()) {
        return true;
    }
    const QRegularExpressionMatch parts = quotient.match(text);
    return parts.hasMatch() && parts.captured(2).toLongLong() != 0;
}

// The function as DDL takes it: NULL, DEFAULT or a (schema.)name through the name rule. The name
// loaded from the dictionary is written exactly; one the user typed as an unquoted identifier goes
// bare, so that the server reads it in capitals as it reads a statement typed by hand.
std::optional<QString> Function(const QString& function, const QString& loaded) {
    if (IsKeyword(function) || function.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
        return function;
    }
    const QStringList parts = function.split(QLatin1Char('.'));
    if (parts.size() > 2) {
        return std::nullopt;
    }
    QStringList written;
    for (const QString& part : parts) {
        const std::optional<QString> name =
            function == loaded ? SqlIdentifier::oracleName(part) : SqlIdentifier::oracleTypedName(part);
        if (!name) {
            return std::nullopt;
        }
        written << *name;
    }
    return written.join(QLatin1Char('.'));
}

Built Build(const char* verb, const Form& form) {
    OracleDdlValues::Checker check;
    const QString profile = check.Name(form.profile);
    Built built;
    built.refusal = check.GetRefusal();
    QString statement =
        QString::fromLatin1(verb) + QStringLiteral(" PROFILE ") + profile + QStringLiteral(" LIMIT");
    for (int index = 0; index < LimitCount && !built.refusal; ++index) {
        const auto limit = Limit(index);
        const QString text = form.values.limits[std::size_t(index)].trimmed();
        if (!IsValidLimit(limit, text)) {
            built.refusal = Refusal{InvalidLimit, Label(limit)};
            break;
        }
        const bool kilobytes = limit == PrivateSga && !IsKeyword(text);
        statement += QLatin1Char(' ') + Keyword(limit) + QLatin1Char(' ') + text +
                     (kilobytes ? QStringLiteral("K") : QString());
    }
    const std::optional<QString> function = Function(VerifyClause(form.values), form.loadedVerify);
    if (!built.refusal && !function) {
        built.refusal = OracleDdlValues::NameRefusal(form.values.verifyFunction);
    }
    if (!built.refusal) {
        built.statement = statement + QStringLiteral(" PASSWORD_VERIFY_FUNCTION ") + *function;
    }
    return built;
}

} // namespace

QString Keyword(Limit limit) {
    return QString::fromLatin1(Names[limit].keyword);
}

QString Label(Limit limit) {
    return QString::fromLatin1(Names[limit].label);
}

bool IsPasswordLimit(Limit limit) {
    return limit >= PasswordLifeTime;
}

QString VerifyClause(const Values& values) {
    if (values.verifyDefault) {
        return QStringLiteral("DEFAULT");
    }
    const QString function = values.verifyFunction.trimmed();
    return function.isEmpty() ? QStringLiteral("NULL") : function;
}

QString ShownLimit(Limit limit, const QString& dictionaryLimit) {
    if (dictionaryLimit == QLatin1String("UNLIMITED")) {
        return QStringLiteral("Unlimited");
    }
    if (dictionaryLimit == QLatin1String("DEFAULT")) {
        return QStringLiteral("Default");
    }
    if (limit == PrivateSga) {
        bool number = false;
        const qlonglong bytes = dictionaryLimit.toLongLong(&number);
        return number ? QString::number(bytes / Kilobyte) : dictionaryLimit;
    }
    return dictionaryLimit;
}

Built Create(const Form& form) {
    return Build("CREATE", form);
}

Built Alter(const Form& form) {
    const bool same =
        form.values.limits == form.loadedLimits && VerifyClause(form.values) == form.loadedVerify;
    if (same) {
        return Built{};
    }
    return Build("ALTER", form);
}

} // namespace OracleProfileStatements
