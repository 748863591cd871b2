#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <optional>

// The statement of the Oracle database link editor: CREATE [PUBLIC] DATABASE LINK in the login
// user's schema, connecting as a remote user with a password or as CURRENT_USER, to a connect
// string. The password goes into the statement that runs between double quotes and into the one
// that is shown as the mask; a password with a double quote or a NUL character cannot be written
// and is refused, as
// are a remote user without a password (other than CURRENT_USER) and a password without a user.
namespace OracleDatabaseLinkStatements {

// String ids of the refusals.
inline constexpr int PasswordMissing = 9477;
inline constexpr int UserMissing = 9478;
inline constexpr int PasswordWithQuote = 9479;
inline constexpr int PasswordWithNul = 9547;

struct Form {
    bool isPublic = false;
    // Dot-separated plain identifiers, written as typed.
    QString name;
    QString user; // empty for none
    QString password;
    QString connectString; // empty for none
};

struct Built {
    // The statement to run, with the password.
    QString statement;
    // The same with the password masked, for anything shown.
    QString display;
    std::optional<OracleDdlValues::Refusal> refusal;
};

Built Create(const Form& form);

} // namespace OracleDatabaseLinkStatements
