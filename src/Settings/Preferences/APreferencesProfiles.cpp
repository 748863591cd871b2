// The connection profiles of the preference store: every system's operations are the same
// table-driven ones of ProfileStore, named per system for the login dialogs.
#include "Settings/Preferences/APreferences.h"
#include "Settings/Preferences/PreferenceTree.h"

// The store keeps no profile list of its own: reading, lookup and changes all go to the tree, so
// m_tree must be set before this and the calls below run.
void APreferences::ReadProfiles(ProfileKind kind) {
    m_tree->ReadProfiles(kind);
}

// Every profile field getter below ends here. The field is chosen by its name and the profile by
// its index, and the tree's answer is passed on unchanged, so a caller must be ready for null when
// the index is outside the list.
const QString* APreferences::ProfileField(ProfileKind kind, const char16_t* field, int index) const {
    return m_tree->ProfileField(kind, field, index);
}

// This is an index, not a count: with three profiles at 0, 1 and 2 the result is 2, so a loop over
// them must include it.
int APreferences::LastProfileIndex(ProfileKind kind) const {
    return m_tree->LastProfileIndex(kind);
}

// The values carry no field names, so their order alone tells them apart and must be the one the
// tree uses for that kind. The braced lists in the callers below live until this call returns,
// long enough for the pointer taken from them here.
void APreferences::SetNewConnection(ProfileKind kind, std::initializer_list<const QString*> values) {
    // The tree in memory changes first, and the whole file is written only when the tree answers
    // true, so a call it turns down does not touch the disk.
    if (m_tree->SetNewProfile(kind, PreferenceTree::Values(values.begin(), values.size())))
        PutPreferencesToDisk();
}

// Takes only the values that identify a profile, in the same relative order as the matching SetNew
// call passes them. For Oracle these are user and connect string out of user, password and connect
// string, so dropping a profile needs no password.
void APreferences::DropOldConnection(ProfileKind kind, std::initializer_list<const QString*> keyValues) {
    if (m_tree->DropOldProfile(kind, PreferenceTree::Values(keyValues.begin(), keyValues.size())))
        PutPreferencesToDisk();
}

// Both index routes meet here: the one by DB type code and the six named per system. A false
// answer from the tree skips the write.
void APreferences::DropProfileAt(ProfileKind kind, int index) {
    if (m_tree->DropProfileAt(kind, index))
        PutPreferencesToDisk();
}

// The code is translated through profileSystemForDbType instead of being cast to ProfileKind, and
// a null result changes and writes nothing. DropConnectionAt(4, 0) finds the InterBase entry and
// goes on as DropProfileAt with that kind and index 0.
void APreferences::DropConnectionAt(int dbType, int index) {
    if (const ProfileSystem* system = profileSystemForDbType(dbType))
        DropProfileAt(system->kind, index);
}

// The six readers differ only in the kind they pass. They belong after OpenPreference, which
// empties the lists they fill.
void APreferences::GetOraclePreferences() {
    ReadProfiles(ProfileKind::Oracle);
}
void APreferences::GetMySqlPreferences() {
    ReadProfiles(ProfileKind::MySql);
}
void APreferences::GetInterbasePreferences() {
    ReadProfiles(ProfileKind::Interbase);
}
void APreferences::GetVelocisPreferences() {
    ReadProfiles(ProfileKind::Velocis);
}
void APreferences::GetPostgreSQLPreferences() {
    ReadProfiles(ProfileKind::PostgreSQL);
}
void APreferences::GetMSSQLPreferences() {
    ReadProfiles(ProfileKind::MSSQL);
}

// One index addresses one profile across all getters of a system: GetOracleUser(1),
// GetOraclePassword(1) and GetOracleConnectString(1) together describe the second Oracle profile.
const QString* APreferences::GetOracleUser(int i) const {
    return ProfileField(ProfileKind::Oracle, u"User", i);
}
const QString* APreferences::GetOraclePassword(int i) const {
    return ProfileField(ProfileKind::Oracle, u"Password", i);
}
const QString* APreferences::GetOracleConnectString(int i) const {
    return ProfileField(ProfileKind::Oracle, u"ConnectString", i);
}
const QString* APreferences::GetMySqlHost(int i) const {
    return ProfileField(ProfileKind::MySql, u"Host", i);
}
const QString* APreferences::GetMySqlPort(int i) const {
    return ProfileField(ProfileKind::MySql, u"Port", i);
}
const QString* APreferences::GetMySqlUser(int i) const {
    return ProfileField(ProfileKind::MySql, u"User", i);
}
const QString* APreferences::GetMySqlPassword(int i) const {
    return ProfileField(ProfileKind::MySql, u"Password", i);
}
// MySQL profiles are asked for ConnectString here, whereas the InterBase and PostgreSQL getters
// ask for Database.
const QString* APreferences::GetMySqlConnectString(int i) const {
    return ProfileField(ProfileKind::MySql, u"ConnectString", i);
}
const QString* APreferences::GetInterbaseProtocol(int i) const {
    return ProfileField(ProfileKind::Interbase, u"Protocol", i);
}
const QString* APreferences::GetInterbaseServername(int i) const {
    return ProfileField(ProfileKind::Interbase, u"Servername", i);
}
const QString* APreferences::GetInterbaseRole(int i) const {
    return ProfileField(ProfileKind::Interbase, u"Role", i);
}
const QString* APreferences::GetInterbaseDatabase(int i) const {
    return ProfileField(ProfileKind::Interbase, u"Database", i);
}
const QString* APreferences::GetInterbaseUser(int i) const {
    return ProfileField(ProfileKind::Interbase, u"User", i);
}
const QString* APreferences::GetInterbasePassword(int i) const {
    return ProfileField(ProfileKind::Interbase, u"Password", i);
}
const QString* APreferences::GetVelocisUser(int i) const {
    return ProfileField(ProfileKind::Velocis, u"User", i);
}
const QString* APreferences::GetVelocisPassword(int i) const {
    return ProfileField(ProfileKind::Velocis, u"Password", i);
}
const QString* APreferences::GetVelocisServer(int i) const {
    return ProfileField(ProfileKind::Velocis, u"Server", i);
}
const QString* APreferences::GetPostgreSQLUser(int i) const {
    return ProfileField(ProfileKind::PostgreSQL, u"User", i);
}
const QString* APreferences::GetPostgreSQLPassword(int i) const {
    return ProfileField(ProfileKind::PostgreSQL, u"Password", i);
}
const QString* APreferences::GetPostgreSQLHost(int i) const {
    return ProfileField(ProfileKind::PostgreSQL, u"Host", i);
}
const QString* APreferences::GetPostgreSQLPort(int i) const {
    return ProfileField(ProfileKind::PostgreSQL, u"Port", i);
}
const QString* APreferences::GetPostgreSQLDatabase(int i) const {
    return ProfileField(ProfileKind::PostgreSQL, u"Database", i);
}
const QString* APreferences::GetMSSQLUser(int i) const {
    return ProfileField(ProfileKind::MSSQL, u"User", i);
}
const QString* APreferences::GetMSSQLPassword(int i) const {
    return ProfileField(ProfileKind::MSSQL, u"Password", i);
}
const QString* APreferences::GetMSSQLServer(int i) const {
    return ProfileField(ProfileKind::MSSQL, u"Server", i);
}
// The field name is spelled Authentification, unlike the parameter of SetNewMSSQLConnection.
// Respelling the literal here alone would ask the tree for a different field.
const QString* APreferences::GetMSSQLAuthentification(int i) const {
    return ProfileField(ProfileKind::MSSQL, u"Authentification", i);
}

int APreferences::GetLastOracleConnectionIndex() const {
    return LastProfileIndex(ProfileKind::Oracle);
}
int APreferences::GetLastMySqlConnectionIndex() const {
    return LastProfileIndex(ProfileKind::MySql);
}
int APreferences::GetLastInterbaseConnectionIndex() const {
    return LastProfileIndex(ProfileKind::Interbase);
}
int APreferences::GetLastVelocisConnectionIndex() const {
    return LastProfileIndex(ProfileKind::Velocis);
}
int APreferences::GetLastPostgreSQLConnectionIndex() const {
    return LastProfileIndex(ProfileKind::PostgreSQL);
}
int APreferences::GetLastMSSQLConnectionIndex() const {
    return LastProfileIndex(ProfileKind::MSSQL);
}

void APreferences::SetNewOracleConnection(const QString* user, const QString* password,
                                          const QString* connectString) {
    SetNewConnection(ProfileKind::Oracle, {user, password, connectString});
}
// Host and port come first here, while PostgreSQL starts with user and password. All parameters
// have the same type, so the compiler does not notice swapped arguments.
void APreferences::SetNewMySqlConnection(const QString* host, const QString* port, const QString* user,
                                         const QString* password, const QString* database) {
    SetNewConnection(ProfileKind::MySql, {host, port, user, password, database});
}
void APreferences::SetNewInterbaseConnection(const QString* protocol, const QString* serverName,
                                             const QString* role, const QString* database,
                                             const QString* user, const QString* password) {
    SetNewConnection(ProfileKind::Interbase, {protocol, serverName, role, database, user, password});
}
void APreferences::SetNewVelocisConnection(const QString* user, const QString* password,
                                           const QString* server) {
    SetNewConnection(ProfileKind::Velocis, {user, password, server});
}
void APreferences::SetNewPostgreSQLConnection(const QString* user, const QString* password,
                                              const QString* host, const QString* port,
                                              const QString* database) {
    SetNewConnection(ProfileKind::PostgreSQL, {user, password, host, port, database});
}
void APreferences::SetNewMSSQLConnection(const QString* user, const QString* password, const QString* server,
                                         const QString* authentication) {
    SetNewConnection(ProfileKind::MSSQL, {user, password, server, authentication});
}

void APreferences::DropOldOracleConnection(const QString* user, const QString* connectString) {
    DropOldConnection(ProfileKind::Oracle, {user, connectString});
}
// The port is not part of the key, so this call cannot tell apart two profiles that differ only in
// port or password. DropMySqlConnectionAt picks one of them by its index.
void APreferences::DropOldMySqlConnection(const QString* host, const QString* user, const QString* database) {
    DropOldConnection(ProfileKind::MySql, {host, user, database});
}
// Protocol and role are left out of the key, as the port is for PostgreSQL and the authentication
// for SQL Server.
void APreferences::DropOldInterbaseConnection(const QString* serverName, const QString* database,
                                              const QString* user) {
    DropOldConnection(ProfileKind::Interbase, {serverName, database, user});
}
void APreferences::DropOldVelocisConnection(const QString* user, const QString* server) {
    DropOldConnection(ProfileKind::Velocis, {user, server});
}
void APreferences::DropOldPostgreSQLConnection(const QString* user, const QString* host,
                                               const QString* database) {
    DropOldConnection(ProfileKind::PostgreSQL, {user, host, database});
}
void APreferences::DropOldMSSQLConnection(const QString* user, const QString* server) {
    DropOldConnection(ProfileKind::MSSQL, {user, server});
}

// These take the same index as the getters and need no DB type code, since the kind is fixed by
// the method.
void APreferences::DropOracleConnectionAt(int index) {
    DropProfileAt(ProfileKind::Oracle, index);
}
void APreferences::DropMySqlConnectionAt(int index) {
    DropProfileAt(ProfileKind::MySql, index);
}
void APreferences::DropInterbaseConnectionAt(int index) {
    DropProfileAt(ProfileKind::Interbase, index);
}
void APreferences::DropVelocisConnectionAt(int index) {
    DropProfileAt(ProfileKind::Velocis, index);
}
void APreferences::DropPostgreSQLConnectionAt(int index) {
    DropProfileAt(ProfileKind::PostgreSQL, index);
}
void APreferences::DropMSSQLConnectionAt(int index) {
    DropProfileAt(ProfileKind::MSSQL, index);
}
