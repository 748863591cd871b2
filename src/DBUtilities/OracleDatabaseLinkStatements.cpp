#include "DBUtilities/OracleDatabaseLinkStatements.h"

#include "DBUtilities/GeneratedText.h"
#include "DBUtilities/OracleSynonymStatements.h"
#include "Kernel/SqlLiteral.h"

namespace OracleDatabaseLinkStatements {

namespace {

using OracleDdlValues::Refusal;

const QString CurrentUser = QStringLiteral("CURRENT_USER");

std::optional<Refusal> Check(const Form& form, const std::optional<QString>& user) {
    if (!OracleSynonymStatements::IsLinkName(form.name)) {
        return OracleDdlValues::NameRefusal(form.name);
    }
    if (!form.user.isEmpty() && !user) {
        return OracleDdlValues::NameRefusal(form.user);
    }
    const bool current = form.user == CurrentUser;
    if (!form.user.isEmpty() && !current && form.password.isEmpty()) {
        return Refusal{PasswordMissing, QString()};
    }
    if (!form.password.isEmpty() && (form.user.isEmpty() || current)) {
        return Refusal{UserMissing, QString()};
    }
    if (form.password.contains(QLatin1Char('"'))) {
        return Refusal{PasswordWithQuote, QString()};
    }
    if (form.password.contains(QChar(u'\0'))) {
        return Refusal{PasswordWithNul, QString()};
    }
    return std::nullopt;
}

QString Statement(const Form& form, const QString& user, int display) {
    QString statement = QStringLiteral("CREATE %1 DATABASE LINK %2 ")
                            .arg(form.isPublic ? QStringLiteral(" PUBLIC ") : QString(), form.name);
    if (!user.isEmpty()) {
        statement += QStringLiteral(" CONNECT TO ") + user;
    }
    if (!form.password.isEmpty()) {
        statement += QStringLiteral(" IDENTIFIED BY \"") + GeneratedText::Secret(form.password, display) +
                     QLatin1Char('"');
    }
    if (!form.connectString.isEmpty()) {
        statement += QStringLiteral(" USING ") + SqlLiteral::quoted(form.connectString);
    }
    return statement;
}

} // namespace

Built Create(const Form& form) {
    const std::optional<QString> user =
        form.user == CurrentUser ? std::optional<QString>(form.user) : SqlIdentifier::oracleTypedName(form.user);
    Built built;
    built.refusal = Check(form, user);
    if (built.refusal) {
        return built;
    }
    const QString written = form.user.isEmpty() ? QString() : *user;
    built.statement = Statement(form, written, 0);
    built.display = Statement(form, written, 1);
    return built;
}

} // namespace OracleDatabaseLinkStatements
