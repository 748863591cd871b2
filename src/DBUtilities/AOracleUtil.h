#pragma once

#include "Profiler/AOracleBreakpoints.h"
#include "Profiler/AOracleWatchList.h"
#include "Thread/UIThreadOracleExecute.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class AConnection;
class AOracleConnection;
class AOracleDebuggerDebug;
class OutputWindow;
class QObject;

// The schema list of an Oracle login: every user that owns at least one object the session sees,
// and PUBLIC, in name order; and the number of those names. Neither takes a value.
namespace OracleSchemaStatements {
inline constexpr char List[] =
    "SELECT username FROM (    SELECT DISTINCT u.username as username    FROM   sys.all_users u    WHERE "
    "EXISTS    (    SELECT 1 FROM sys.all_objects o WHERE o.owner = u.username AND rownum < 2    ) UNION    "
    "SELECT 'PUBLIC' as username FROM DUAL ) ORDER BY username";
inline constexpr char Count[] = "SELECT COUNT(DISTINCT username) FROM (    SELECT DISTINCT u.username as "
                                "username    FROM   sys.all_users "
                                "u    WHERE EXISTS    (    SELECT 1 FROM sys.all_objects o WHERE o.owner = "
                                "u.username AND rownum < 2    ) "
                                "UNION    SELECT 'PUBLIC' as username FROM DUAL )";
} // namespace OracleSchemaStatements

// The program's Oracle helper, created on the stack where it is needed. Its statements are those
// of OracleStatements; they run on the caller's thread on the given connection, or for the
// object commands on the connection's worker (ServerPart). Reports go to the output window given
// (none: nothing is reported). A DDL whose names Oracle cannot take is not sent: the
// output window says "%s is not a valid Oracle name." with the name.
class AOracleUtil {
public:
    // Tells a node whether its object is valid (1) or not (0), for its picture.
    using ValidSetter = std::function<void(int valid)>;

    // 1 when the server's debugging package passes its self-check on the connection, else 0
    // (also when the block could not run, which its error box says).
    int CheckDebugPackage(AConnection* connection) const;

    // An object command in two steps: the server part sends its statements on the connection's
    // worker and touches no window; the report it answers says the outcome in the output window
    // (none: nothing is said) and tells the node, on the user-interface thread after it.
    using Report = std::function<void()>;
    using ServerPart = std::function<Report(AConnection* connection)>;

    // Compiles the stored unit of that element type (OracleStatements::Compile: 118 procedure,
    // 105 function, 114 package, 115 package body, 132 type, 166 type body, 130 trigger, 135
    // view), with DEBUG in the debugger mode. The start line is said at once; the report gives
    // the server's error, or the unit's compile errors (CompileErrorOutput), or the success line,
    // and tells the node its state unless the statement failed or was not sent. A kind that does
    // not compile gives no server part.
    ServerPart Compile(int elementType, ValidSetter node, const QString& owner, const QString& name,
                       OutputWindow* output) const;
    // The same with the debugger mode given: read on the window's thread when the compile was
    // asked for, so a worker never reads the main frame's state.
    ServerPart Compile(int elementType, ValidSetter node, const QString& owner, const QString& name,
                       OutputWindow* output, bool debuggerMode) const;
    // The compile errors of the unit of that element type in the output window, through the
    // program's lister (CompileErrorOutput). 1 when it has none.
    int ShowCompileErrors(AConnection* connection, const QString& owner, const QString& name,
                          int elementType) const;

    // ALTER TRIGGER ... ENABLE or DISABLE; on success the report says so and the node learns the
    // trigger's state and validity.
    ServerPart EnableDisableTrigger(std::function<void(bool enabled)> enabledNode, ValidSetter node,
                                    const QString& owner, const QString& name, bool enable,
                                    OutputWindow* output) const;
    // Marks the column unused in the table; done learns whether it was.
    ServerPart MarkColumnUnused(const QString& owner, const QString& table, const QString& column,
                                OutputWindow* output, std::function<void(bool marked)> done) const;
    // Drops the table's unused columns; done learns whether they were.
    ServerPart DropUnusedColumns(const QString& owner, const QString& table, OutputWindow* output,
                                 std::function<void(bool dropped)> done) const;
    // Runs a DDL the caller built; the server's error as the output line. Not sent, with the
    // refused name's line, when the builder gave none (refusedName). done learns whether it ran.
    ServerPart RunDdl(const std::optional<QString>& statement, const QString& refusedName,
                      OutputWindow* output, std::function<void(bool ran)> done) const;

    // The kind of an object; selector "1" names a package's or type's specification, "2" its
    // body, anything else keeps the catalog's kind. Empty when the object is not found or the
    // read failed, with the server's text in error when given. It shows no box, so that it can
    // run on the connection's worker.
    QString GetObjectType(AConnection* connection, const QString& owner, const QString& name,
                          const QString& selector, QString* error = nullptr) const;
    // The object id, of that type when one is given; empty when not found or on failure.
    QString GetObjectId(AConnection* connection, const QString& owner, const QString& name,
                        const QString& type) const;
    // 1 when the object is VALID.
    int GetObjectStatus(AConnection* connection, const QString& owner, const QString& name,
                        const QString& type) const;

    // The source of a stored unit of that kind ("PROCEDURE", "FUNCTION", "PACKAGE", "PACKAGE
    // BODY", "TYPE", "TYPE BODY", "TRIGGER") for the editor, its lines in order, each ended by
    // the generated-text line break; the first line names the unit with its owner. Empty on
    // failure, with the server's text in error when given.
    QString LoadOracleStoredUnit(AConnection* connection, const QString& kind, const QString& owner,
                                 const QString& name, QString* error = nullptr) const;
    // The number of source lines of the unit of that kind; 0 on failure.
    int GetOracleStoredUnitCount(const QString& kind, AConnection* connection, const QString& owner,
                                 const QString& name) const;
    // The source of the unit the selector names and its window title, read on the calling thread
    // (the connection's worker): it shows no box. Not loaded when the kind could not be read
    // (error holds the server's text), the kind has no source, or the source read failed.
    struct StoredUnitRead {
        bool loaded = false;
        QString text;
        QString title;
        QString error;
    };
    StoredUnitRead ReadStoredUnit(AConnection* connection, const QString& owner, const QString& name,
                                  const QString& selector) const;
    // On the window's thread, for a read that loaded nothing: the server's text in the Oracle
    // error box, and "Can not load object %s.%s." in a box where the kind has no source.
    static void ShowStoredUnitFailure(const StoredUnitRead& read, const QString& owner, const QString& name);

    // The tablespaces the user sees (all for exactly SYS or SYSTEM), in name order. The one list
    // is emptied at each call; empty on failure.
    const QStringList& GetTablespace(AConnection* connection, const QString& user) const;
    // Appends the names and values of the instance parameters of the category (0 basic, 1
    // instance-specific, 2 complex, 3 derived), in name order. 0 when they could not be read,
    // with the server's text in error when given.
    int GetDynamicParameter(AConnection* connection, int category, QStringList& names, QStringList& values,
                            QString* error = nullptr) const;
    // 1 when the session may read the SGA statistics (the statement describes); else 0, with the
    // server's reason in `reason` when one is given.
    static int CheckSgaStatAccess(AConnection* connection, QString* reason = nullptr);
    // The image of an object of that type (exactly as the catalog writes it); 44 for another.
    static int CalculateIcon(const QString& objectType);

    // The debugger's lists: the application's breakpoint and watch records, newest first at
    // position 0. A record leaves its list when it is deleted. Selecting copies the record's
    // fields under the list's lock, since the debugger worker writes and reads them too.
    static int AddBreakpoint(QObject* view, const QString& schema, const QString& object,
                             const QString& nameSpace, const QString& line, const QString& breakpoint,
                             int type, int status);
    // 1 when the record of exactly that unit line (the namespace compared too) was deleted.
    static int DeleteBreakpoint(const QString& schema, const QString& object, const QString& nameSpace,
                                const QString& line);
    static int DeleteBreakpoint(int position);
    static void DeleteAllBreakpoints();
    // The server's number of the breakpoint on that line of that unit (its namespace compared,
    // so a body's breakpoint is not its specification's); -1 while not yet sent, 0 without one.
    static int GetInternalBreakpoint(const QString& schema, const QString& object, const QString& nameSpace,
                                     int line);
    static std::optional<AOracleBreakpoints::Fields> SelectBreakpoint(int position);
    static int DeleteWatchList(const QString& schema, const QString& object, const QString& nameSpace,
                               const QString& variable);
    static int DeleteWatchList(int position);
    static void DeleteAllWatchList();
    static std::optional<AOracleWatchList::Fields> SelectWatchList(int position);
    // Puts the record in the list at the position in place of the one there, which is neither
    // deleted nor unlinked from anything else; past the end nothing changes.
    static void SetAtWatchList(int position, AOracleWatchList* record);

    // The debugger namespace of a unit of that element type into text: "1" for 105, 114, 118,
    // 132, "2" for the bodies 115 and 166, "3" for a trigger 130; 1 then. Any other kind
    // returns 0 and leaves the text.
    static int CalculateNamespace(int elementType, QString& text);
    // Compiles a saved unit again with debug information when the debugger mode was on as the
    // save started, so the debugger can step it; the output as Compile gives it. Element type 0
    // (no node) or the mode off compile nothing. Always 1.
    int PrepareDebugInformation(AConnection* connection, int elementType, const QString& owner,
                                const QString& name, bool debuggerMode, const ValidSetter& node,
                                OutputWindow* output) const;
    // During a debug run (with the editor, korvane_gui): brings the editor of the unit the
    // program went into forward, or opens the unit read-only by its kind, shows the line there
    // and makes that editor the run's code view; the editor shown before is released. Empty
    // owner and name are the call block: the call stub's editor. The unit's kind is read on the
    // connection's worker first and the editor shown once it has answered, unless the context
    // (the editor that asked) has gone by then; a failed read shows the server's text. 0 when
    // nothing could be shown or asked for.
    int OpenStoredUnitTemplateDuringDebug(AConnection* connection, const QString& owner, const QString& name,
                                          const QString& nameSpace, const QString& line, int show,
                                          QObject* context) const;
    // The running debug run's session (Editor/AOracleUtilDebugSession.cpp, with the editor and
    // the grid it reaches). 1 when the running debugger steps on by itself.
    static int CheckAutoskip();
    // Ends the running debugger's automatic stepping and frees its call stub's editor.
    static void SetAutoskipOff();
    // Runs fn with the running debug run's worker (a request, a signal); false without one.
    static bool WithRunningWorker(const std::function<void(AOracleDebuggerDebug&)>& fn);
    // Lets every editor the debugger locked (refusals 355 and 356) close again.
    static void UnlockDocuments();
    // The text the watch window and the value tip show for a value the debugging package
    // refused, by the package's own code (1 to 4, 18, 19, 32, 40); "<Variable not found>" for
    // any other.
    static QString GetVariableErrorText(int code);

    // The tree node of a saved unit's list as the compile thread needs it, and the debugger mode,
    // read on the user-interface thread before the thread starts; type 0 is no node.
    struct UnitListNode {
        int type = 0;
        QString owner;
        QString name;
        bool debuggerMode = false;
    };
    // Saving stored code. Starts the compile thread, which makes the statement and runs it on a
    // session of its own with the connection's login, and puts it at the head of the application's
    // execute-thread list; its end handler is called on that thread when the run is done. Null when no thread
    // could be started.
    CUIThreadOracleExecute* ExecuteThreadStatement(AOracleConnection* connection,
                                                   CUIThreadOracleExecute::StatementMaker makeStatement,
                                                   UnitListNode node, QObject* view,
                                                   CUIThreadOracleExecute::EndHandler onEnd) const;
    // Deletes the compile threads of the list whose run has ended and whose end its starter has
    // handled; a thread still returning stays for a later call. 1 when the list still holds threads.
    static int RemoveFinishedExecuteThreads();
    // The schema list and count statements (OracleSchemaStatements), for the tree and the forms.
    static QString GetSQLSchema() { return QString::fromLatin1(OracleSchemaStatements::List); }
    static QString GetSQLCountSchema() { return QString::fromLatin1(OracleSchemaStatements::Count); }
};
