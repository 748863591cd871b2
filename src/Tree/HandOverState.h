#pragma once

#include "Kernel/ConnectionHandle.h"
#include "Tree/SharedList.h"

#include <QString>
#include <atomic>
#include <memory>
#include <utility>

class AConnection;
class ATreeElement;
class AViewContainer;
class AOracleBreakpoints;
class AOracleWatchList;
class CUIThreadOracleExecute;
class QObject;
class ForumSet;

// What a window hands to the next one it opens: the opener stores the values here, then calls a
// template opener, and the new document, frame or view reads them while it is built. "Take"
// getters reset their value, so nothing left behind leaks into a later window. Also the four
// lists that several windows share.
//
// The values are for the user-interface thread, except the few that worker threads touch
// (debugger error and mode, the debugger's grid), which are atomic. The lists lock themselves.
class HandOverState {
public:
    // The application's state, which nodes and windows reach without the application object;
    // null while no application runs. The application installs its own for its lifetime.
    static HandOverState* Application() { return application().load(); }
    static void SetApplication(HandOverState* state) { application().store(state); }

    // The tree node of the next document; the flag is taken by IsDeleteFlag.
    void SetElementOfView(ATreeElement* element, int deleteFlag);
    ATreeElement* GetElementOfView() const { return m_element; }
    int IsDeleteFlag();

    void SetModifyObject(bool modify) { m_modify = modify ? 1 : 0; }
    int GetModifyObject() const { return m_modify; }
    void SetEditType(int type) { m_editType = type; }
    int GetEditType() const { return m_editType; }
    void SetBigMarginAllowed(int allowed) { m_bigMargin = allowed; }
    int GetBigMarginAllowed() const { return m_bigMargin; }

    void SetSqlStatementForBrowsing(const QString& statement, const QString* ignored = nullptr);
    // Copies the statement into one shared text and returns it; empties the stored statement
    // when clear is not 0.
    const QString& GetSqlStatementForBrowsing(int clear);

    void SetTypeOfDatabase(int dbType) { m_dbType = dbType; }
    int GetTypeOfDatabase() const { return m_dbType; }
    void SetBrowserStart(int start) { m_browserStart = start; }
    // Taken back to its default 1.
    int GetBrowserStart();
    void SetMySqlMode(int mode) { m_mySqlMode = mode; }
    int GetMySqlMode() const { return m_mySqlMode; }
    void SetShortForContainer(const QString& title) { m_shortTitle = title; }
    QString& GetShortForContainer() { return m_shortTitle; }
    void SetOpenByErrorDoubleClick(int flag) { m_openByError = flag; }
    // Taken: returns the flag and sets it to 0.
    int GetOpenByErrorDoubleClick();

    void SetIntoBox(const QString& text) { m_intoBox = text; }
    // Taken: copies the text into one shared text, empties the stored one, returns the copy.
    const QString& GetOutBox();
    void SetSchemaIntoBox(const QString& schema) { m_schemaIntoBox = schema; }
    const QString& GetSchemaOutBox();

    // The debugger's open request: null texts leave their value; line and connection always set.
    void SetOpenNameForDebugger(AConnection* connection, const QString* owner, const QString* name,
                                const QString* kind, const QString* line, const QString* position,
                                int lineNumber);
    // Copies into the non-null texts; with clear not 0 empties the texts and the line. The
    // connection is returned and never cleared.
    AConnection* GetOpenNameForDebugger(QString* owner, QString* name, QString* kind, QString* line,
                                        QString* position, int* lineNumber, int clear);
    // The source of the unit the open request names, read on the connection's worker before its
    // editor opens, and the editor's title; the new document takes them, which empties them.
    void SetStoredUnitSource(const QString& text, const QString& title) {
        m_unitSource = text;
        m_unitTitle = title;
    }
    QString TakeStoredUnitSource(QString& title) {
        title = std::exchange(m_unitTitle, QString());
        return std::exchange(m_unitSource, QString());
    }

    void SetOracleStub(QObject* view, QObject* frame);
    QObject* GetOracleStub() const { return m_stubView; }
    QObject* GetOracleStubFrame() const { return m_stubFrame; }
    void SetTheGrid(void* grid) { m_grid.store(grid); }
    void* GetTheGrid() const { return m_grid.load(); }
    void SetWatchDog(int on) { m_watchDog = on; }
    int GetWatchDog() const { return m_watchDog; }
    void SetDebugMode(int mode) { m_debugMode.store(mode); }
    int GetDebugMode() const { return m_debugMode.load(); }
    void SetProfilerDebugError(int code) { m_debugError.store(code); }
    int GetProfilerDebugError() const { return m_debugError.load(); }

    void SetActiveForum(const QString& forum) { m_activeForum = forum; }
    const QString& GetActiveForum() const { return m_activeForum; }
    void SetThreadId(const QString& id) { m_threadId = id; }
    const QString& GetThreadId() const { return m_threadId; }
    void SetThreadTitle(const QString& title) { m_threadTitle = title; }
    const QString& GetThreadTitle() const { return m_threadTitle; }
    void SetThreadDatabase(const QString& database) { m_threadDatabase = database; }
    const QString& GetThreadDatabase() const { return m_threadDatabase; }
    void SetThreadConnection(AConnection* connection) { m_threadConnection = connection; }
    AConnection* GetThreadConnection() const { return m_threadConnection.get(); }

    // The forums of the forum window opened last, kept only while that window (or a window
    // opened from it) still holds them.
    void SetForumClasses(const std::shared_ptr<ForumSet>& forums) { m_forums = forums; }
    std::shared_ptr<ForumSet> GetForumClasses() const { return m_forums.lock(); }
    // Which forum of that set the handed-over thread belongs to.
    void SetThreadForum(int index) { m_threadForum = index; }
    int GetThreadForum() const { return m_threadForum; }

    SharedList<AViewContainer>& GetViewContainerList() { return m_viewContainers; }
    SharedList<AOracleBreakpoints>& GetOracleBreakpoints() { return m_breakpoints; }
    SharedList<AOracleWatchList>& GetOracleWatchList() { return m_watchList; }
    SharedList<CUIThreadOracleExecute>& GetExecuteThreadList() { return m_executeThreads; }

private:
    static std::atomic<HandOverState*>& application();

    ATreeElement* m_element = nullptr;
    int m_deleteFlag = 0;
    int m_modify = 0;
    int m_editType = 0;
    int m_bigMargin = 0;
    QString m_browseStatement;
    QString m_browseShared;
    int m_dbType = 0;
    int m_browserStart = 1;
    int m_mySqlMode = 0;
    QString m_shortTitle;
    int m_openByError = 1;
    QString m_intoBox;
    QString m_outBox;
    QString m_schemaIntoBox;
    QString m_schemaOutBox;
    ConnectionHandle m_debugConnection;
    QString m_debugTexts[5];
    QString m_unitSource;
    QString m_unitTitle;
    int m_debugLine = 0;
    QObject* m_stubView = nullptr;
    QObject* m_stubFrame = nullptr;
    std::atomic<void*> m_grid{nullptr};
    int m_watchDog = 0;
    std::atomic<int> m_debugMode{0};
    std::atomic<int> m_debugError{0};
    QString m_activeForum;
    QString m_threadId;
    QString m_threadTitle;
    QString m_threadDatabase;
    ConnectionHandle m_threadConnection;
    std::weak_ptr<ForumSet> m_forums;
    int m_threadForum = -1;
    SharedList<AViewContainer> m_viewContainers;
    SharedList<AOracleBreakpoints> m_breakpoints;
    SharedList<AOracleWatchList> m_watchList;
    SharedList<CUIThreadOracleExecute> m_executeThreads;
};
