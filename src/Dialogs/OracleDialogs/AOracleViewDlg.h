#pragma once

#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

class AOracleViewDlgView;

// The form of the Oracle view editor, above the view's query: the schema and the view's name.
// Opened on the views folder it creates a view, on a view it replaces its query; choosing an
// existing view in the View box of a new form loads that view's query. Save object is the query
// pane's save.
class AOracleViewDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    enum Control { Schema = 1276, View = 1277 };

    AOracleViewDlg();

    void SetQueryView(AOracleViewDlgView* view) { m_query = view; }
    AOracleViewDlgView* GetQueryView() const { return m_query; }

    // The view the form replaces, or the typed name of a new one.
    QString ViewName() const;
    // After a save that worked: the form on the view in ALTER mode, the folder after a new view,
    // the titles; then the save ends saved.
    void SavedAs(const QString& view, SaveDone done);
    // The query typed into the pane is something to save as well.
    bool HasUnsavedChanges() const override;

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    FormLoad<> LoadData(QString schema, QString view);
    FormLoad<> SetViews(QString schema, QString view);
    FormLoad<> LoadChosenView();
    // The picked view's query into the pane, asking first when the pane holds edits; false when
    // the user keeps the edits or the query could not be read.
    FormLoad<bool> LoadQuery(QString view);
    FormLoad<> ReloadSaved(QString view, SaveDone done);
    void Retitle();

    AOracleViewDlgView* m_query = nullptr;
};
