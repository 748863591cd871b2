#pragma once

#include "DBUtilities/OracleUserStatements.h"
#include "Frames/AFormView.h"

class OracleUserCursor;

// The form that creates an Oracle user or changes one: authentication, tablespaces, profile,
// account lock, password expiry, quotas and the system privileges and roles granted. Opened on
// the Users folder it creates, on a user it alters. The statements come from the headless builder;
// the password is never read from the dictionary, never shown in clear (the "Show DDL" tab and
// the output window show the mask) and kept by no member beyond its edit.
class AOracleUserDlg : public AFormView {
    Q_OBJECT
public:
    enum Control {
        User = 1504,
        Modified = 1012,
        DefaultTablespace = 1013,
        TemporaryTablespace = 1014,
        Profile = 1095,
        PasswordChoice = 1090,
        Password = 280,
        Externally = 1091,
        Lock = 1353,
        LockTime = 282,
        Unlock = 1354,
        PasswordExpire = 1008,
        ExpiryTime = 283,
        PrivilegesAvailable = 1088,
        PrivilegesGranted = 1087,
        PrivilegeRight = 1349,
        PrivilegeRightAll = 1350,
        PrivilegeLeft = 1351,
        PrivilegeLeftAll = 1352,
        RolesAvailable = 1089,
        RolesGranted = 1092,
        RoleRight = 1003,
        RoleRightAll = 1005,
        RoleLeft = 1006,
        RoleLeftAll = 1007,
        Tablespaces = 1093,
        Quotas = 1094,
        QuotaRight = 1004,
        QuotaRightAll = 1009,
        QuotaLeft = 1010,
        QuotaLeftAll = 1015,
        QuotaSize = 1355,
        UnlimitedQuota = 279,
        AssignSpace = 1000,
    };

    AOracleUserDlg();

    void OnInitialUpdate() override;
    void PrepareDatas(QString* schema, QString* object) override;
    FormLoad<int> LoadNewData(QString* schema, QString* object) override;
    FormLoad<int> LoadOldData(QString* schema, QString* object) override;
    QString GetCreateString(int display) override;
    QString GetAlterString(int display) override;
    QString GetMoreCreateStrings(int index, int display) override;
    QString GetMoreAlterStrings(int index, int display) override;
    void SwitchIntoAlterMode(const QString* schema, const QString* object) override;
    void PrintSuccessMessage(int code) override;
    void DoCreateObject() override;
    void DoAlterObject() override;
    std::vector<std::pair<int, int>> GetHelpIDs() const override;

    // The values of the controls, as the builder takes them.
    OracleUserStatements::Account Values() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void ConnectHandlers();
    void ChooseAuthentication(bool externally);
    // "Assign space": the selected quota entries take the size, or unlimited.
    void OnAssign();
    void MoveQuotasBack(bool all);
    // The tablespaces that have a quota leave the left list.
    void DropQuotaTablespaces();
    // The size box, the unlimited box and "Assign space" follow the quota list's focus.
    void OnQuotaListFocus(bool gained);
    // The statements of a pass: those to run, or to show.
    QString BeginPass(const OracleUserStatements::Built& built, int display);
    QString Statement(int index, int display) const;
    // The text a value-only binding read from the main query's column.
    QString BoundValue(int item) const;
    // Masks the typed password wherever a server's message quotes it, and drops the statements
    // once the run has ended.
    FormRun::Context MaskedContext();

    OracleUserCursor* m_cursor = nullptr;
    bool m_fallbackQuery = false;
    int m_authenticationItem = -1;
    int m_statusItem = -1;
    // The account as the last load found it (no password).
    OracleUserStatements::Account m_loaded;
    // The pass the last create or alter string began: statements to run hold the password, so
    // they are dropped once the run is over.
    QStringList m_statements;
};
