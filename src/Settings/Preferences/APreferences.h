#pragma once

#include "Settings/APrefDialog.h"

#include <QDateTime>
#include <QString>

#include <functional>

// The one preference store: the parsed preference file ("preference.xml" in the data folder),
// the 64 options and the saved connection profiles of the six database systems.
//
// NOTE for the implementer: this header fixes the public interface that the rest of the program
// uses; private members, helper classes and source files are free.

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
    // Initialises the XML library, opens and parses the file, registers with the application
    // context (AppContext::SetPreferences) when parsed.
    APreferences();
    ~APreferences();
    APreferences(const APreferences&) = delete;
    APreferences& operator=(const APreferences&) = delete;

    bool OpenPreference();
    void ClosePreference();
    void ReloadPreferences();
    void ActivatePreferences();
    void SavePreference();
    void PutPreferencesToDisk();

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
};
