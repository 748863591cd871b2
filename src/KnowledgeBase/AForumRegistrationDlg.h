#pragma once

#include "KnowledgeBase/ForumAccounts.h"
#include "KnowledgeBase/ForumTurn.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class AMySqlConnection;
class CReportCtrl;
class ForumSet;
class QLineEdit;
class QPushButton;

// The forum accounts: every forum with its state and the account stored for it; OK confirms an
// existing account (user name and password only) or creates a new one (with confirmation and
// e-mail) at the selected forum, and stores it. OK never closes the dialog; Cancel does. The checks
// run on the forums' workers: the fields and OK are off meanwhile, Escape stops a check at the
// server.
class AForumRegistrationDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        UserName = 1509,
        Password = 1012,
        Confirmation = 280,
        Email = 282,
        ForumList = 1394,
        MessageLine = 283
    };

    explicit AForumRegistrationDlg(QWidget* parent = nullptr);
    ~AForumRegistrationDlg() override;

    void SetForums(std::shared_ptr<ForumSet> forums);
    // Lists the forums, each stored account checked on the forum's worker.
    void RefreshForumList();
    // A check or a new account is on its way to a forum.
    bool IsChecking() const { return m_checking > 0; }
    int SetOldAccount(const QString& user, const QString& password);
    int SetNewAccount(const QString& user, const QString& password, const QString& confirmation,
                      const QString& email);
    // False when the account could not be stored.
    bool SaveRegisteredDatas(const QString& alias, const QString& user, const QString& password);
    void SetMessage(int stringId);
    void SetMessage(const QString& text);

    CReportCtrl* GetForumList() const { return m_list; }
    QLineEdit* GetField(Control id) const;
    QString GetMessage() const;
    // The rows as listed: per forum its alias, state, account state and user.
    const std::vector<ForumAccounts::Row>& Rows() const { return m_rows; }

public slots:
    void accept() override;

private:
    void OnSelectionChanged();
    void EnableFields(bool enable);
    // The forum of the selected row that has a connection; -1 for none.
    int SelectedForum() const;
    void ShowRows();
    // What the account statements found: the message of the string id with the argument, and
    // whether the account is stored first (none after a failure, whose box said why).
    struct AccountAnswer {
        bool store = false;
        int stringId = 0;
        QString argument;
    };
    using AccountStatements =
        std::function<AccountAnswer(AMySqlConnection& connection, const QString& database)>;
    // The statements on the forum's worker, their message after them, then the list read again.
    void SendAccount(int forum, const QString& user, const QString& password, AccountStatements statements);
    // The steps on the forums' workers, the fields off meanwhile.
    void RunSteps(std::vector<ForumTurn::Step> steps, std::function<void(bool cancelled)> ended);

    std::shared_ptr<ForumSet> m_forums;
    CReportCtrl* m_list;
    QLineEdit* m_fields[4];
    QLineEdit* m_message;
    QPushButton* m_ok = nullptr;
    std::vector<ForumAccounts::Row> m_rows;
    int m_selected = -2;
    unsigned m_listing = 0;
    int m_checking = 0;
};
