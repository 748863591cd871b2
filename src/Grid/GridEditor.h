#pragma once

#include <QString>

class QWidget;

// The SQL editor above a result grid, as the grid view uses it. The editor view implements it
// and hands itself to the grid view.
class GridEditor {
public:
    virtual ~GridEditor() = default;
    virtual QWidget* EditorWidget() = 0;
    // MS SQL Server: the database the editor works in; USE statements change it.
    virtual QString GetSchema() const = 0;
    virtual void SetSchema(const QString& schema) = 0;
    // Whether the result's rows can be edited, and the label that says so.
    virtual void SetUpdateableFlag(int updateable) = 0;
    virtual void ShowUpdateableFlag() = 0;
    // The editor is busy while a statement of the grid runs.
    virtual void SetEditorBusy(int busy) = 0;
    // The editor takes the Break command back when the run has ended.
    virtual void SetBreakBack() = 0;
    // The editor's Browse and Delete all, which the grid view hands over.
    virtual void OnBrowsestart() = 0;
    virtual void OnEditorDelete() = 0;
    virtual int GetWatchDog() const = 0;
    // The editor's Commit and Rollback, which end the transaction of the grid's session.
    virtual void OnCommit() = 0;
    virtual void OnRollback() = 0;
    // Pastes a generated text at the caret as one undo step.
    virtual void PasteGenerated(const QString& text) = 0;
};
