#pragma once

#include "DBUtilities/CursorQuery.h"
#include "DBUtilities/MySqlUserStatements.h"
#include "Frames/AFormView.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class AMySqlConnection;
class QComboBox;

// The form that creates a MySQL account or changes the global privileges and the password of
// one. Opened on the users folder it creates, on a user it alters; the host box chooses which of
// the user's accounts the boxes show. The statements come from the headless builder with every
// user, host and password as a literal of the session; a password never shows in clear, neither
// in the "Show DDL" tab nor in the output window.
class AMySqlUserDlg : public AFormView {
    Q_OBJECT
public:
    enum Control {
        User = 1358,
        Host = 1093,
        Password = 280,
        Confirm = 281,
        AllPrivileges = 279,
        GrantOption = 1359,
    };
    // The privilege boxes in the builder's order: Select … Alter.
    static constexpr std::array<int, MySqlUserStatements::PrivilegeCount> PrivilegeBoxes{
        1008, 1010, 1009, 1014, 1505, 1013, 1015, 1016, 1017, 1018, 1019, 1020, 1021};

    AMySqlUserDlg();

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
    MySqlUserStatements::Form Values() const;
    const QString& GetStoredPassword() const { return m_storedPassword; }

    // Re-reads password and privileges of the account the user and host boxes name on the
    // connection's worker, in turn with the tree's listings; the boxes take them once they have
    // answered, unless the boxes have named another account since.
    void ReadNewPrivileges();

    // A query of the form: its statement, its columns, and whether it is sent only once the
    // query before it has read.
    struct Asked {
        QString statement;
        int columns = 1;
        bool afterThePrevious = false;
    };
    // What a query read: nothing when it failed or was not sent.
    using Found = std::optional<QList<QStringList>>;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An alter first asks the server on the connection's worker whether the account is there:
    // its statements make it when it is not.
    void RunSave(std::function<void(bool saved)> done) override;

private:
    AMySqlConnection* MySql() const;
    QString Literal(const QString& value) const;
    QString HostText() const;
    // The queries of a load, sent on the connection's worker in one trip, the form grey meanwhile;
    // awaited, what each read. None is sent once the user has broken a read of the load.
    FormLoad<std::vector<QueryRows>> Read(std::vector<Asked> queries);
    // The user's hosts, and the password and privileges of the user's account at the host.
    Asked HostsQuery() const;
    Asked PasswordQuery(const QString& host) const;
    Asked PrivilegesQuery(const QString& host) const;
    // The password the query read: empty without a row.
    static QString PasswordOf(const QList<QStringList>& rows);
    // The answer of the read of the ticket is taken: no later read was asked for, and the form
    // is still open.
    bool Current(int ticket) const;
    // Password and privileges of the account into the form, the server's text of each read that
    // failed in the output window; a failed read changes nothing else.
    void TakeAccount(const QueryRows& password, const QueryRows& privileges);
    // Says that the account named could not be read; no save goes ahead until a read succeeds.
    void AccountNotRead();
    // A run goes ahead only from values read from the server; false after saying so.
    bool SavedFromValuesRead(int display);
    // The statement of the run at the index, or NoMoreStatements.
    QString Statement(int index, int display) const;
    // The host box lists the hosts read (a failed read: the usual two), nothing chosen.
    void TakeHosts(const Found& hosts);
    void EnablePrivileges();
    void EnableOnlyPrivileges(bool enabled);
    void OnHostEdited();
    // The statement as it runs, or with its passwords masked for showing.
    static QString Shown(const QString& statement, int display);
    // The confirmation check of both runs: false after message 885.
    bool PasswordConfirmed(const MySqlUserStatements::Form& form);
    // Masks every password in the lines the run writes to the output window.
    FormRun::Context MaskedContext();

    QString m_storedPassword;
    // The statements of the run the last create or alter string began.
    QStringList m_statements;
    // The last read of the account succeeded, and found it.
    bool m_accountRead = true;
    bool m_accountExists = false;
    // Whether the account was there as the alter under way asked; nothing when it could not ask.
    std::optional<bool> m_existsAtSave;
    // The read asked for last; earlier ones still held behind a listing are not sent, and the
    // answers of earlier ones sent are dropped. The worker reads the shared copy.
    int m_readTicket = 0;
    std::shared_ptr<std::atomic<int>> m_latestRead = std::make_shared<std::atomic<int>>(0);
    QComboBox* m_host = nullptr;
};
