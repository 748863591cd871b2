#pragma once

#include "Settings/APrefDialog.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class PreferenceTree;
enum class ProfileKind : int;

// The one preference store: the parsed preference file ("preference.xml" in the data folder),
// the 64 options and the saved connection profiles of the six database systems.
//
// The file is only ever written as a whole: when the options are saved and each time a profile is
// added or removed; never at destruction.

// The file system's status of a file as the store last saw it.
struct AFileStatus {
    QDateTime created;
    QDateTime modified;
    QDateTime accessed;
    qint64 size = 0;
    int attributes = 0;
    QString fullPath; // empty when the file could not be read
};

class APreferences {
public:
    // Takes the tree of the XML module (PreferenceTreeLoader), opens and parses the file,
    // registers with the application context (AppContext::SetPreferences) when parsed.
    APreferences();
    ~APreferences();
    APreferences(const APreferences&) = delete;
    APreferences& operator=(const APreferences&) = delete;

    // Builds the path, empties the profile lists, reads the file's status and parses the file.
    // A parse that fails keeps the tree the store had.
    bool OpenPreference();
    void ClosePreference();
    void ReloadPreferences();
    void ActivatePreferences();
    void SavePreference();
    // Writes the tree to the file through a temporary file renamed over the old one, so a
    // failed write leaves the old file whole.
    void PutPreferencesToDisk();
    // After the file was opened: the six profile readers (Oracle, MySQL, InterBase, Velocis,
    // PostgreSQL, MS SQL Server), then the options.
    void ReadProfilesAndOptions();
    // At the application start: while FirstTime is "1" it becomes "0" and the preferences are
    // saved, so the file is written at the first start only.
    void CompleteFirstStart();

    // True when construction opened and parsed the file.
    bool IsLoaded() const;
    bool IsFileFound() const;
    bool IsPreferenceFileFound() const { return IsFileFound(); }
    const QString& GetPath() const;

    AFileStatus GetPreferenceFileStatus();
    AFileStatus GetFileStatus(const QString& path);
    AFileStatus GetSavedFileStatus() const;
    void SetSavedFileStatus(const AFileStatus& status);
    // The main window's focus check: asks whether to reload when another program changed the file.
    void CheckForChange();

    // Run by ActivatePreferences after a reload and by the options dialog's OK: the GUI installs
    // what applies the fonts to its docking windows.
    void SetActivateHandler(std::function<void()> handler);

    // Options: option i is the i-th string.
    QString* GetDialogOptions();
    APrefDialog& GetOptionBuffer();
    void GetDialogPreferences();
    void PutDialogPreferences();

    // Profile readers.
    void GetOraclePreferences();
    void GetMySqlPreferences();
    void GetInterbasePreferences();
    void GetVelocisPreferences();
    void GetPostgreSQLPreferences();
    void GetMSSQLPreferences();

    // Profile getters: null outside 0 to the last index.
    const QString* GetOracleUser(int index) const;
    const QString* GetOraclePassword(int index) const;
    const QString* GetOracleConnectString(int index) const;
    const QString* GetMySqlHost(int index) const;
    const QString* GetMySqlPort(int index) const;
    const QString* GetMySqlUser(int index) const;
    const QString* GetMySqlPassword(int index) const;
    const QString* GetMySqlConnectString(int index) const;
    const QString* GetInterbaseProtocol(int index) const;
    const QString* GetInterbaseServername(int index) const;
    const QString* GetInterbaseRole(int index) const;
    const QString* GetInterbaseDatabase(int index) const;
    const QString* GetInterbaseUser(int index) const;
    const QString* GetInterbasePassword(int index) const;
    const QString* GetVelocisUser(int index) const;
    const QString* GetVelocisPassword(int index) const;
    const QString* GetVelocisServer(int index) const;
    const QString* GetPostgreSQLUser(int index) const;
    const QString* GetPostgreSQLPassword(int index) const;
    const QString* GetPostgreSQLHost(int index) const;
    const QString* GetPostgreSQLPort(int index) const;
    const QString* GetPostgreSQLDatabase(int index) const;
    const QString* GetMSSQLUser(int index) const;
    const QString* GetMSSQLPassword(int index) const;
    const QString* GetMSSQLServer(int index) const;
    const QString* GetMSSQLAuthentification(int index) const;

    int GetLastOracleConnectionIndex() const;
    int GetLastMySqlConnectionIndex() const;
    int GetLastInterbaseConnectionIndex() const;
    int GetLastVelocisConnectionIndex() const;
    int GetLastPostgreSQLConnectionIndex() const;
    int GetLastMSSQLConnectionIndex() const;

    void SetNewOracleConnection(const QString* user, const QString* password, const QString* connectString);
    void SetNewMySqlConnection(const QString* host, const QString* port, const QString* user,
                               const QString* password, const QString* database);
    void SetNewInterbaseConnection(const QString* protocol, const QString* serverName, const QString* role,
                                   const QString* database, const QString* user, const QString* password);
    void SetNewVelocisConnection(const QString* user, const QString* password, const QString* server);
    void SetNewPostgreSQLConnection(const QString* user, const QString* password, const QString* host,
                                    const QString* port, const QString* database);
    void SetNewMSSQLConnection(const QString* user, const QString* password, const QString* server,
                               const QString* authentication);

    void DropOldOracleConnection(const QString* user, const QString* connectString);
    void DropOldMySqlConnection(const QString* host, const QString* user, const QString* database);
    void DropOldInterbaseConnection(const QString* serverName, const QString* database, const QString* user);
    void DropOldVelocisConnection(const QString* user, const QString* server);
    void DropOldPostgreSQLConnection(const QString* user, const QString* host, const QString* database);
    void DropOldMSSQLConnection(const QString* user, const QString* server);

    // Removes exactly the profile at that index of the system's list (DB type code: 1 Oracle,
    // 2 MySQL, 3 Velocis, 4 InterBase, 5 PostgreSQL, 6 MS SQL Server) and writes the file. An
    // index outside the list changes nothing.
    void DropConnectionAt(int dbType, int index);
    void DropOracleConnectionAt(int index);
    void DropMySqlConnectionAt(int index);
    void DropInterbaseConnectionAt(int index);
    void DropVelocisConnectionAt(int index);
    void DropPostgreSQLConnectionAt(int index);
    void DropMSSQLConnectionAt(int index);

private:
    // The directions of the option walk.
    enum { Put = 0, Get = 1 };

    void ReadProfiles(ProfileKind kind);
    const QString* ProfileField(ProfileKind kind, const char16_t* field, int index) const;
    int LastProfileIndex(ProfileKind kind) const;
    void SetNewConnection(ProfileKind kind, std::initializer_list<const QString*> values);
    void DropOldConnection(ProfileKind kind, std::initializer_list<const QString*> keyValues);
    void DropProfileAt(ProfileKind kind, int index);
    bool IsWritable() const;

    // The parsed file and the profiles read from it.
    std::unique_ptr<PreferenceTree> m_tree;
    bool m_loaded = false;
    bool m_fileFound = false;
    // The missing file has been reported since it was last found.
    bool m_missingReported = false;
    AFileStatus m_status;      // the file's status as last read
    AFileStatus m_savedStatus; // what the change check compares against
    QString m_path;
    APrefDialog m_options;
    std::function<void()> m_activateHandler;
};
