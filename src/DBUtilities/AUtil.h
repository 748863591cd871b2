#pragma once

#include "DBUtilities/AUtilMessages.h"
#include "DBUtilities/AUtilRecentFiles.h"
#include "DBUtilities/AUtilSystem.h"
#include "DBUtilities/AUtilText.h"
#include "Settings/AUtilPasswords.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class AConnection;
namespace BrowseStatement {
struct Result;
}
class AConnectionSwitcher;
class AViewContainer;
class ATreeElement;
class QIcon;
class QMdiSubWindow;
class QMenu;
class QObject;
class QWidget;

// The program's stateless helper, created on the stack wherever it is needed. Its parts of one
// concern each are headers of their own, so the headless core includes only what it uses
// (AUtilPasswords, AUtilText, ...); what is declared here works with windows and lives in the
// GUI library.
class AUtil : public AUtilPasswords,
              public AUtilMessages,
              public AUtilText,
              public AUtilSystem,
              public AUtilRecentFiles {
public:
    // Balloon hints (AUtilHints.cpp): a balloon 150 pixels wide and 50 high, or 100 high when
    // tall is non-zero, that shows the text for 4 seconds and deletes itself.
    void ShowHint(const QString* text, int tall) const;
    void ShowHint(int stringId, int tall) const;

    // The browse statement of a table (BrowseStatement::Generate, with the columns listed when
    // BrowseListsColumns, from a describe on the connection's worker then), taken on the
    // window's thread: the next browse window's system and colouring are set and the result's
    // line or error shown (AUtilBrowse.cpp, korvane_gui).
    static bool BrowseListsColumns();
    QString TakeBrowseStatement(const BrowseStatement::Result& result) const;

    // Window services (korvane_gui; the dispatcher, the exit check, the preferred login and the
    // cursor in Shell/AUtilWindows.cpp, above the frames they reach).
    // Replaces the submenu's items by one per recent file, entry n running command 8705 + n.
    void FillRecentFilesMenu(QMenu* submenu) const;
    // Pictures in the image viewer, every other file in an SQL editor.
    void OpenRecentFile(const QString* path) const;
    // Opens the stored unit an output line names, or activates its open editor; 0 when the type
    // is not a stored-unit kind.
    int OpenEditorDispatcher(const QString* owner, const QString* name, const QString* line,
                             const QString* position, const QString* typeText, AConnection* connection,
                             QObject* payload) const;
    // 1 when the program may close; 0 after telling why a window refuses.
    int CanExitKorvaneSQL() const;
    // At start-up (1) only when "ConnectAtStartup" is "1": the login of the preferred system.
    void OpenPreferredConnectionDialog(int atStartup) const;
    // The wait cursor (true) or the arrow (false); while a macro records, the recorder's cursor.
    void SetStandardCursor(bool wait) const;

    // The tutorial server (AUtilInternet.cpp, korvane_gui). Both downloads answer 1 on success
    // and 0 when no server is set, the transfer failed or stalled, or the user stopped it.
    // Appends the lines of the server's tutorial index.
    int GetKorvaneServerViewletFile(QStringList* lines) const;
    // Downloads a tutorial file into "<folder>/<file>BAK"; a name that is not a plain file name
    // is refused before anything is asked of the server. A failed download leaves what arrived.
    int CopyTutorialsFromServer(const QString* folder, const QString* file) const;
    // 1 without looking unless the option "CheckInternet" is "1"; then whether this machine has
    // a public address.
    int IsInternet() const;

    // The knowledge base's forum accounts (AUtilForum.cpp, korvane_gui).
    // The user name stored for the forum of that alias; empty without one.
    QString GetForumUser(const QString& alias) const;

    // Views and windows (Shell/AUtilViews.cpp, korvane_gui, above the frames and tabs they reach).
    // The view of the first container showing the owner's object; a package or type has the kind
    // "1" for its specification and "2" for its body. Null when none.
    QWidget* ScanForOpenView(const QString* owner, const QString* name, const QString* kind) const;
    // The view of the main window's active document window, or null.
    QWidget* GetTheActiveView() const;
    // The source editor of the window a stored unit's node has just opened names that unit as the
    // one it edits: its window is found by it, and its breakpoints, watches and value tips belong
    // to that unit.
    void IdentifyActiveSourceCode(const QString& schema, const QString& object) const;
    // 1 with the schema and object of the view's container; 0 when the view has none.
    int GetTheSchemaObject(const QWidget* view, QString* schema, QString* object) const;
    // The container whose view or window is the given window, or null.
    AViewContainer* GetViewContainer(const QWidget* window) const;
    // The short title of the first container whose view sits in the document window, for the
    // window's tab; null when none.
    const QString* GetContainerTitleOfWindow(const QMdiSubWindow* window) const;
    // The picture of the document window's tab: the window's icon, or what its title bar shows
    // without one; a browse window shows its system's picture while connections of more than one
    // system are open.
    QIcon GetTabIconOfWindow(QMdiSubWindow* window) const;
    // The title of the window of that container, for the window tab's tool tip; empty for none.
    QString GetToolTipForActiveView(const QWidget* window) const;
    // Names a browse window (an SQL editor above a result grid) after its statement.
    void SetBrowseTitle(QWidget* view, AConnection* connection, const QString* statement) const;
    // Gives both views of a browse window the picture of the connection's system.
    void SetNewBrowserIcon(AConnection* connection, QWidget* firstView, QWidget* secondView) const;
    // 1 after switching the window tabs off, when they were on and no window is open; else 0.
    int HideEmptyWindowTabs() const;
    // With a non-zero flag the window tabs are switched on again and shown.
    void RestoreWindowTabs(int flag) const;
    // 1 after letting the window-tab bar show, when it waited for the first window and none is
    // open; else 0.
    int SuspendWindowTabs() const;
    // Given 1, the bar waits again and is shown.
    void ResumeWindowTabs(int flag) const;

    // Work bar services (AUtilWorkBar.cpp, korvane_gui).
    // Rewrites the bracketed project part of the main window title: "[name *]" while unsaved.
    void UpdateProjectTitle() const;
    // Deletes the folder with its subtree from the work bar; the project becomes unsaved.
    void RemoveFolderFromProject(ATreeElement* folder) const;
    // 1 when the work bar's current node exists and has a connection, else 0.
    int IsElementConnected() const;
    // 1 for the element type code of a connection node, else 0.
    int CheckRootElement(int elementType) const;
    // Fills the switcher with the work bar's connection nodes, each by its item text after the
    // colon, and selects the entry of the title, or with none that of the selected node's
    // connection. Without a connection node the switcher stays as it is.
    void FillConnectionSwitcher(AConnectionSwitcher* switcher, const QString* title) const;
    // The DB type to work with for a node of the element type: its own when it belongs to the
    // wanted system (-1: any); else the first connection node of that system becomes the work
    // bar's selected and current node and its type is returned. -1 when there is none.
    int SelectConnectionOfType(int elementType, int wantedDbType) const;
    // True while a connection node of the work bar holds the connection.
    bool HoldsConnection(const AConnection* connection) const;
    // The work bar's connection nodes, in the order they were registered.
    std::vector<ATreeElement*> ConnectionNodes() const;
    // How many database systems (0 to 6) the work bar's connection nodes belong to.
    int CountDistinctConnectionTypes() const;
    // A new node of the class registered under the name, or null.
    ATreeElement* CreateObjectDynamic(const QString& className) const;
    ATreeElement* CreateObjectDynamic(const char* className) const;
};
