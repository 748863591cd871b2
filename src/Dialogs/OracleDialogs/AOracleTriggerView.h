#pragma once

#include "Dialogs/OracleDialogs/AOracleObjectTextView.h"
#include "Tree/FormLoad.h"

#include <QPointer>

class AConnection;
class AOracleTriggerDlg;

// The body of an Oracle trigger. Under the trigger form its save is the form's. Alone (opened on
// a compile error of the trigger) it re-creates the trigger with the edited body and the header
// the dictionary describes now, on the trigger's own owner and its table's owner; a trigger whose
// header the statement cannot give again (a compound trigger, one on a schema or the database) is
// not saved here.
class AOracleTriggerView : public AOracleObjectTextView {
    Q_OBJECT
public:
    // Alone it works on the connection of the compile error it was opened on.
    explicit AOracleTriggerView(CSampleDoc* document, QWidget* parent = nullptr);

    void SetForm(AOracleTriggerDlg* form);
    // Alone: the body as the server keeps it now, read-only when it arrives cut.
    void LoadStoredBody();

protected:
    void SaveObject() override;

private:
    FormLoad<> ReadStoredBody();
    FormLoad<> SaveAlone();
    // After the pane's own save: the trigger's compile errors, or the outcome's line.
    FormLoad<> AfterSavedAlone(AConnection* connection, QString owner, QString name);

    QPointer<AOracleTriggerDlg> m_form;
};
