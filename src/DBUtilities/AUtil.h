#pragma once

#include <QString>
#include <QStringList>

class AConnection;
class AViewContainer;
class ATreeElement;
class QMenu;
class QObject;
class QWidget;

// The platform kind of the old system checks.
enum class WinOsType : int { OldLine = 0, OldLineFourOrLater = 1, NtBeforeFour = 2, NtFourOrLater = 3 };

// The program's stateless helper, created on the stack wherever it is needed.
class AUtil {
public:
    // The stored form of a password: protected with the user's key (PasswordProtection).
    QString EncryptPassword(const QString* password) const;
    // The password behind a stored form: a protected form, or the scrambled form of older files.
    // Empty when the text is neither.
    QString DecryptPassword(const QString* stored) const;
    // True when a stored password is still in the old scrambled form and should be written back
    // protected.
    bool IsLegacyPassword(const QString& stored) const;

    // Message boxes over the main window.
    void PrintErrorMessageById(int stringId) const;
    void PrintErrorMessage(const QString& text) const;
    void PrintInformationMessage(const QString& text) const;
    // Yes and No, or Yes, No and Cancel; returns the button (6 Yes, 7 No, 2 Cancel).
    int PrintQuestionMessage(const QString& text, int withCancel) const;

    // Balloon hints (AUtilHints.cpp, korvane_gui): a balloon 150 pixels wide and 50 high, or 100
    // high when tall is non-zero, that shows the text for 4 seconds and deletes itself.
    void ShowHint(const QString* text, int tall) const;
    void ShowHint(int stringId, int tall) const;

    // Text services (AUtilText.cpp).
    // Every line feed becomes the generated-text line break (a line feed and the byte 0x0E).
    void PrepareStringForEditor(QString* text) const;
    // The text with the byte 0x0E after every line feed that lacks it.
    QString FilterStringBack(const QString* text) const;
    // 1 for no text, an empty one, or one of letters A-Z and a-z, digits, "#" and "." only.
    int IsStringValidVariablename(const QString* text) const;
    // Undoes the forum's entity escapes, the ampersand first.
    void ChangeForumStringForDisplay(QString* text) const;
    // The file's non-empty lines joined without separator; empty when it cannot be opened.
    QString ReadTextFile(const QString& path) const;
    // The tables and aliases of the statement's first FROM list, appended to both lists; false,
    // with the lists unchanged, when it names none.
    bool ExtractTablesFromSQL(QStringList& tables, QStringList& aliases, const QString& statement) const;
    // The statement cleaned for a window title: control characters and bytes from 0x80 up become
    // blanks, blanks are single, the ends trimmed, upper case.
    QString FilterStringForBrowseTitle(const QString* statement) const;
    // The short table text of a statement: what follows FROM, at most 20 characters and " ...".
    QString GetAssociatedTables(const QString* statement) const;

    // The browse statement of a table, with the next browse window's system and colouring
    // (AUtilBrowse.cpp, korvane_gui). For MS SQL Server the owner is the database.
    QString GenerateSQLStatement(AConnection* connection, const QString* owner, const QString* table) const;

    // System checks (AUtilSystem.cpp).
    WinOsType GetOsType() const;
    // The free percentage of a resource kind (0 system, 1 GDI, 2 user) as decimal text,
    // "Unavailable" or "Error".
    QString GetFreeSystemResources(unsigned short kind) const;
    // 1 when another window may open, 0 when free resources are below the minimum; a measure
    // that cannot be read passes.
    int CheckMemory(int minimumPercent) const;

    // The program's own list of recent files, newest first, ten at most (AUtilRecentFiles.cpp).
    // Puts the path at the front; a path already listed keeps its place.
    void SaveRecentFileInformation(const QString* path) const;
    void SaveRecentFileInformation(const char* path) const;
    // Entry n (1 to 10); empty when it is missing.
    QString GetRecentFile(int n) const;

    // Window services (korvane_gui).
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

    // Views and windows (AUtilViews.cpp, korvane_gui).
    // The view of the first container showing the owner's object; a package or type has the kind
    // "1" for its specification and "2" for its body. Null when none.
    QWidget* ScanForOpenView(const QString* owner, const QString* name, const QString* kind) const;
    // The view of the main window's active document window, or null.
    QWidget* GetTheActiveView() const;
    // 1 with the schema and object of the view's container; 0 when the view has none.
    int GetTheSchemaObject(const QWidget* view, QString* schema, QString* object) const;
    // The container whose view or window is the given window, or null.
    AViewContainer* GetViewContainer(const QWidget* window) const;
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

    // Work bar services (AUtilWorkBar.cpp, korvane_gui).
    // Rewrites the bracketed project part of the main window title: "[name *]" while unsaved.
    void UpdateProjectTitle() const;
    // Deletes the folder with its subtree from the work bar; the project becomes unsaved.
    void RemoveFolderFromProject(ATreeElement* folder) const;
    // 1 for the element type code of a connection node, else 0.
    int CheckRootElement(int elementType) const;
    // A new node of the class registered under the name, or null.
    ATreeElement* CreateObjectDynamic(const QString& className) const;
    ATreeElement* CreateObjectDynamic(const char* className) const;
};
