#pragma once

#include "platform/CommandIds.h"
#include "platform/ToolFlags.h"

#include <QString>
#include <array>
#include <span>

// The fixed values that tell the database systems apart: the DB type code every caller switches
// on, and one descriptor row per system that the connection classes, the tree, the menus, the
// start-up and the SQL builders read instead of keeping tables of their own.
namespace DbType {
inline constexpr int Oracle = 1;
inline constexpr int MySql = 2;
inline constexpr int Velocis = 3;
inline constexpr int Interbase = 4;
inline constexpr int PostgreSQL = 5;
inline constexpr int MSSQL = 6;
} // namespace DbType

// How the system quotes an identifier (SqlIdentifier).
enum class IdentifierQuote { DoubleQuote, Backtick, Bracket };

// Where the login texts of a new connection node go among its stored parameters: the texts come
// in the order of the work bar's insertion for the system, and are stored only when the first
// `required` of them are given. The password's stored parameter is written to project files in
// protected form only.
struct LoginLayout {
    std::array<int, 5> parameterOfArgument;
    int required;
    int passwordParameter;
};

// One database system.
struct ConnectionKind {
    int dbType;
    const char* shortDescription; // a connection's short description
    int rootElement;              // element type code of the system's connection node
    int editType;                 // highlighting file type of an editor on the connection
    int browserIcon;              // icon resource of the system
    int nodeImage;                // the system's picture among the node images
    int firstElement;             // the element type codes of the system's nodes
    int lastElement;
    int connectCommand;        // the command that adds a connection node
    int connectCaption;        // string id of the connect command's caption
    int connectImage;          // the connect command's picture among the menu pictures
    ToolFlag connectFlag;      // the tool-state flag that enables the connect command
    int sqlEditorCommand;      // the command that opens an SQL window on the system
    int sqlEditorCaption;      // string id of its caption
    const char* rootClassName; // the connection node's class, by which project files name it
    const char* systemName;    // as messages name the system
    const char* startupName;   // the system's text in the option "StartupDatabase"
    int folderPage;            // the system's page of the connection folder and its login dialog
    LoginLayout login;
    IdentifierQuote quote;
    // Set for a system whose connect command is traced in the log file: the part of the
    // handlers' names that names the system.
    const char* tracedAs = nullptr;
};

namespace ConnectionKinds {
inline constexpr ConnectionKind Oracle{
    .dbType = DbType::Oracle,
    .shortDescription = "Oracle",
    .rootElement = 120,
    .editType = 2,
    .browserIcon = 872,
    .nodeImage = 23,
    .firstElement = 100,
    .lastElement = 299,
    .connectCommand = CommandId::OracleConnect,
    .connectCaption = 366,
    .connectImage = 39,
    .connectFlag = ToolFlag::OracleConnect,
    .sqlEditorCommand = CommandId::OracleSqlEditor,
    .sqlEditorCaption = 562,
    .rootClassName = "ATreeOracleRoot",
    .systemName = "Oracle",
    .startupName = "Oracle8i",
    .folderPage = 0,
    .login = {.parameterOfArgument = {1, 2, 0}, .required = 3, .passwordParameter = 2},
    .quote = IdentifierQuote::DoubleQuote,
};
inline constexpr ConnectionKind MySql{
    .dbType = DbType::MySql,
    .shortDescription = "MySQL",
    .rootElement = 300,
    .editType = 4,
    .browserIcon = 873,
    .nodeImage = 47,
    .firstElement = 300,
    .lastElement = 399,
    .connectCommand = CommandId::MySqlConnect,
    .connectCaption = 379,
    .connectImage = 40,
    .connectFlag = ToolFlag::MySqlConnect,
    .sqlEditorCommand = CommandId::MySqlSqlEditor,
    .sqlEditorCaption = 563,
    .rootClassName = "ATreeMySqlRoot",
    .systemName = "MySQL",
    .startupName = "MySql",
    .folderPage = 1,
    .login = {.parameterOfArgument = {0, 1, 2, 3, 4}, .required = 5, .passwordParameter = 3},
    .quote = IdentifierQuote::Backtick,
};
inline constexpr ConnectionKind Velocis{
    .dbType = DbType::Velocis,
    .shortDescription = "Birdstep RDM",
    .rootElement = 400,
    .editType = 6,
    .browserIcon = 875,
    .nodeImage = 102,
    .firstElement = 400,
    .lastElement = 499,
    .connectCommand = CommandId::VelocisConnect,
    .connectCaption = 743,
    .connectImage = 42,
    .connectFlag = ToolFlag::VelocisConnect,
    .sqlEditorCommand = CommandId::VelocisSqlEditor,
    .sqlEditorCaption = 565,
    .rootClassName = "ATreeVelocisRoot",
    .systemName = "Velocis",
    .startupName = "Birdstep(Velocis)",
    .folderPage = 3,
    .login = {.parameterOfArgument = {0, 1, 2}, .required = 3, .passwordParameter = 1},
    .quote = IdentifierQuote::DoubleQuote,
    .tracedAs = "Velocis",
};
inline constexpr ConnectionKind Interbase{
    .dbType = DbType::Interbase,
    .shortDescription = "Interbase",
    .rootElement = 500,
    .editType = 5,
    .browserIcon = 874,
    .nodeImage = 91,
    .firstElement = 500,
    .lastElement = 599,
    .connectCommand = CommandId::InterbaseConnect,
    .connectCaption = 380,
    .connectImage = 41,
    .connectFlag = ToolFlag::InterbaseConnect,
    .sqlEditorCommand = CommandId::InterbaseSqlEditor,
    .sqlEditorCaption = 564,
    .rootClassName = "ATreeInterbaseRoot",
    .systemName = "Interbase",
    .startupName = "Interbase",
    .folderPage = 2,
    .login = {.parameterOfArgument = {0, 1, 2, 3}, .required = 3, .passwordParameter = 1},
    .quote = IdentifierQuote::DoubleQuote,
};
inline constexpr ConnectionKind PostgreSQL{
    .dbType = DbType::PostgreSQL,
    .shortDescription = "PostgreSQL",
    .rootElement = 600,
    .editType = 7,
    .browserIcon = 954,
    .nodeImage = 132,
    .firstElement = 600,
    .lastElement = 699,
    .connectCommand = CommandId::PostgreSQLConnect,
    .connectCaption = 947,
    .connectImage = 43,
    .connectFlag = ToolFlag::PostgreSQLConnect,
    .sqlEditorCommand = CommandId::PostgreSQLSqlEditor,
    .sqlEditorCaption = 948,
    .rootClassName = "ATreePostgreSQLRoot",
    .systemName = "PostgreSQL",
    .startupName = "PostgreSQL",
    .folderPage = 4,
    .login = {.parameterOfArgument = {0, 1, 2, 3, 4}, .required = 4, .passwordParameter = 3},
    .quote = IdentifierQuote::DoubleQuote,
};
inline constexpr ConnectionKind MSSQL{
    .dbType = DbType::MSSQL,
    .shortDescription = "MSSQL Server",
    .rootElement = 700,
    .editType = 8,
    .browserIcon = 981,
    .nodeImage = 145,
    .firstElement = 700,
    .lastElement = 799,
    .connectCommand = CommandId::MSSQLServerConnect,
    .connectCaption = 998,
    .connectImage = 44,
    .connectFlag = ToolFlag::MSSQLServerConnect,
    .sqlEditorCommand = CommandId::MSSQLSqlEditor,
    .sqlEditorCaption = 1065,
    .rootClassName = "ATreeMSSQLRoot",
    .systemName = "MSSQL Server",
    .startupName = "MSSQLServer",
    .folderPage = 5,
    .login = {.parameterOfArgument = {0, 1, 2, 3}, .required = 3, .passwordParameter = 1},
    .quote = IdentifierQuote::Bracket,
};

// Every system, in the order of the connect menus.
inline constexpr std::array<const ConnectionKind*, 6> All{&Oracle,  &MySql,      &Interbase,
                                                          &Velocis, &PostgreSQL, &MSSQL};

// One command of each system, in the same order.
constexpr std::array<int, All.size()> commandsOf(int ConnectionKind::*command) {
    std::array<int, All.size()> commands{};
    for (std::size_t i = 0; i < All.size(); ++i) {
        commands[i] = All[i]->*command;
    }
    return commands;
}
inline constexpr std::array<int, All.size()> ConnectCommands = commandsOf(&ConnectionKind::connectCommand);
inline constexpr std::array<int, All.size()> SqlEditorCommands =
    commandsOf(&ConnectionKind::sqlEditorCommand);

// The row of a DB type code, of an element type code (by its range), of a connection node class
// or of a text of the option "StartupDatabase"; null when no system has it.
const ConnectionKind* ofDbType(int dbType);
const ConnectionKind* ofElementType(int elementType);
const ConnectionKind* ofRootClass(const QString& className);
const ConnectionKind* ofStartupName(const QString& name);
// The row whose connect command, or whose SQL window command, the id is; null for any other.
const ConnectionKind* ofConnectCommand(int commandId);
const ConnectionKind* ofSqlEditorCommand(int commandId);
// True for the element type code of a system's connection node.
bool isConnectionNode(int elementType);
} // namespace ConnectionKinds
