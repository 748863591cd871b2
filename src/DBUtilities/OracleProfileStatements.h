#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <array>
#include <optional>

// The statement of the Oracle profile editor: CREATE PROFILE or ALTER PROFILE with all fifteen
// limits and the password verify function. Each limit is DEFAULT, UNLIMITED (in any case) or a
// number: a whole number for the kernel limits and the private SGA (in kilobytes), a number with
// an optional fraction or a quotient of two whole numbers (1/24) for the password limits. The
// function is DEFAULT, NULL or a (schema.)name. An ALTER that changes nothing sends nothing.
namespace OracleProfileStatements {

// String id of the refusal of a limit that is none of the three.
inline constexpr int InvalidLimit = 9475;

inline constexpr int LimitCount = 15;
// The limits in the order of the statement.
enum Limit {
    SessionsPerUser,
    CpuPerSession,
    CpuPerCall,
    ConnectTime,
    IdleTime,
    LogicalReadsPerSession,
    LogicalReadsPerCall,
    CompositeLimit,
    PrivateSga,
    FailedLoginAttempts,
    PasswordLifeTime,
    PasswordReuseTime,
    PasswordReuseMax,
    PasswordLockTime,
    PasswordGraceTime,
};

// The dictionary's resource name of the limit, which is its DDL keyword too.
QString Keyword(Limit limit);
// The form's label of the limit, without its colon, as a refusal names it.
QString Label(Limit limit);
bool IsPasswordLimit(Limit limit);

struct Values {
    // The boxes' texts as typed or loaded.
    std::array<QString, LimitCount> limits;
    bool verifyDefault = false;
    QString verifyFunction;
};

struct Form {
    QString profile;
    Values values;
    // ALTER: the box texts of the last load and its verify function clause.
    std::array<QString, LimitCount> loadedLimits;
    QString loadedVerify;
};

struct Built {
    // Empty when an ALTER finds nothing changed.
    QString statement;
    std::optional<OracleDdlValues::Refusal> refusal;
};

Built Create(const Form& form);
Built Alter(const Form& form);

// The verify function clause of the values: DEFAULT, NULL or the function.
QString VerifyClause(const Values& values);
// What the box shows for a limit as the dictionary keeps it: "Unlimited", "Default", the number
// (the private SGA's bytes in whole kilobytes).
QString ShownLimit(Limit limit, const QString& dictionaryLimit);

} // namespace OracleProfileStatements
