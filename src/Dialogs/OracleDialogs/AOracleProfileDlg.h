#pragma once

#include "DBUtilities/OracleProfileStatements.h"
#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

// The form of the Oracle profile editor: the nine kernel limits, the six password limits and the
// password verify function. Opened on the profiles folder it creates a profile, on a profile it
// alters it; choosing an existing profile in a new form alters that one. Each limit box offers
// "Unlimited" and steps its number without bounds; of the two password reuse limits at most one
// holds a number.
class AOracleProfileDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    enum Control {
        Profile = 1296,
        FirstLimit = 1281, // the fifteen limit boxes in the statement's order
        FirstSpin = 1297,  // their step controls in the same order
        VerifyDefault = 1279,
        VerifyFunction = 1280,
    };
    // The box of a limit and its step control.
    static int BoxOf(OracleProfileStatements::Limit limit) { return int(FirstLimit) + int(limit); }
    static int SpinOf(OracleProfileStatements::Limit limit) { return int(FirstSpin) + int(limit); }

    // The limits of a profile as the dictionary keeps them: name, kind, limit.
    static QString LimitsQuery(const QString& profile);

    AOracleProfileDlg();

    void DoDataExchange(bool toScreen) override;

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    // 1 when the form shows the profile (or a new one), 0 when it could not.
    FormLoad<int> LoadData(QString profile);
    FormLoad<> SetProfiles(std::optional<QString> profile);
    void OnReuseEdited(OracleProfileStatements::Limit edited);
    FormLoad<> LoadChosenProfile();
    // After the save's statement ran: the reload, the folder, the outcome line, the title.
    FormLoad<> AfterSave(QString profile, bool altered);

    OracleProfileStatements::Values m_values;
    std::array<QString, OracleProfileStatements::LimitCount> m_loadedLimits;
    QString m_loadedVerify;
};
