#pragma once

#include "Dialogs/Login/TypedLoginDlg.h"

class AInterbaseConnection;
class QCheckBox;

// The login to an InterBase database: user and password (or the default administrator), the
// protocol, the server for TCP/IP, an SQL role and the database file.
class AInterLoginDlg : public TypedLoginDlg<AInterbaseConnection> {
    Q_OBJECT

public:
    enum Control {
        ProfileList = 1269,
        User = 8673,
        Password = 8674,
        UseDefaultAdministrator = 8680,
        Protocol = 8675,
        Server = 8684,
        Role = 8685,
        Database = 8677,
        FileButton = 8678,
        Delete = 1000,
        Folder = 1268
    };

    explicit AInterLoginDlg(QWidget* parent = nullptr);

    QString* GetLoginUser() { return Text(0); }
    QString* GetLoginPassword() { return Text(1); }
    QString* GetLoginServerName() { return Text(3); }
    QString* GetLoginConnect() { return Text(5); }

    void OnSelchangeInterCombo1();
    void OnInterFileButton();

protected:
    bool ReadTypedLogin(std::vector<QString>& texts) override;
    void ProfileShown() override;

private:
    QCheckBox* m_defaultAdministrator = nullptr;
};
