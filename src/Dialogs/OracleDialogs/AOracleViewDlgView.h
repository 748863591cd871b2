#pragma once

#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"
#include "Dialogs/OracleDialogs/AOracleObjectTextView.h"

#include <QPointer>

class AOracleViewDlg;

// The query of an Oracle view, under the view form. Its save creates or replaces the view with
// the query (the selection, or all), sent with line feeds as line ends; an unchanged query is not
// sent, and a refused one stays modified so that the next save sends it again.
class AOracleViewDlgView : public AOracleObjectTextView {
    Q_OBJECT
public:
    explicit AOracleViewDlgView(CSampleDoc* document, QWidget* parent = nullptr);

    void SetForm(AOracleViewDlg* form);
    // Which line a save that worked writes: created (0) or altered.
    void SetAlterMode(int alter) { m_alter = alter; }
    // The save, with the schema and name of the form; it tells `done` once it has ended, true when
    // the view stands in the server as the pane shows it.
    void Save(AOracleViewDlg& form, AOracleDirectSaveForm::SaveDone done);

protected:
    void SaveObject() override;

private:
    QPointer<AOracleViewDlg> m_form;
    int m_alter = 0;
};
