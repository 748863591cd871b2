#pragma once

// Command ids of the main frame's menus and tool bars.
namespace CommandId {
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 32857;
inline constexpr int FrameworkFileSave = 57603;
inline constexpr int NewProject = 8720;
inline constexpr int SaveProject = 8721;
inline constexpr int MergeProject = 8722;
inline constexpr int OpenProject = 8723;
inline constexpr int SaveProjectAs = 8724;
inline constexpr int NewFolder = 32789;
inline constexpr int DeleteFolder = 32945;
inline constexpr int AddFilesToProject = 32831;
inline constexpr int RemoveClone = 1143;
inline constexpr int Print = 32971;
inline constexpr int Options = 32829;
inline constexpr int AppExit = 57665;
inline constexpr int AppAbout = 57664;
inline constexpr int Cut = 57635;
inline constexpr int Copy = 57634;
inline constexpr int Paste = 57637;
inline constexpr int Undo = 57643;
inline constexpr int Redo = 57644;
inline constexpr int Find = 57636;
inline constexpr int FindNext = 57640;
inline constexpr int FindPrevious = 32791;
inline constexpr int Replace = 57641;
inline constexpr int ToggleBookmark = 32792;
inline constexpr int NextBookmark = 32793;
inline constexpr int PreviousBookmark = 32794;
inline constexpr int ClearBookmarks = 32795;
inline constexpr int EditElementText = 32827;
inline constexpr int CopyElementText = 32828;
inline constexpr int Refresh = 32848;
inline constexpr int Execute = 32840;
inline constexpr int NewConnection = 32899;
inline constexpr int OracleConnect = 32787;
inline constexpr int MySqlConnect = 32826;
inline constexpr int InterbaseConnect = 32898;
inline constexpr int VelocisConnect = 32892;
inline constexpr int PostgreSQLConnect = 32983;
inline constexpr int MSSQLServerConnect = 33007;
inline constexpr int ConnectionFolder = 32833;
inline constexpr int SqlWindow = 32900;
inline constexpr int BrowseData = 32837;
inline constexpr int ObjectFinder = 32847;
inline constexpr int DatabaseSize = 32839;
inline constexpr int LockManager = 32834;
inline constexpr int SessionManager = 32934;
inline constexpr int ExplainPlan = 32854;
inline constexpr int MacroManager = 8741;
inline constexpr int DebugGo = 32881;
inline constexpr int DebugRunToCursor = 32882;
inline constexpr int DebugStepOver = 32883;
inline constexpr int DebugStepInto = 32884;
inline constexpr int DebugStop = 32885;
inline constexpr int DebugAutoStepOver = 32886;
inline constexpr int DebugAutoStepInto = 32887;
inline constexpr int DebugEvaluateVariable = 32888;
inline constexpr int DebugBreakpoint = 32889;
inline constexpr int NewObject = 32843;
inline constexpr int AlterObject = 32844;
inline constexpr int DropObject = 32845;
inline constexpr int SaveObject = 32851;
inline constexpr int ExtractObject = 32846;
inline constexpr int Disconnect = 32852;
inline constexpr int PlSqlToC = 32771;
inline constexpr int Profiler = 32909;
inline constexpr int SourceCheck = 32773;
inline constexpr int Debugger = 32910;
inline constexpr int ViewWorkspace = 32786;
inline constexpr int ViewOutput = 32776;
inline constexpr int ViewWatchlist = 32946;
inline constexpr int ViewBreakpoints = 32949;
inline constexpr int ViewCallstack = 32950;
inline constexpr int Delete = 32798;
inline constexpr int ClearOutput = Delete; // the output window clears on the delete command
inline constexpr int MySqlOptimize = 32862;
inline constexpr int MySqlCheckQuick = 32870;
inline constexpr int MySqlCheckFast = 32871;
inline constexpr int MySqlCheckChanged = 32872;
inline constexpr int MySqlCheckExtended = 32873;
inline constexpr int MySqlAnalyze = 32874;
inline constexpr int MySqlRepairQuick = 32875;
inline constexpr int MySqlRepairExtended = 32876;
inline constexpr int RemoveFiles = 32925;
inline constexpr int ImageViewer = 32924;
inline constexpr int PlayAudio = 32947;
inline constexpr int StopAudio = 32948;
inline constexpr int FullScreen = 32842;
inline constexpr int EditHotKeys = 32891;
inline constexpr int MenuSetup = 32932;
inline constexpr int LogoAlphaBlending = 32973;
inline constexpr int KnowledgeBase = 32979;
inline constexpr int KnowledgeBaseServers = 32989;
// The forum window's commands.
inline constexpr int ForumNewThread = 32985;
inline constexpr int ForumOpenThread = 32986;
inline constexpr int ForumMarkAllRead = 32987;
inline constexpr int ForumRegister = 8725;
inline constexpr int ForumThreadSend = 8745;
inline constexpr int HelpFinder = 57670;
inline constexpr int HelpTopics = 57667;
inline constexpr int ContextHelp = 57669;
inline constexpr int Tutorials = 32982;
inline constexpr int English = 32944;
inline constexpr int German = 32943;

// Twins of the framework's own commands that the document windows answer.
inline constexpr int Close = 32952;
inline constexpr int SaveAs = 32970;
inline constexpr int PrintPreview = 32796;
inline constexpr int FrameworkFileSaveAs = 57604;
inline constexpr int FrameworkPrint = 57607;
inline constexpr int FrameworkPrintDirect = 57608;
inline constexpr int FrameworkPrintPreview = 57609;
inline constexpr int FrameworkSendMail = 57612;
inline constexpr int SelectAll = 57642;
inline constexpr int NextPane = 57680;
inline constexpr int PreviousPane = 57681;

// The window manager's commands.
inline constexpr int FileTabs = 295;
inline constexpr int NextWindow = 297;
inline constexpr int PreviousWindow = 298;
inline constexpr int CloseAll = 299;
inline constexpr int SaveAll = 300;
inline constexpr int ManageWindows = 301;
inline constexpr int DestroyAll = 313;
inline constexpr int NewWindow = 57648;
inline constexpr int ArrangeIcons = 57649;
inline constexpr int Cascade = 57650;
inline constexpr int TileHorizontally = 57651;
inline constexpr int TileVertically = 57652;

// Object commands of the selected nodes and the tools that open on them.
inline constexpr int CompileObject = 32856;
inline constexpr int EnableObject = 32938;
inline constexpr int DisableObject = 32939;
inline constexpr int MarkColumnsUnused = 32937;
inline constexpr int DropUnusedColumns = 32941;
inline constexpr int TablespaceOnline = 829;
inline constexpr int TablespaceOffline = 828;
inline constexpr int CreateMySqlDatabase = 32929;
inline constexpr int DropMySqlDatabase = 32930;
inline constexpr int UserManager = 32953;
inline constexpr int TablespaceChecker = 32920;
inline constexpr int InstanceManager = 8718;
inline constexpr int DatabaseMonitor = 8719;
inline constexpr int WhatsThis = 1132;

// The SQL editor of each system (the SQL-window button's menu) and what its editors run.
inline constexpr int OracleSqlEditor = 32913;
inline constexpr int MySqlSqlEditor = 32914;
inline constexpr int VelocisSqlEditor = 32915;
inline constexpr int InterbaseSqlEditor = 32916;
inline constexpr int PostgreSQLSqlEditor = 32984;
inline constexpr int MSSQLSqlEditor = 32951;
inline constexpr int ExecuteStatement = 32911;
inline constexpr int ExecuteCurrentLine = 32927;
inline constexpr int Break = 32908;
inline constexpr int CancelStatement = 32912; // the SQL window's Break, enabled while it runs
inline constexpr int Commit = 32917;
inline constexpr int Rollback = 32918;
inline constexpr int Watchdog = 32919;
inline constexpr int EditorDelete = 8737; // "Delete all" of the editor and its result grid

// Places of the browse edit tool bar that hold a control, not a button: the connection switcher
// and the label that tells whether the result is updatable.
inline constexpr int ConnectionSwitcher = 32974;
inline constexpr int UpdatableLabel = 8738;

// The editor's change of case, line numbers and syntax highlighting.
inline constexpr int LowerCase = 8726;
inline constexpr int UpperCase = 8727;
inline constexpr int Capitalize = 8728;
inline constexpr int Sentencize = 8729;
inline constexpr int SwapCase = 8730;
inline constexpr int LineNumbers = 8731;
inline constexpr int ViewAsNone = 32877;
inline constexpr int ViewAsCpp = 32878;
inline constexpr int ViewAsJava = 32880;
inline constexpr int ViewAsOracle = 32893;
inline constexpr int ViewAsMySql = 32894;
inline constexpr int ViewAsInterbase = 32928;
inline constexpr int ViewAsVelocis = 32935;
inline constexpr int ViewAsPostgreSQL = 8732;
inline constexpr int ViewAsMSSQL = 8733;
inline constexpr int GotoEnd = 32836;

// The result grid's record commands.
inline constexpr int FirstRecord = 8734;
inline constexpr int LastRecord = 8735;
inline constexpr int GenerateSql = 8736;
inline constexpr int EditRecord = 8739;
inline constexpr int DeleteRecords = 1133;
inline constexpr int InsertRecord = 1134;

// Macros.
inline constexpr int RecordMacro = 8742;
inline constexpr int PlayMacro = 8743;

// The commands of the lists in tool windows and dialogs.
inline constexpr int DeleteItem = 1124;
inline constexpr int DeleteAllItems = 1125;
inline constexpr int EditDelete = 1126;
inline constexpr int EditDeleteAll = 1127;
inline constexpr int DeleteAllPrivileges = 1128;
inline constexpr int SetAllPrivileges = 1129;
inline constexpr int ToggleAllPrivileges = 1130;
inline constexpr int DeleteEntry = 1131;
inline constexpr int SelectAllTutorials = 1135;
inline constexpr int SelectNewTutorials = 1136;
inline constexpr int SelectUpdateableTutorials = 1137;
inline constexpr int UnselectAllTutorials = 1138;
inline constexpr int KillProcess = 32895;
inline constexpr int ShowProcessInformation = 32896;
inline constexpr int KillSelectedProcesses = 32897;
inline constexpr int AddColumn = 32921;
inline constexpr int DropColumn = 32922;
} // namespace CommandId
