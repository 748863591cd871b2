#pragma once

#include "Frames/AScrollView.h"
#include "Frames/Forms/DialogControls.h"
#include "Frames/Forms/FormRun.h"
#include "Frames/Forms/FormStatements.h"
#include "Kernel/ConnectionHandle.h"
#include "Tree/FormLoad.h"
#include "Tree/NodeAnswerGuard.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ADialogController;
class AConnection;
class ATreeElement;

// The base of every form that creates or alters a database object. Opened on a folder node it
// creates (create mode), opened on an object it alters (alter mode). It keeps the form's
// identity (the node, its folder, connection, names and mode), sizes its frame round the form,
// titles the window, and runs the create/alter framework: the form hands out its statements one
// by one, the base runs them on the connection, reports each server error and the outcome in the
// output window, refreshes the folder after a create and switches into alter mode.
//
// The controls are placed on GetFormPage() and named by their ids (ControlName); the dialog
// controller reaches them through DialogControls.
class AFormView : public AScrollView, public FormStatements, public DialogControls {
    Q_OBJECT
public:
    explicit AFormView(int dialogId, QWidget* parent = nullptr);
    ~AFormView() override;

    // The page the form's controls stand on.
    QWidget* GetFormPage() const { return m_page; }
    // The control with the id, or null.
    QWidget* GetDlgItem(int id) const;
    // Names the control by its id; every change it reports from then on enables Save object.
    template <class Control> Control* SetControlId(Control* control, int id) {
        NameControl(control, id);
        return control;
    }

    void SetControlParameter(int titleId, int rootTypeId);
    void SetTitleID(int titleId) { m_titleId = titleId; }
    void SetRootID(int rootTypeId) { m_rootTypeId = rootTypeId; }
    void SetWindowStyle(int editToolBar, int split, int tab);
    void SetGeneralHelpID(int id) { m_generalHelpId = id; }
    int GetGeneralHelpID() const { return m_generalHelpId; }
    void SetEditType(int type) { m_editType = type; }
    int GetEditType() const { return m_editType; }
    int GetModifyState() const { return m_modifyState; }
    QString& GetSchema() { return m_schema; }
    QString& GetObjectA() { return m_object; }
    QString& GetDatabase() { return m_database; }
    QString& GetUser() { return m_user; }
    // The node the form was opened on; null once it is no longer in the tree.
    ATreeElement* GetMainElement() const;
    ADialogController* GetDialogController() const { return m_controller.get(); }
    // Null once the connection is gone.
    AConnection* GetConnection() const { return m_connection.get(); }
    const QString& GetDocumentTitle() const { return m_title; }
    int IsEditToolBarShown() const { return m_editToolBar; }
    int IsSplit() const { return m_split; }
    int IsTabbed() const { return m_tab; }

    void SetTitle();
    void ConnectBuffer(int column, QString* buffer);
    void ShiftBuffer();

    // The create/alter framework, in slot order. The load in create mode, awaited in the form's
    // load: it goes on as the form's list reads answer on the connection's worker.
    virtual FormLoad<int> LoadNewData(QString* schema, QString* object);
    // The load in alter mode, awaited in the form's load: it goes on as the form's reads answer on
    // the connection's worker (the form grey meanwhile), 0 when the main row was not loaded.
    virtual FormLoad<int> LoadOldData(QString* schema, QString* object);
    QString GetAlterString(int display) override;
    QString GetCreateString(int display) override;
    QString GetMoreAlterStrings(int index, int display) override;
    QString GetMoreCreateStrings(int index, int display) override;
    virtual void DoAlterObject();
    virtual void DoCreateObject();
    virtual void PrepareDatas(QString* schema, QString* object);
    void SwitchIntoAlterMode(const QString* schema, const QString* object) override;
    void PrintSuccessMessage(int code) override;
    // Pairs of control id and help topic; the base has none.
    virtual std::vector<std::pair<int, int>> GetHelpIDs() const { return {}; }
    int CheckBeforeCreate() override { return GoAhead; }
    int CheckBeforeAlter() override { return GoAhead; }
    // The save command, in the connection's turn: a create run in create mode, an alter run in
    // alter mode. A save that goes through leaves the form with nothing to save. The form is grey
    // from the command until the save has ended, which may be after this has returned, as the
    // statements answer; then `ended` is told whether it went through.
    void OnSaveobjects(std::function<void(bool saved)> ended = {});

    // Whether the form holds changes it has not saved: a change of a control sets it, a save that
    // went through clears it. Save object is enabled by it, and the window asks before it closes.
    virtual bool HasUnsavedChanges() const { return m_unsaved; }
    // Whether the last ALTER load's main statement found the object's row.
    bool MainRowFound() const { return m_mainRowFound; }
    // Also switches the main frame's Save object state, which follows the last form changed.
    void SetUnsavedChanges(bool on);
    // The form among the window's views, or null.
    static AFormView* InFrame(const QWidget* frame);
    // A control, or a view of the form's window (its column grid), reported a change: the form
    // has something to save, unless it is being built or is loading.
    void OnControlChanged();

    // The load of the view, which also runs at the first initial update: in turn with the tree's
    // listings on the connection, so the form may fill after a listing has ended. Direct-save
    // forms load themselves here.
    virtual void OnUpdate();
    // Moves the form's value fields into the controls (toScreen) or back; the base keeps none.
    virtual void DoDataExchange(bool toScreen);

    void OnInitialUpdate() override;
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;
    QSize sizeHint() const override;
    // The size the frame's client needs to show the whole form: with the pane below it when the
    // frame is split, with the tabs when it is tabbed.
    QSize ClientSizeHint() const;

    // DialogControls over the form's widgets.
    void EnableControl(int id, bool enabled) override;
    void SetControlText(int id, const QString& text) override;
    QString GetControlText(int id) const override;
    void SetCheck(int id, int state) override;
    int GetCheck(int id) const override;
    void ResetContent(int id) override;
    void AddEntry(int id, const QString& text, int image) override;
    QStringList GetEntries(int id) const override;
    void DeleteEntry(int id, int index) override;
    QList<int> GetSelection(int id) const override;
    void ClearSelection(int id) override;
    void SetCurSel(int id, int index) override;
    void SetUppercase(int id) override;
    void SetSpinRange(int spinId, int lower, int upper, int delta) override;

protected:
    // What a run of the form's statements works with: its connection, cursor, output and folder.
    FormRun::Context RunContext();
    // The save itself, in the connection's turn: it tells `done` once it has ended, true when the
    // object now stands in the server as the form shows it.
    virtual void RunSave(std::function<void(bool saved)> done);
    // Whether the first initial update has run: a form prepares its items once, before it.
    bool IsInitialised() const { return m_initialised; }
    // Runs what fills the controls without counting it as a change of the user's.
    void WhileLoading(const std::function<void()>& fill);
    // The same for a fill that goes on in steps as its reads answer: from its start (true) to its
    // end (false).
    void HoldLoading(bool on) { m_loading += on ? 1 : -1; }
    // The user broke one of the reads of the load under way (Escape or Break in the form): the
    // load sends none of its later reads.
    bool LoadBroken() const;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs the load in the connection's turn; the form takes no input until it has run.
    void LoadInTurn(const std::function<void()>& load);
    // Starts a load that goes on as its reads answer; those waiting for the loads run once the
    // last started has ended.
    void StartLoad(FormLoad<> load);
    // Runs then once no started load goes on: at once, or when the last has ended.
    void AfterLoad(std::function<void()> then);
    FormLoad<> Load();
    // Puts the items on screen once the list SELECTs are read on the connection's worker, all in
    // one trip, the form grey meanwhile (Save object with it).
    FormLoad<> SubmitItems();
    FormLoad<> LoadForAlter(std::optional<QString> schema, std::optional<QString> object);
    // Names the object in the titles of the form's and its window's other views.
    void NameWindowViews();
    void NameControl(QWidget* control, int id);
    void SizeFrame();
    // After a save: the folders that relate other objects to the saved one show it as the server
    // has it now (OtherListings::ShowRelatedAgain).
    void ShowSavedInRelatedFolders();
    // Greys the form and the panes beside it in its window while a save runs; the widgets it
    // greyed, which the save's end gives back.
    std::vector<QPointer<QWidget>> GreyForSave();
    void StoreHelpId(int id) const;
    void EnterContextHelp();

    QWidget* m_page;
    std::optional<NodeAnswerGuard> m_mainElement;
    // The widget that had the focus when a save greyed it, to have it back after.
    QPointer<QWidget> m_focusBeforeSave;
    // The folder the form was opened on, or the folder of the object it was opened on, as found
    // at the first initial update; the refresh asks its guard whether it is still there.
    std::optional<NodeAnswerGuard> m_folder;
    // Its type, asked while it was there: the folder may have gone by the time a save runs.
    int m_folderType = 0;
    int m_modifyState = 0;
    std::unique_ptr<ADialogController> m_controller;
    int m_editToolBar = 0;
    int m_split = 0;
    int m_tab = 0;
    QString m_schema;
    QString m_object;
    QString m_database;
    QString m_user;
    int m_titleId = 0;
    int m_rootTypeId = 0;
    int m_generalHelpId = 0;
    int m_editType = -1;
    ConnectionHandle m_connection;
    QString m_title;
    bool m_initialised = false;
    int m_loading = 0;
    // The loads started and not yet ended, and what waits for them.
    int m_loadsUnderway = 0;
    std::vector<std::function<void()>> m_afterLoad;
    bool m_unsaved = false;
    bool m_mainRowFound = false;
    // The last ALTER load could not read the object's row (the server refused the read): the form
    // knows no object to alter, so it offers no save and keeps no change to ask about.
    bool m_objectUnread = false;
    // The outcome code of the last create or alter run, 0 when none ran to its end.
    int m_runCode = 0;
    // From the save command until its save has ended.
    bool m_saving = false;
    // Told once the create or alter run on its way has ended.
    std::function<void(bool saved)> m_runEnded;
};
