#pragma once

#include "DBUtilities/OracleDatabaseLinkStatements.h"
#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

// The form of the Oracle database link editor. Opened on the links folder it creates a link: a
// private one in the login user's own schema, or a public one; from another schema's folder only
// a public one. Opened on a link, or once one is created or picked, it shows the link read-only,
// with the mask in place of the password, which the dictionary never gives back. The typed
// password goes into the statement that runs and nowhere else.
class AOracleDatabaseLinkDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    enum Control {
        Schema = 1197,
        DbLink = 1196,
        Public = 1195,
        User = 1198,
        Password = 1199,
        ConnectString = 1200,
    };

    // The link's row of the dictionary, found also with the domain the server may append.
    static QString LoadQuery(const QString& owner, const QString& link);

    AOracleDatabaseLinkDlg();

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    // 1 when the form shows the link (or a new one), 0 when it could not.
    FormLoad<int> LoadData(QString schema, QString link);
    FormLoad<> LoadAlter(QStringList row);
    FormLoad<> LoadChosenLink();
    // After the save's statement ran: the reload, the folder, the outcome line, the title; then
    // the save ends saved.
    FormLoad<> AfterSave(QString owner, QString name, SaveDone done);
    // The login user's name as the dictionary keeps it.
    QString LoginUser() const;
    void EnableForMode();
};
