#pragma once

#include "Frames/AFormView.h"

// The form of a Velocis user. Opened on the users folder it creates (the user box lists every
// user and can be typed into), opened on a user it shows that user (the box disabled). A save in
// create mode sends CREATE USER with the name in the box, the password and, when ticked, the
// admin privilege level; the form alters nothing, so a save in alter mode reports that nothing
// was altered; the controls nothing reads are greyed. While it creates, the bar's New has nothing to add: the
// form is the new user.
class AVelocisUserDlg : public AFormView {
    Q_OBJECT
public:
    enum Control {
        User = 1357,
        Password = 1012,
        HomeDevice = 1358,
        AdminPrivilege = 1008,
        Insert = 279,
        Update = 281,
        Delete = 1364,
        AssignAccess = 1000,
        PossibleDatabases = 1087,
        GrantOne = 1360,
        GrantAll = 1361,
        RevokeOne = 1362,
        RevokeAll = 1363,
        DatabaseAccess = 1088,
    };
    static constexpr int DialogId = 8618;
    // The users folder of the Velocis tree.
    static constexpr int UsersFolderType = 410;
    static constexpr int UserImage = 110;
    static constexpr int GeneralHelpId = 300;

    AVelocisUserDlg();

    void OnInitialUpdate() override;
    void PrepareDatas(QString* schema, QString* object) override;
    void SwitchIntoAlterMode(const QString* schema, const QString* object) override;
    // The outcome line, naming the user in the user box.
    void PrintSuccessMessage(int code) override;
    QString GetCreateString(int display) override;
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;
    std::vector<std::pair<int, int>> GetHelpIDs() const override;

private:
    // The name picked or typed in the user box.
    QString SelectedUser() const;
    // The password and the admin level take input while the form creates.
    void EnableCreateInput();
};
