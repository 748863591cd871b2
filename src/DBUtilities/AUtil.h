#pragma once

#include <QString>
#include <QStringList>

class AConnection;
class ATreeElement;
class QObject;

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

    // The tables and aliases of the statement's first FROM list, appended to both lists
    // (AUtilText.cpp); false, with the lists unchanged, when it names none.
    bool ExtractTablesFromSQL(QStringList& tables, QStringList& aliases, const QString& statement) const;

    // System checks (AUtilSystem.cpp).
    WinOsType GetOsType() const;
    // The free percentage of a resource kind (0 system, 1 GDI, 2 user) as decimal text,
    // "Unavailable" or "Error".
    QString GetFreeSystemResources(unsigned short kind) const;
    // 1 when another window may open, 0 when free resources are below the minimum; a measure
    // that cannot be read passes.
    int CheckMemory(int minimumPercent) const;

    // Window services (korvane_gui).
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
