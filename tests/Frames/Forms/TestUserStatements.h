#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What the test user form holds, as its statements read it.
struct TestUserValues {
    QString database;
    QString user;
    QString host;
    QString password;
    QString maxConnections;
    bool limitConnections = false;
    QStringList granted;
    // The privileges granted when the form last loaded the account.
    QStringList loadedGranted;
};

// The statements of the test user form, built without a window: CREATE USER or ALTER USER, then
// one GRANT or REVOKE per call from a pass that each main statement starts again, so that
// asking for the statements to show them changes nothing a save runs. The password shows masked.
class TestUserStatements {
public:
    using Literal = std::function<QString(const QString&)>;

    explicit TestUserStatements(Literal literal) : m_literal(std::move(literal)) {}

    // The database as GRANT names it: its wildcard characters taken literally.
    static QString GrantedDatabase(const QString& database);

    QString Create(const TestUserValues& values, int display);
    QString Alter(const TestUserValues& values, int display);
    // The next follow-up statement of the pass, or "NOMORESTATEMENTS".
    QString More(const TestUserValues& values, int display);

private:
    QString Account(const TestUserValues& values) const;
    QString Options(const TestUserValues& values, int display) const;

    Literal m_literal;
    QStringList m_pass;
};
