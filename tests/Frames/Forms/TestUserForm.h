#pragma once

#include "Frames/AFormView.h"
#include "Frames/ATabChildFrm.h"
#include "TestUserStatements.h"

class AMySqlConnection;

// The shape of a framework form, on MariaDB accounts: the controller fills its controls from
// mysql.user and the privileges on the form's database, a headless builder words its
// statements. Control and help ids follow the MySQL user form.
class TestUserForm : public AFormView {
    Q_OBJECT
public:
    enum Control {
        User = 1358,
        Host = 1093,
        Password = 280,
        MaxConnections = 1187,
        MaxConnectionsSpin = 1194,
        LimitConnections = 281,
        Available = 1088,
        Granted = 1087,
        GrantOne = 1349,
        GrantAll = 1350,
        RevokeOne = 1351,
        RevokeAll = 1352,
    };
    static constexpr int UsersFolder = 309;
    static constexpr int TitleId = 914;
    static inline const QStringList Privileges = {"DELETE", "INSERT", "SELECT", "UPDATE"};

    TestUserForm();

    void OnInitialUpdate() override;
    void PrepareDatas(QString* schema, QString* object) override;
    FormLoad<int> LoadOldData(QString* schema, QString* object) override;
    QString GetCreateString(int display) override;
    QString GetAlterString(int display) override;
    QString GetMoreCreateStrings(int index, int display) override;
    QString GetMoreAlterStrings(int index, int display) override;
    void SwitchIntoAlterMode(const QString* schema, const QString* object) override;
    std::vector<std::pair<int, int>> GetHelpIDs() const override;

    TestUserValues Values() const;

private:
    AMySqlConnection* MySql() const;
    QString Literal(const QString& value) const;

    TestUserStatements m_statements;
    QStringList m_loadedGranted;
};

// The tabbed frame of the test form: the form, then "Show DDL".
class TestUserChildFrame : public ATabChildFrm {
    Q_OBJECT
public:
    TestUserChildFrame();
    bool OnCreateClient() override;
};
