#pragma once

#include "Dialogs/OracleDialogs/OracleFormQuery.h"
#include "Frames/AFormView.h"
#include "Tree/FormLoad.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class AOracleConnection;
class AOracleIconListBox;
class QGridLayout;
class QLineEdit;

// The base of the Oracle object forms that load and save themselves rather than through the
// create/alter framework. It keeps the form's mode, runs the form's load in turn with the tree's
// listings, runs the dictionary queries and the DDL statements on the node's connection with the
// cursor's error display off, writes the outcome lines to the output window and refreshes the
// folder of the form's kind, looked up when it is needed. Save object goes off when the form
// closes.
//
// The step edits of the storage fields are built here: digits only, and an up-down control
// without bounds whose clicks add or subtract one to what the edit holds now.
class AOracleDirectSaveForm : public AFormView {
    Q_OBJECT
public:
    // Told once a save has ended: true when the object now stands in the server as the form shows it.
    using SaveDone = std::function<void(bool saved)>;
    // What a statement gave: 0 and empty texts when it ran, else the cursor's code and text.
    struct RunResult {
        int code = 0;
        QString codeText;
        QString errorText;
        bool ok() const { return code == 0; }
    };

    AOracleDirectSaveForm(int dialogId, int titleId, int rootTypeId);
    ~AOracleDirectSaveForm() override;

    int IsAlterMode() const { return m_alter; }

    // The load, in turn with the listings of the tree on the connection.
    void OnUpdate() override;

    // Runs one statement on the connection's worker, the form grey meanwhile (ConnectionTurn::Send),
    // closes its cursor and tells `answered` its result on the window's thread once it has
    // answered. Once the user has broken a statement of the save off, nothing is sent: the result
    // says so, at once.
    void RunStatement(const QString& statement, std::function<void(const RunResult& result)> answered);
    // A save's statement: one the server refuses writes the message of `refusedId`, the arguments
    // followed by the server's code and text, and ends the save unsaved; one that ran goes on with
    // the load `ran` gives (the reload, the outcome line), and the save ends saved once it has run.
    void RunSaveStatement(const QString& statement, int refusedId, const QStringList& arguments,
                          SaveDone done, std::function<FormLoad<>()> ran);
    // The same on a connection of the caller's, as the editor panes of the forms run it; the
    // window given is grey meanwhile and stays until the answer has run.
    static void RunStatementOn(AConnection* connection, const QString& statement, QWidget* window,
                               std::function<void(const RunResult& result)> answered);
    // Awaited in a load of the form: the rows of a dictionary query as texts, NULL as empty;
    // nothing when it failed, whose server text goes once into the output window. With
    // describeFailed given, a query whose columns cannot be described (the view may not be read)
    // sets it and is not run.
    OracleFormQuery::Rows Query(const QString& statement, int columns, bool* cut = nullptr,
                                bool* describeFailed = nullptr);
    // Awaited: the rows of each query, read in one turn on the worker.
    OracleFormQuery::Reads QueryEach(std::vector<OracleFormQuery::Asked> queries);
    // Awaited: the rows of the query and of the follow-ups made from its first row, read in one
    // turn on the worker (OracleFormQuery::RowsThen).
    OracleFormQuery::Reads QueryThen(OracleFormQuery::Asked first, bool* cut,
                                     OracleFormQuery::FollowUps followUps);
    // One line into the output window.
    static void ShowLine(const QString& line);
    // Awaited in a load of the window (its owner): the unit's compile errors read on the
    // connection's worker, the window grey meanwhile, then listed in the output window; 1 when it
    // has none, 0 when errors were listed or not read (as AOracleUtil::ShowCompileErrors).
    static FormLoad<int> CompileErrors(AConnection* connection, QWidget* window, QString owner, QString name,
                                       int elementType);
    // The string of the id with its "%s" filled in order, as one output line.
    static void ShowMessage(int messageId, const QStringList& arguments);
    // Refreshes the first folder of the form's kind on the connection, when the form came from
    // one.
    void RefreshFolder();
    // The editable name box of a form: what is typed is upper-cased, and Enter does not make a
    // typed name one of the listed objects.
    AOracleIconListBox* AddNameBox(int id);
    // Fills the box with the first column of the query, sorted, with the image, and selects the
    // name when one is given and listed (nothing selected otherwise); false when the query failed,
    // leaving the box empty.
    FormLoad<bool> FillNames(int box, QString query, int image, std::optional<QString> selected);
    // The icon box with the id.
    AOracleIconListBox* IconBox(int id) const;
    // Retitles the form's view container with schema and name.
    void RetitleContainer(const QString& schema, const QString& name);

    // A digits-only edit with its step control in the row of the layout: the label, the edit and
    // the control in three columns from the column given.
    QLineEdit* AddStepEdit(QGridLayout* layout, int row, int column, const QString& label, int editId,
                           int spinId);
    // What a click of a step control writes: the edit's number (0 when empty or not a number) less
    // the reported change, so that the up arrow adds one.
    static QString Stepped(const QString& text, int delta);

protected:
    void SetAlterMode(int alter) { m_alter = alter; }
    AOracleConnection* Oracle() const;
    void RunSave(std::function<void(bool saved)> done) override;
    // Runs a load the user's choice in the form started (a schema or an object picked): the form is
    // grey and its commands wait until it has ended; it goes with the form.
    void RunLoad(FormLoad<> load);
    // The form's own load and save; the save tells `done` once it has ended, true when the object
    // now stands in the server as the form shows it (nothing needed to change, or every statement
    // ran).
    virtual FormLoad<> LoadForm() = 0;
    virtual void SaveForm(SaveDone done) = 0;

private:
    int m_alter = 0;
    // Loads under way (RunLoad).
    int m_loads = 0;
    // The form took input before its loads.
    bool m_enableAfterLoads = true;

    // The load of OnUpdate, its fill not counted as the user's change.
    FormLoad<> LoadHeld();
    // What a save's statement that ran goes on with, and the save's end.
    static FormLoad<> AfterSaveStatement(std::function<FormLoad<>()> ran, SaveDone done);
};
