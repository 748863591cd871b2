#pragma once

#include "DBUtilities/OracleTriggerStatements.h"
#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

#include <optional>
#include <vector>

class AOracleTriggerView;
class ColumnMover;

// The form of the Oracle trigger editor, above the trigger's body: schema, table or view, name,
// timing, events, the columns of UPDATE OF, level, WHEN condition and correlation names. Opened
// on a triggers folder it creates a trigger, on a trigger it re-creates it with CREATE OR
// REPLACE, enabled or disabled as it was; choosing an existing trigger in the Trigger box of a new form loads
// that trigger and its body. The controls Oracle refuses for a choice are disabled (the WHEN condition for a
// statement or INSTEAD OF trigger, the column lists for INSTEAD OF). After a save the compile
// errors of the trigger are listed in the output window.
class AOracleTriggerDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    enum Control {
        Schema = 1225,
        Table = 1226,
        Trigger = 1224,
        Created = 1486,
        Modified = 1012,
        Before = 1090,
        After = 1091,
        InsteadOf = 1092,
        Insert = 1227,
        Update = 1228,
        Delete = 1229,
        TableColumns = 1087,
        UpdateColumns = 1230,
        EachRow = 1231,
        Statement = 1232,
        When = 280,
        NewAs = 282,
        OldAs = 283,
    };

    AOracleTriggerDlg();

    void SetBodyView(AOracleTriggerView* view) { m_body = view; }
    AOracleTriggerView* GetBodyView() const { return m_body; }

    // The header the controls give now.
    OracleTriggerStatements::Header Values() const;
    // A body edited in the pane below the form is a change to save as well.
    bool HasUnsavedChanges() const override;

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    // 1 when the form shows the trigger (or the defaults of a new one), 0 when it could not.
    FormLoad<int> LoadData(QString schema, QString trigger);
    // Fills the form for the trigger from its details and the reads made from them (AlterReads).
    void ShowAlter(const QString& schema, const QStringList& details,
                   const std::vector<std::optional<QList<QStringList>>>& rows);
    FormLoad<> LoadCreate(QString schema);
    // The table or view a new trigger opened from its Triggers folder is on; empty otherwise.
    QString FolderTable();
    void ShowHeader(const OracleTriggerStatements::Header& header);
    // The controls filled from the rows of their queries; a failed query (no rows) leaves its
    // control empty.
    void ShowTimes(const std::optional<QList<QStringList>>& times);
    void ShowSchemas(const std::optional<QList<QStringList>>& rows, const QString& selected);
    void ShowNames(int box, const std::optional<QList<QStringList>>& rows, int image);
    void ShowTriggers(const std::optional<QList<QStringList>>& rows, const QString& trigger);
    void ShowColumns(const std::optional<QList<QStringList>>& rows, const QStringList& chosen);
    // The defaults of a new trigger: before, insert, each row.
    void ClearTrigger();
    // The controls that the timing, level and events allow.
    void EnableForChoice();
    FormLoad<> LoadChosenTable();
    FormLoad<> LoadChosenTrigger();
    // Puts the picked trigger's body into the pane, asking first when the pane holds edits;
    // false when the user keeps the edits.
    bool MayReplaceBody(const QString& trigger);
    // The trigger the form alters, or the typed name of a new one.
    QString CurrentTriggerName() const;
    // After a save: the form in ALTER mode on the trigger, the folder, the titles.
    FormLoad<> ReloadAfterSave(QString trigger);
    // After the save's statement: its compile errors, or the outcome's line, then the reload.
    FormLoad<> AfterSave(OracleTriggerStatements::Header header);
    void Retitle();

    AOracleTriggerView* m_body = nullptr;
    // The owner of the table or view of the trigger the form alters; the schema for a new one.
    QString m_tableOwner;
    // The body of the last load, put into the pane when a trigger is picked.
    QString m_loadedBody;
    bool m_loadedBodyCut = false;
    // Whether the trigger the form alters is enabled; a save keeps its state.
    bool m_loadedEnabled = true;
    ColumnMover* m_columns = nullptr;
};
