#pragma once

#include "Dialogs/Controls/CToolTip2.h"
#include "Dialogs/Controls/SwitcherViews.h"
#include "Editor/CCrystalEditView.h"
#include "Grid/GridEditor.h"
#include "Kernel/ConnectionHandle.h"
#include "Thread/UIThreadOracleExecute.h"

#include <QPointer>
#include <QTimer>
#include <atomic>
#include <functional>

class AChildFrm;
class ATreeElement;
class CMyGridView;
class CSampleDoc;
class CUIThreadOracleDebugger;
struct WatchValue;

// The editor view of every SQL and source editor window. It belongs to the tree node that was
// selected when it was made and to that node's connection; it colours by its file type, hands
// its text to the result grid below it (Browse), commits and rolls back on the grid's connection
// and keeps the "updateable" label of its frame. It is also the editor the connection switcher
// moves to another connection. The result grid below reaches it as its editor.
class CSampleView : public CCrystalEditView, public SwitcherEditor, public GridEditor {
    Q_OBJECT
public:
    // Highlighting file types.
    enum FileType {
        NoHighlighting = -1,
        Cpp = 1,
        Oracle = 2,
        Java = 3,
        MySql = 4,
        Interbase = 5,
        Velocis = 6,
        PostgreSQL = 7,
        MSSQL = 8
    };

    // Reads what the opener handed over: the file type, the selected node, the owner and object.
    explicit CSampleView(CSampleDoc* document, QWidget* parent = nullptr);
    ~CSampleView() override;

    CSampleDoc* GetDocument() const { return m_document; }
    CCrystalTextBuffer* LocateTextBuffer() override;
    void OnInitialUpdate() override;

    // SwitcherEditor.
    void SetFileType(int fileType) override;
    void SetEditorConnection(AConnection* connection) override;
    int GetFileType() const { return m_fileType; }

    int GetNodeType() const { return m_nodeType; }
    AConnection* GetConnection() const { return m_connection.get(); }
    int GetEditorDBType() const { return m_editorDBType; }
    const QString& GetObjectName() const { return m_object; }
    void SetOnlyTextContextMenu() { m_onlyText = 1; }
    int GetUpdateableFlag() const { return m_updateable; }
    // The result grid of a browse window, or null.
    CMyGridView* GetGridView() const;

    // GridEditor.
    QWidget* EditorWidget() override { return this; }
    QString GetSchema() const override { return m_owner; }
    void SetSchema(const QString& owner) override { m_owner = owner; }
    void SetUpdateableFlag(int updateable) override { m_updateable = updateable; }
    // The frame's label says whether the last result can be edited.
    void ShowUpdateableFlag() override;
    void SetEditorBusy(int busy) override { SetBusy(busy); }
    // The commands' states follow the end of the run.
    void SetBreakBack() override;
    // Browse (F9): the selection, or all, to the grid; in an Oracle editor the debugger's
    // states come first.
    void OnBrowsestart() override;
    void OnEditorDelete() override { OnDeleteAll(); }
    int GetWatchDog() const override { return m_watchDog; }
    void OnCommit() override { OnCommitOrRollback(true); }
    void OnRollback() override { OnCommitOrRollback(false); }
    void PasteGenerated(const QString& text) override { Paste(&text); }
    // Before the window goes: when the grid's session holds changes that are not committed, asks
    // whether to commit them. Yes commits, No rolls back, Cancel keeps the window. True when the
    // window may close now. The question about the server's transaction, the commit and the
    // rollback run on the grid's worker: the window stays open and answers meanwhile, and
    // `resume` gives the close again once the work has ended (not after a failed commit).
    bool EndUncommittedWork(const std::function<void()>& resume);
    bool IsTextPositionValid() const;
    // Redraws the text and its margin at once (after the line numbers were switched).
    void RedrawWithMargin();

    // The selection, or the whole text when nothing is selected; lines joined with CR LF.
    QString TextToRun();
    // Hands the text to the result grid and starts it there; false when nothing was started (no
    // grid, a blank text, or the grid still busy: 968).
    virtual bool BrowseIt(const QString& text);

    std::uint32_t ParseLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt = -1,
                            int colourFrom = 0) override;
    // The dialect of the file type; a derived editor that replaces a colouring answers null.
    const void* ColouringKey() const override;
    // The colouring of each file type; a derived editor may replace one.
    virtual std::uint32_t ParseCPPLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                       int colourFrom);
    virtual std::uint32_t ParseORACLESQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                             int colourFrom);
    virtual std::uint32_t ParseMYSQLSQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                            int colourFrom);
    virtual std::uint32_t ParseVELOCISSQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks,
                                              int stopAt, int colourFrom);
    virtual std::uint32_t ParseJAVALine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                        int colourFrom);
    virtual std::uint32_t ParseINTERBASESQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks,
                                                int stopAt, int colourFrom);
    virtual std::uint32_t ParsePOSTGRESQLSQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks,
                                                 int stopAt, int colourFrom);
    virtual std::uint32_t ParseMSSQLSQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                            int colourFrom);

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;
    ACommandTarget* GetDocumentTarget() override;

    // The context menu at the screen point.
    void OnContextMenu(const QPoint& screenPoint);

    // Save object (Alt+S) in an Oracle editor: stores the unit the editor holds on a compile
    // thread of its own session. The editor is busy and its frame refuses to close until the
    // end has been handled.
    void OnSaveobjects();
    // The editor is no longer busy and the frame (the view's own when null) may close again.
    void UnlockDocument(AChildFrm* frame);
    int GetExecuteStarted() const { return m_executeStarted; }
    int GetExecuteEnded() const { return m_executeEnded; }
    int GetExecuteCancel() const { return m_executeCancel; }

    // The debugger's side of the editor (CSampleViewDebug.cpp). The debug code is 1 while the
    // view takes part in a debug run (the call stub, or a unit the run went into); setting it
    // also sets the stub flag.
    void SetActualDebugCode(int code);
    int GetActualDebugCode() const { return m_debugCode; }
    // The unit's debugger namespace: from the construction node's type, or the one the debugger
    // opened the unit with. Breakpoint flags, records and lookups all use it.
    void SetNamespace();
    void SetNamespace(const QString& nameSpace) { m_unitNamespace = nameSpace; }
    const QString& GetNamespace() const { return m_unitNamespace; }
    // Line flags of the debugger. apply 0 only records the position; line is 1-based text;
    // clear clears the flag instead of toggling it; single lets the flag stand on one line only.
    // The execution point for another unit than the one shown moves the run there: the view
    // opens that unit's editor on the next turn of the event loop.
    void SetDebugCursor(int apply, const QString& owner, const QString& object, const QString& nameSpace,
                        const QString& line, std::uint32_t flag, int clear, int single);
    // The execution point (executionPoint not 0) or the error marker, toggled on one line.
    void SetDebugCursor(int apply, const QString& owner, const QString& object, const QString& nameSpace,
                        const QString& line, int executionPoint);
    void SetDebugCursorOff(const QString& owner, const QString& object, const QString& nameSpace,
                           const QString& line);
    // The caret on the error's line and column, the line marked as the one error line.
    void SetErrorMarkerCursor(int apply, const QString& owner, const QString& object,
                              const QString& nameSpace, const QString& line,
                              const QString& position) override;
    // Marks the lines of this editor's unit that the breakpoint list holds, and makes their
    // records this editor's: an editor opened again on a unit shows the breakpoints it kept.
    void MarkRecordedBreakpoints();
    void SetBreakpointCursor(const QString& owner, const QString& object, const QString& nameSpace,
                             const QString& line, int valid);
    void ClearBreakpointCursor(const QString& owner, const QString& object, const QString& nameSpace,
                               const QString& line);
    int GetTheLineCount() const { return GetLineCount(); }
    std::uint32_t GetTheLineFlags(int line) const { return GetLineFlags(line); }
    // The variable name under the last mouse point; empty over no word.
    QString GetBlockText();
    bool IsValueTipShown() const { return m_valueTip.GetStatus() != 0; }
    QString GetValueTipText() const { return m_valueTip.GetText(); }

protected:
    void AreaKeyPress(QKeyEvent* event) override;
    void AreaMouseMove(QMouseEvent* event) override;
    void AreaMouseDoubleClick(QMouseEvent* event) override;
    void OnChar(const QString& text) override;

    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The profiled unit is the one the editor shows (owner, object, the kind of its window).
    QString ProfileUnitKey() override;

private:
    std::uint32_t ParseWith(int fileType, std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                            int colourFrom);
    void OnBrowsestartSingleline();
    void OnBreak();
    // Starts the commit or rollback of the grid's session on its worker; false when it did not.
    bool OnCommitOrRollback(bool commit);
    // The close's question, then the commit or rollback it asks for on the grid's worker.
    void AskAndEndWork(CMyGridView& grid, int dbType, const std::function<void()>& resume);
    // Runs the use on the grid's worker for the close; the answer follows on this thread.
    void AwaitServerForClose(CMyGridView& grid, std::function<void(AConnection*)> use,
                             std::function<void(CMyGridView&)> answered);
    // Gives the close again, which the ended work now lets through.
    void ResumeClose(const std::function<void()>& resume);
    // The grid's session answers a row edit, a commit or a rollback: F9, Commit and Rollback wait,
    // Cancel breaks it.
    bool GridAnswersAnEdit() const;
    void OnDeleteAll();
    void OnClose();
    // Clears the stub flag while no debugger runs (the update handlers' first step).
    void ClearStubWithoutDebugger();
    // Break while a save runs: cancels the compile at the server. False when none runs.
    bool CancelCompile();
    // The end of the save's run, on the user-interface thread.
    void OnCompileEnded(int run, const CUIThreadOracleExecute::Outcome& outcome);
    // After a save the server took or refused: the run's own lines, the unit's compile errors
    // (read on the connection's worker first, listed by listErrors), the window's title and the
    // tree list of the unit.
    void ReadSaveResult(const QStringList& lines);
    void ShowSaveResult(const QStringList& lines, const std::function<void()>& listErrors);
    // The whole text for a save, lines joined with line feeds; empty for an editor of one empty line.
    QString TextToSave();
    // The tree list the saved unit appears in: of the parent node's kind on the view's
    // connection, the one of the unit's schema first; null for none.
    ATreeElement* ListNodeOfUnit() const;

    // The debugger's commands and the timers' ticks.
    bool OnDebugCommand(int commandId);
    bool OnUpdateDebugCommand(int commandId, CommandState& state);
    // The grid a debugger command signals: the document's own, else the debugger's.
    CMyGridView* GridOfCommand() const;
    // Points the grid's debug run at this editor; the run's thread, or null.
    CUIThreadOracleDebugger* HandOver(CMyGridView* grid);
    void OnDbgStep(int commandId);
    void OnDbgCursor();
    void OnDbgStop();
    // The stop the user chose: the run and the program end, the editor is free.
    void StopTheRun(CMyGridView* grid);
    void OnDbgBreakpoint();
    void OnDebugOpenTimer();
    void OnValueTipTimer();
    void OnValueRead(const WatchValue& value);
    void OnDebugRunEnded();

    // The position the view last set the execution point on (owner, object, namespace, line).
    struct UnitLine {
        QString owner;
        QString object;
        QString nameSpace;
        QString line;
        bool IsEmpty() const {
            return owner.isEmpty() && object.isEmpty() && nameSpace.isEmpty() && line.isEmpty();
        }
        bool IsUnit(const QString& o, const QString& n, const QString& s) const {
            return owner == o && object == n && nameSpace == s;
        }
    };
    UnitLine m_executionLocation;
    UnitLine m_pendingUnit;
    QString m_unitNamespace;
    QPointer<CMyGridView> m_debuggerGrid;
    CToolTip2 m_valueTip;
    QPoint m_tipPoint;
    QString m_tipWord;
    bool m_valueAsked = false;
    QTimer m_debugOpenTimer;
    QTimer m_valueTipTimer;

    CSampleDoc* m_document;
    int m_constructionNodeType = 0;
    int m_nodeType = 0;
    ConnectionHandle m_connection;
    QString m_owner;
    QString m_object;
    int m_editorDBType = -1;
    int m_fileType = NoHighlighting;
    int m_watchDog = 0;
    // The close waits for the grid's worker: the question about the transaction, the commit or
    // the rollback.
    bool m_closeAwaitsServer = false;
    // Set while the close is given again after the session's work has ended.
    bool m_workEndedForClose = false;
    int m_onlyText = 0;
    int m_updateable = 0;
    int m_stub = 0;
    int m_debugCode = 0;
    bool m_initialised = false;
    int m_parentType = 0;
    // The save's state: started and ended follow the run, cancel the user's Break.
    std::atomic<int> m_executeStarted{0};
    std::atomic<int> m_executeEnded{1};
    std::atomic<int> m_executeCancel{0};
    // The running save's thread (its end not yet handled), and the number of the save.
    CUIThreadOracleExecute* m_compileThread = nullptr;
    int m_compileRun = 0;
    // The editor holds a new unit (opened through New) that the server has not stored yet: a
    // save creates it and never replaces an object of its name.
    bool m_newUnit = false;
};
