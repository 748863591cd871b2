#pragma once

#include "KnowledgeBase/ForumAccounts.h"

#include <QDialog>
#include <memory>
#include <vector>

class CReportCtrl;
class ForumSet;
class QLineEdit;
class QPushButton;

// The forum accounts: every forum with its state and the account stored for it; OK confirms an
// existing account (user name and password only) or creates a new one (with confirmation and
// e-mail) at the selected forum, and stores it. OK never closes the dialog; Cancel does.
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
    void RefreshForumList();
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

    std::shared_ptr<ForumSet> m_forums;
    CReportCtrl* m_list;
    QLineEdit* m_fields[4];
    QLineEdit* m_message;
    QPushButton* m_ok = nullptr;
    std::vector<ForumAccounts::Row> m_rows;
    int m_selected = -2;
};
