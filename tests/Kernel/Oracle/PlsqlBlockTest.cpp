/*
 * Executes anonymous PL/SQL blocks through a cursor and checks the return code, the error text,
 * the placeholder values, the DBMS_OUTPUT lines and the effect on the tables. The fixture opens a
 * session for a user on first use and keeps it for the whole test, so package state, buffered
 * output and pending changes carry over from one block to the next. runBlock() executes a block
 * and collects :1 and :2; output() then has the session hand over its lines, which a hook gathers
 * in a list. Several tests loop over tables of cases, and some cases rely on rows left by earlier
 * ones.
 */
#include "DictionaryTest.h"
#include "Kernel/Oracle/OracleShellHooks.h"

using testing::ElementsAreArray;
using testing::StartsWith;

namespace {

// Anonymous PL/SQL blocks on the stand-in: compiled as the server compiles them, then run over
// the dictionary's state with their effect on the rows, their placeholders and their output.
class PlsqlBlockTest : public DictionaryTest {
protected:
    PlsqlBlockTest() {
        // The lambda captures this, so the handler is valid only while the fixture lives. The
        // handler it replaces is kept for the destructor to put back.
        m_previous = OracleShellHooks::setOutputLineHandler([this](const QString& line) { lines << line; });
    }
    // Runs before the members are destroyed, so the hook no longer points at this object when
    // lines and the sessions go away.
    ~PlsqlBlockTest() override { OracleShellHooks::setOutputLineHandler(m_previous); }

    // Returns the same connection for a user throughout a test, which is what lets state persist
    // between blocks. The map owns it, so callers must not delete the pointer.
    AOracleConnection* session(const std::string& user) {
        // operator[] adds an empty pointer for a user not seen before, and the reference lets the
        // logon below fill that same entry.
        auto& connection = m_sessions[user];
        if (!connection) {
            // Any name other than the two listed gets HR's password, so a further user needs a
            // branch of its own here.
            const std::string password = user == "SYSTEM"      ? "manager"
                                         : user == "KORVANE_T" ? "korvane"
                                                               : "hr";
            connection = logOnAs(user.c_str(), password.c_str());
        }
        return connection.get();
    }

    // The block run with two placeholders, and what it assigned to them.
    Result runBlock(const std::string& user, const std::string& block, std::vector<std::string>& out) {
        // A placeholder the block leaves untouched is still all blanks and comes out as an empty
        // text after trimming.
        QString first(100, QLatin1Char(' ')), second(100, QLatin1Char(' '));
        QString statement = QString::fromStdString(block);
        // The cursor is given the addresses of the statement and the two strings, which are
        // declared before it and so outlive it.
        AOracleCursor cursor(session(user), &statement, 0);
        // A placeholder is bound only if the block's text mentions it. The search also looks
        // inside literals, so a block should not hold ':1' or ':2' in a quoted text, such as a
        // time of day, unless it means the placeholder.
        if (block.find(":1") != std::string::npos)
            cursor.bindOutput(&first);
        if (block.find(":2") != std::string::npos)
            cursor.bindOutput(&second);
        Result result;
        result.code = cursor.execute();
        // The error text is asked for while the cursor is still open, before the close() below.
        if (result.code != 0)
            result.error = cursor.GetErrorText()->trimmed().toStdString();
        cursor.close();
        // The list is emptied first, so a caller can reuse one vector over many blocks. Its size
        // follows the placeholders in the text, not the outcome: a failed block with :1 still
        // yields one entry.
        out.clear();
        if (block.find(":1") != std::string::npos)
            out.push_back(first.trimmed().toStdString());
        if (block.find(":2") != std::string::npos)
            out.push_back(second.trimmed().toStdString());
        return result;
    }

    // Works through a side effect: ShowOutput() passes the session's lines to the handler set in
    // the constructor, which appends them to lines. Clearing first keeps out what an earlier call
    // collected.
    std::vector<std::string> output(const std::string& user) {
        lines.clear();
        session(user)->ShowOutput();
        return texts(lines);
    }

    // Shared by all the users' sessions, as there is one handler; output() empties it before
    // asking a session for its lines.
    QStringList lines;

private:
    // Holds one open session per user name until the fixture is destroyed.
    std::map<std::string, std::unique_ptr<AOracleConnection>> m_sessions;
    OracleShellHooks::LineHandler m_previous;
};

// A fault in a statement is expected as two errors, the cause and then the statement ignored
// because of it; for a bad query the order is reversed. A fault in a declaration gives a single
// error.
TEST_F(PlsqlBlockTest, ABlockThatDoesNotCompileIsRefusedWithTheServersErrors) {
    // One character more than the 128 an Oracle identifier may have.
    const std::string tooLong(129, 'V');
    // The columns count from 1 in the block's own text, so rewording a block moves them. In
    // "DECLARE n NUMBER; BEGIN n := kt_pkg.reset_log; END;" the package name starts at column 30,
    // where the cause is reported, and the statement at column 25, where it is ignored. With
    // kt_pkg.no_member the cause points at the member, column 14, and not at the package, column
    // 7.
    const struct {
        const char* user;
        std::string block;
        std::string error;
    } cases[] = {
        {"HR", "DECLARE " + tooLong + " NUMBER; BEGIN NULL; END;",
         "ORA-06550: line 1, column 9:\nPLS-00114: identifier '" + tooLong + "' too long"},
        // "jo""bs" is the table "jo" named "bs" in the query.
        {"HR", "DECLARE v NUMBER; BEGIN SELECT 1 INTO v FROM \"jo\"\"bs\"; END;",
         "ORA-06550: line 1, column 25:\nPL/SQL: SQL Statement ignored\nORA-06550: line 1, column 46:\n"
         "PL/SQL: ORA-00942: table or view does not exist"},
        {"HR", "DECLARE c CONSTANT NUMBER := 1; BEGIN c := 2; END;",
         "ORA-06550: line 1, column 39:\nPLS-00363: expression 'C' cannot be used as an assignment "
         "target\nORA-06550: line 1, column 39:\nPL/SQL: Statement ignored"},
        {"HR", "BEGIN nope; END;",
         "ORA-06550: line 1, column 7:\nPLS-00201: identifier 'NOPE' must be declared\nORA-06550: line 1, "
         "column 7:\nPL/SQL: Statement ignored"},
        {"HR", "BEGIN\n  add_job_history(100);\nEND;",
         "ORA-06550: line 2, column 3:\nPLS-00306: wrong number or types of arguments in call to "
         "'ADD_JOB_HISTORY'\nORA-06550: line 2, column 3:\nPL/SQL: Statement ignored"},
        {"HR", "BEGIN hr.secure_dml(p_none => 1); END;",
         "ORA-06550: line 1, column 7:\nPLS-00306: wrong number or types of arguments in call to "
         "'SECURE_DML'\nORA-06550: line 1, column 7:\nPL/SQL: Statement ignored"},
        {"KORVANE_T", "BEGIN kt_pkg.no_member; END;",
         "ORA-06550: line 1, column 14:\nPLS-00302: component 'NO_MEMBER' must be declared\nORA-06550: line "
         "1, "
         "column 7:\nPL/SQL: Statement ignored"},
        {"KORVANE_T", "BEGIN kt_twice(1); END;",
         "ORA-06550: line 1, column 7:\nPLS-00221: 'KT_TWICE' is not a procedure or is undefined\nORA-06550: "
         "line 1, column 7:\nPL/SQL: Statement ignored"},
        {"KORVANE_T", "DECLARE n NUMBER; BEGIN n := kt_pkg.reset_log; END;",
         "ORA-06550: line 1, column 30:\nPLS-00222: no function with name 'RESET_LOG' exists in this "
         "scope\nORA-06550: line 1, column 25:\nPL/SQL: Statement ignored"},
        {"HR", "DECLARE n NUMBER NOT NULL; BEGIN NULL; END;",
         "ORA-06550: line 1, column 9:\nPLS-00218: a variable declared NOT NULL must have an initialization "
         "assignment"},
        // Another schema's procedure nobody granted HR.
        {"HR", "BEGIN korvane_t.kt_pkg.reset_log; END;",
         "ORA-06550: line 1, column 7:\nPLS-00201: identifier 'KORVANE_T.KT_PKG.RESET_LOG' must be "
         "declared\nORA-06550: line 1, column 7:\nPL/SQL: Statement ignored"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> out;
        const Result result = runBlock(c.user, c.block, out);
        // The code is the ORA number without its sign or leading zero, so ORA-06550 arrives as
        // 6550.
        EXPECT_EQ(result.code, 6550) << c.block;
        EXPECT_EQ(result.error, c.error) << c.block;
    }
    std::vector<std::string> out;
    // The semicolon is missing after NULL, so the parser stops at END, which starts at column 12.
    // Only the beginning of the message is compared, because a list of the symbols it would have
    // accepted follows.
    const Result unparsed = runBlock("HR", "BEGIN NULL END;", out);
    EXPECT_EQ(unparsed.code, 6550);
    EXPECT_THAT(unparsed.error, StartsWith("ORA-06550: line 1, column 12:\nPLS-00103: Encountered the symbol "
                                           "\"END\" when expecting one of the following:"));
}

// The blocks of one user share a session, so a package's state goes from case to case. The later
// KORVANE_T case that counts events therefore calls reset_log first.
TEST_F(PlsqlBlockTest, ABlockRunsOverTheStateWithItsPlaceholdersOutputAndExceptions) {
    // In the loop case i becomes 1 + 2 + 3 = 6, the WHILE takes off 4 once and leaves 2, the last
    // LOOP exits at once, and so s is 'two'. In the nested call kt_twice(2) is 4, twice that is 8,
    // and adding 1 gives 9.
    const struct {
        const char* user;
        const char* block;
        // Values arrive as text, whatever their type in the block. A NUMBER(5, 1) given 1234.56
        // reads 1234.6 and an INTEGER given 2.5 reads 3.
        std::vector<std::string> out;    // :1 and :2 after the run
        // Checked for failed blocks too: a line written before the exception is still delivered.
        // Text put without a line end is not, which is why 'unended' is missing from its case.
        std::vector<std::string> output; // DBMS_OUTPUT's lines
        // Zero for a block that ends well, including one whose handler took the exception;
        // otherwise the number of the first ORA error.
        int code;
        const char* error;
    } cases[] = {
        {"HR",
         "DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM jobs; :1 := n * 2; END;",
         {"6"},
         {},
         0,
         ""},
        {"HR",
         "DECLARE i PLS_INTEGER := 0; s VARCHAR2(20); BEGIN FOR k IN 1..3 LOOP i := i + k; END LOOP;\n"
         "WHILE i > 4 LOOP i := i - 4; END LOOP;\nLOOP EXIT WHEN i >= 2; i := i + 1; END LOOP;\n"
         "IF i = 3 THEN s := 'three'; ELSIF i = 2 THEN s := 'two'; ELSE s := 'other'; END IF; :1 := s; :2 := "
         "i; "
         "END;",
         {"two", "2"},
         {},
         0,
         ""},
        {"HR",
         "BEGIN dbms_output.put_line('a' || 1); sys.dbms_output.put('b'); dbms_output.put_line('c'); "
         "dbms_output.put('d'); dbms_output.new_line; dbms_output.put('unended'); END;",
         {},
         {"a1", "bc", "d"},
         0,
         ""},
        {"HR",
         "BEGIN dbms_output.put_line('purged'); dbms_output.disable; dbms_output.put_line('ignored'); "
         "dbms_output.enable; dbms_output.put_line('kept'); END;",
         {},
         {"kept"},
         0,
         ""},
        {"HR",
         "DECLARE v NUMBER;\n  PROCEDURE twice (p IN NUMBER, q OUT NUMBER) IS BEGIN q := p * 2; END;\n"
         "BEGIN twice(4, v); :1 := v; twice(q => :2, p => v); END;",
         {"8", "16"},
         {},
         0,
         ""},
        {"HR",
         "DECLARE n NUMBER; BEGIN SELECT salary INTO n FROM employees WHERE employee_id = -1;\n"
         "EXCEPTION WHEN TOO_MANY_ROWS THEN :1 := 'many'; WHEN NO_DATA_FOUND THEN :1 := SQLCODE || ' ' || "
         "SQLERRM; END;",
         {"100 ORA-01403: no data found"},
         {},
         0,
         ""},
        // A variable takes what its declared size holds: a number rounded to its scale.
        {"HR",
         "DECLARE t VARCHAR2(9); c CHAR(2 CHAR) := '\xC3\xA4\xC3\xB6'; n NUMBER(5, 1); i INTEGER; BEGIN\n"
         "  SELECT job_title INTO t FROM jobs WHERE job_id = 'AD_PRES'; n := 1234.56; i := 2.5;\n"
         "  :1 := t || c; :2 := n || ' ' || i;\nEND;",
         {"President\xC3\xA4\xC3\xB6", "1234.6 3"},
         {},
         0,
         ""},
        {"HR",
         "DECLARE t VARCHAR2(3); BEGIN\n  SELECT job_title INTO t FROM jobs WHERE job_id = 'AD_PRES';\nEND;",
         {},
         {},
         6502,
         "ORA-06502: PL/SQL: numeric or value error: character string buffer too small\nORA-06512: at line "
         "2"},
        {"HR",
         "DECLARE n NUMBER(4, 2); BEGIN\n  n := 100;\nEND;",
         {},
         {},
         6502,
         "ORA-06502: PL/SQL: numeric or value error: number precision too large\nORA-06512: at line 2"},
        {"HR",
         "DECLARE n NUMBER; BEGIN\n  SELECT salary INTO n FROM employees;\nEND;",
         {},
         {},
         1422,
         "ORA-01422: exact fetch returns more than requested number of rows\nORA-06512: at line 2"},
        {"HR",
         "BEGIN dbms_output.put_line('before'); raise_application_error(-20001, 'stop'); END;",
         {},
         {"before"},
         20001,
         "ORA-20001: stop\nORA-06512: at line 1"},
        {"HR",
         "DECLARE e EXCEPTION; BEGIN RAISE e; END;",
         {},
         {},
         6510,
         "ORA-06510: PL/SQL: unhandled user-defined exception\nORA-06512: at line 1"},
        {"HR",
         "DECLARE x NUMBER; BEGIN x := 'ten'; END;",
         {},
         {},
         6502,
         "ORA-06502: PL/SQL: numeric or value error: character to number conversion error\nORA-06512: at "
         "line 1"},
        {"KORVANE_T", "DECLARE r NUMBER; BEGIN r := kt_twice(21); :1 := r; END;", {"42"}, {}, 0, ""},
        // Dates as the execution wizard writes its DATE arguments, SYSDATE, and a division by zero.
        {"HR",
         "DECLARE d DATE := TO_DATE('JUN-17-2003 10:05:00', 'MON-DD-YYYY HH24:MI:SS'); BEGIN :1 := "
         "TO_CHAR(d, 'YYYY-MM-DD HH24:MI'); IF SYSDATE > d THEN :2 := 'later'; END IF; END;",
         {"2003-06-17 10:05", "later"},
         {},
         0,
         ""},
        {"HR",
         "DECLARE n NUMBER; BEGIN n := 1 / 0; EXCEPTION WHEN ZERO_DIVIDE THEN :1 := 'caught'; END;",
         {"caught"},
         {},
         0,
         ""},
        {"SYSTEM", "BEGIN :1 := korvane_t.kt_twice(p_value => 5); END;", {"10"}, {}, 0, ""},
        // Package state lives on between the calls of one run.
        {"KORVANE_T",
         "BEGIN kt_pkg.log_event('x'); kt_pkg.log_event(5, 'y'); :1 := kt_pkg.event_count(NULL); END;",
         {"2"},
         {"0: x", "5: y"},
         0,
         ""},
        {"HR",
         "DECLARE g VARCHAR2(1) := 'B'; BEGIN CASE g WHEN 'A' THEN :1 := 'first'; WHEN 'B' THEN :1 := "
         "'second'; "
         "END CASE; CASE WHEN g > 'A' THEN :2 := 'after'; ELSE :2 := 'not'; END CASE; END;",
         {"second", "after"},
         {},
         0,
         ""},
        {"HR",
         "BEGIN :1 := NVL(TO_CHAR(SQL%ROWCOUNT), 'none'); UPDATE jobs SET min_salary = min_salary WHERE "
         "job_id = "
         "'NONE'; IF SQL%NOTFOUND THEN :2 := 'not found ' || SQL%ROWCOUNT; END IF; END;",
         {"none", "not found 0"},
         {},
         0,
         ""},
        {"HR",
         "BEGIN CASE 3 WHEN 1 THEN NULL; END CASE; END;",
         {},
         {},
         6592,
         "ORA-06592: CASE not found while executing CASE statement\nORA-06512: at line 1"},
        // Functions inside expressions: the package's count after a reset, a function of a function.
        {"KORVANE_T",
         "BEGIN kt_pkg.reset_log; kt_pkg.log_event('x'); IF kt_pkg.event_count(NULL) > 0 THEN "
         ":1 := kt_twice(kt_twice(2)) + 1; END IF; dbms_output.put_line(kt_twice(p_value => 4)); END;",
         {"9"},
         {"0: x", "8"},
         0,
         ""},
        {"KORVANE_T",
         "BEGIN kt_broken.run; END;",
         {},
         {},
         4063,
         "ORA-04063: package body \"KORVANE_T.KT_BROKEN\" has errors\nORA-06508: PL/SQL: could not find "
         "program "
         "unit being called: \"KORVANE_T.KT_BROKEN\"\nORA-06512: at line 1"},
        // What the stand-in cannot work out is refused, never passed without its effect.
        {"HR",
         "BEGIN EXECUTE IMMEDIATE 'DROP TABLE jobs'; END;",
         {},
         {},
         3001,
         "ORA-03001: unimplemented feature"},
        {"HR",
         "DECLARE CURSOR c IS SELECT job_id FROM jobs; BEGIN NULL; END;",
         {},
         {},
         3001,
         "ORA-03001: unimplemented feature"},
        {"HR",
         "DECLARE PROCEDURE p IS BEGIN EXIT; END; BEGIN LOOP p; END LOOP; END;",
         {},
         {},
         3001,
         "ORA-03001: unimplemented feature"},
        {"HR",
         "BEGIN FOR i IN 1..99999999999999999999 LOOP NULL; END LOOP; END;",
         {},
         {},
         3001,
         "ORA-03001: unimplemented feature"},
        {"HR", "BEGIN dbms_lock.sleep(1); END;", {}, {}, 3001, "ORA-03001: unimplemented feature"},
    };
    // The cases run in the order listed, over the same tables and sessions.
    for (const auto& c : cases) {
        std::vector<std::string> out;
        const Result result = runBlock(c.user, c.block, out);
        // The error text is added to the message because a wrong code alone does not tell which
        // statement of the block failed.
        EXPECT_EQ(result.code, c.code) << c.block << ": " << result.error;
        EXPECT_EQ(result.error, c.error) << c.block;
        // Placeholders are compared only after a run that ended well; the failing cases leave
        // their expected list empty.
        if (c.code == 0)
            EXPECT_EQ(out, c.out) << c.block;
        // Asked for on every round, even when no lines are expected, so a line left over from one
        // case would fail the next case of the same user.
        EXPECT_THAT(output(c.user), ElementsAreArray(c.output)) << c.block;
    }
}

// A package's variables keep their values from one block to the next of the same session, and
// each session has its own; a new logon starts them again.
TEST_F(PlsqlBlockTest, APackagesStateLivesAsLongAsItsSession) {
    // Reading the counter is a block of its own, so the value it returns must have survived from
    // the blocks before it.
    const std::string count = "BEGIN :1 := kt_pkg.event_count(NULL); END;";
    const std::string logged = "BEGIN kt_pkg.log_event('x'); END;";
    std::vector<std::string> out;
    // Two separate blocks log one event each, and the count of 2 shows that the second did not
    // start from a fresh package.
    ASSERT_EQ(runBlock("KORVANE_T", logged, out).code, 0);
    ASSERT_EQ(runBlock("KORVANE_T", logged, out).code, 0);
    ASSERT_EQ(runBlock("KORVANE_T", count, out).code, 0);
    EXPECT_EQ(out, std::vector<std::string>{"2"});
    // The same package is reached through its schema name but from SYSTEM's session, where nothing
    // was logged, so 0 is expected while KORVANE_T's count stands at 2.
    ASSERT_EQ(runBlock("SYSTEM", "BEGIN :1 := korvane_t.kt_pkg.event_count(NULL); END;", out).code, 0);
    EXPECT_EQ(out, std::vector<std::string>{"0"}) << "another session's package";
    // The reset and the count share one block, which shows that a call sees at once what the call
    // before it changed.
    ASSERT_EQ(runBlock("KORVANE_T", "BEGIN kt_pkg.reset_log; :1 := kt_pkg.event_count(NULL); END;", out).code,
              0);
    EXPECT_EQ(out, std::vector<std::string>{"0"});
    // Raises the first session's count above 0 again; without this the 0 expected from the new
    // logon would prove nothing.
    ASSERT_EQ(runBlock("KORVANE_T", logged, out).code, 0);
    // Logs on directly because session() would hand back the connection already open for this
    // user.
    auto again = logOnAs("KORVANE_T", "korvane");
    QString first(100, QLatin1Char(' '));
    QString statement = QString::fromStdString(count);
    // Built by hand, as runBlock() finds its connection by user name and would run on the older
    // session.
    AOracleCursor cursor(again.get(), &statement, 0);
    cursor.bindOutput(&first);
    ASSERT_EQ(cursor.execute(), 0);
    cursor.close();
    EXPECT_EQ(first.trimmed(), QStringLiteral("0")) << "a new session";
}

// A block of the debugging package's calls does only what the package's model does: another
// statement in it, or a subprogram of the package the model does not hold, fails the block with
// ORA-03001 rather than answering as if it had run.
TEST_F(PlsqlBlockTest, ADebuggingBlockFailsAtWhatTheModelDoesNotRun) {
    const std::string salary = "SELECT min_salary FROM jobs WHERE job_id = 'IT_PROG'";
    // Taken before any block runs, to compare with the value after all of them.
    const Rows before = run(session("HR"), salary).rows;
    // The first case is the one the model runs in full. The second adds an UPDATE to that same
    // call, and the last has a WHEN OTHERS handler, which must not swallow the refusal.
    const struct {
        const char* block;
        int code;
    } cases[] = {
        {"BEGIN DBMS_DEBUG.SELF_CHECK(5); END;", 0},
        {"BEGIN UPDATE jobs SET min_salary = 0 WHERE job_id = 'IT_PROG'; DBMS_DEBUG.SELF_CHECK(5); END;",
         3001},
        {"DECLARE r BINARY_INTEGER; BEGIN r := DBMS_DEBUG.SET_TIMEOUT(60); END;", 3001},
        {"BEGIN DBMS_DEBUG.SET_DIAGNOSTIC_LEVEL(1); EXCEPTION WHEN OTHERS THEN NULL; END;", 3001},
    };
    for (const auto& c : cases) {
        std::vector<std::string> out;
        const Result result = runBlock("HR", c.block, out);
        EXPECT_EQ(result.code, c.code) << c.block;
        // The successful case needs no text check, as its code already tells the outcome.
        if (c.code != 0)
            EXPECT_EQ(result.error, "ORA-03001: unimplemented feature") << c.block;
    }
    // Read in the session that ran the blocks, where even an uncommitted change would show. It
    // covers the UPDATE to 0 in the second case.
    EXPECT_EQ(run(session("HR"), salary).rows, before);
}

// The program's block that reads a line of the output is answered from the session's buffer; a
// block that reads a line and does more is refused, not answered as if the rest had run.
TEST_F(PlsqlBlockTest, ABlockThatReadsTheOutputAndDoesMoreIsRefused) {
    // The line 'first' is left in the buffer on purpose, so that the refused block has something
    // it could wrongly take.
    std::vector<std::string> out;
    ASSERT_EQ(runBlock("HR", "BEGIN dbms_output.put_line('first'); END;", out).code, 0);
    // Refusal has to leave the buffer as it was: 'second' must not be added and 'first' must not
    // be consumed.
    EXPECT_EQ(
        runBlock("HR", "BEGIN dbms_output.put_line('second'); dbms_output.get_line(:1, :2); END;", out).error,
        "ORA-03001: unimplemented feature");
    // GET_LINE returns the line in :1 and a status in :2, where 0 means that a line was there.
    ASSERT_EQ(runBlock("HR", "BEGIN dbms_output.get_line(:1, :2); END;", out).code, 0);
    EXPECT_EQ(out, (std::vector<std::string>{"first", "0"}));
    // An empty buffer confirms that 'second' never got in, since the block above took just one
    // line.
    EXPECT_THAT(output("HR"), testing::IsEmpty());
}

// The program's own blocks: the session's id from DBMS_SESSION, one of its own for each session,
// and the output switched on before a run.
TEST_F(PlsqlBlockTest, TheProgramsSessionIdAndOutputBlocksAnswerFromTheSession) {
    // The id is asked for through a cursor, so one is opened on a simple query that the lambda
    // itself does not execute. A new cursor is used for each call, while the session behind it
    // stays the same.
    const auto idOf = [this](const std::string& user) {
        QString statement = QStringLiteral("SELECT 1 FROM dual");
        AOracleCursor cursor(session(user), &statement, 0);
        QString id;
        cursor.GetActiveSession(&id);
        cursor.close();
        return id.trimmed();
    };
    const QString hr = idOf("HR");
    // Without this check two empty ids would pass the comparison that follows.
    EXPECT_FALSE(hr.isEmpty());
    EXPECT_EQ(idOf("HR"), hr) << "the same session keeps its id";
    EXPECT_NE(idOf("SYSTEM"), hr);

    // The output is switched on by the connection's own call here, not by the block, and the line
    // must then come through to the handler.
    session("HR")->SetOutputEnable();
    std::vector<std::string> out;
    ASSERT_EQ(runBlock("HR", "BEGIN dbms_output.put_line('shown'); END;", out).code, 0);
    EXPECT_THAT(output("HR"), ElementsAreArray({"shown"}));
}

// A block's dates stay dates with their time of day, in its variables, the parameters of the
// procedures it calls and the rows it puts in; they become text only where the server converts
// them, by the session's date format or TO_CHAR's.
TEST_F(PlsqlBlockTest, ABlocksDatesStayDatesWithTheirTimeOfDay) {
    // Later cases use rows committed by earlier ones, so the order matters. The second reads the
    // end date that the first wrote for employee 101, 2020-01-02 13:45, and adds 1/24 of a day,
    // which gives 14:45. The last counts the one row still there for that employee.
    const struct {
        // Set anew for each case, so the one case with a longer format does not affect the case
        // after it.
        const char* format; // the session's NLS_DATE_FORMAT
        const char* block;
        // Input values for :1 and :2 in that order, given as text; the cases that compute their
        // own dates leave this empty.
        std::vector<std::string> binds;
        int code;
        const char* error;
        // SYSTEM's session keeps its own date format, since only HR's is altered. An unconverted
        // end_date therefore reads 09-JUN-21 even where HR's format shows the time as well.
        const char* check; // as SYSTEM, after the block's COMMIT
        // For a block that fails before its COMMIT this is the state without its row: the count is
        // 0 for employees 104 and 100 at that point.
        Rows rows;
    } cases[] = {
        {"DD-MON-RR",
         "DECLARE d DATE; BEGIN d := TO_DATE('2020-01-01 13:45:00', 'YYYY-MM-DD HH24:MI:SS');\n"
         "INSERT INTO job_history VALUES (101, d, d + 1, 'IT_PROG', 60); COMMIT; END;",
         {},
         0,
         "",
         "SELECT TO_CHAR(start_date, 'YYYY-MM-DD HH24:MI:SS'), TO_CHAR(end_date, 'DD.MM.YYYY HH:MI AM'), "
         "start_date FROM hr.job_history WHERE employee_id = 101",
         {{"2020-01-01 13:45:00", "02.01.2020 01:45 PM", "01-JAN-20"}}},
        // A date read from a row keeps its time too.
        {"DD-MON-RR",
         "DECLARE d DATE; BEGIN SELECT end_date INTO d FROM job_history WHERE employee_id = 101;\n"
         "INSERT INTO job_history VALUES (102, d, d + 1/24, 'IT_PROG', 60); COMMIT; END;",
         {},
         0,
         "",
         "SELECT TO_CHAR(start_date, 'YYYY-MM-DD HH24:MI'), TO_CHAR(end_date, 'HH24:MI') FROM hr.job_history "
         "WHERE employee_id = 102",
         {{"2020-01-02 13:45", "14:45"}}},
        // '01-FEB-20' comes before '15-JAN-20' as text, after it as a date.
        {"DD-MON-RR",
         "DECLARE s DATE := '15-JAN-20'; e DATE := '01-FEB-20'; BEGIN\n"
         "IF e > s THEN INSERT INTO job_history VALUES (103, s, e, 'IT_PROG', 60); END IF; COMMIT; END;",
         {},
         0,
         "",
         "SELECT TO_CHAR(start_date, 'YYYY-MM-DD'), TO_CHAR(end_date, 'YYYY-MM-DD') FROM hr.job_history "
         "WHERE employee_id = 103",
         {{"2020-01-15", "2020-02-01"}}},
        {"DD-MON-RR",
         "DECLARE s DATE := '01-FEB-20'; e DATE := '15-JAN-20'; BEGIN\n"
         "INSERT INTO job_history VALUES (104, s, e, 'IT_PROG', 60); COMMIT; END;",
         {},
         2290,
         "ORA-02290: check constraint (HR.JHIST_DATE_INTERVAL) violated\nORA-06512: at line 2",
         "SELECT COUNT(*) FROM hr.job_history WHERE employee_id = 104",
         {{"0"}}},
        // The procedure's DATE parameters, given binds in the session's date format or dates.
        {"DD-MON-RR",
         "BEGIN add_job_history(104, :1, :2, 'IT_PROG', 60); COMMIT; END;",
         {"15-JAN-20", "01-FEB-20"},
         0,
         "",
         "SELECT TO_CHAR(start_date, 'YYYY-MM-DD'), TO_CHAR(end_date, 'YYYY-MM-DD') FROM hr.job_history "
         "WHERE employee_id = 104",
         {{"2020-01-15", "2020-02-01"}}},
        {"DD-MON-RR",
         "BEGIN add_job_history(100, :1, :2, 'AD_VP', 90); COMMIT; END;",
         {"01-FEB-20", "15-JAN-20"},
         2290,
         "ORA-02290: check constraint (HR.JHIST_DATE_INTERVAL) violated\nORA-06512: at "
         "\"HR.ADD_JOB_HISTORY\", "
         "line 11\nORA-06512: at line 1",
         "SELECT COUNT(*) FROM hr.job_history WHERE employee_id = 100",
         {{"0"}}},
        {"DD-MON-RR",
         "DECLARE d DATE := TO_DATE('2019-03-04 08:30:00', 'YYYY-MM-DD HH24:MI:SS'); BEGIN\n"
         "add_job_history(100, d, d + 0.5, 'AD_VP', 90); COMMIT; END;",
         {},
         0,
         "",
         "SELECT TO_CHAR(start_date, 'YYYY-MM-DD HH24:MI'), TO_CHAR(end_date, 'YYYY-MM-DD HH24:MI') FROM "
         "hr.job_history WHERE employee_id = 100",
         {{"2019-03-04 08:30", "2019-03-04 20:30"}}},
        // A text in the session's date format is read by it, with its time of day.
        {"YYYY-MM-DD HH24:MI:SS",
         "DECLARE d DATE := '2021-06-07 08:09:10'; BEGIN\n"
         "INSERT INTO job_history VALUES (103, d, d + 2, 'IT_PROG', 60); COMMIT; END;",
         {},
         0,
         "",
         "SELECT TO_CHAR(start_date, 'DD-MON-YYYY HH24:MI:SS'), end_date FROM hr.job_history WHERE "
         "employee_id = 103 AND start_date > TO_DATE('2021-01-01', 'YYYY-MM-DD')",
         {{"07-JUN-2021 08:09:10", "09-JUN-21"}}},
        {"DD-MON-RR",
         "DECLARE d DATE; BEGIN d := 'JAN-15-20'; END;",
         {},
         1858,
         "ORA-01858: a non-numeric character was found where a numeric was expected\nORA-06512: at line 1",
         "SELECT COUNT(*) FROM hr.job_history WHERE employee_id = 101",
         {{"1"}}},
    };
    for (const auto& c : cases) {
        // Stops the test if the format cannot be set, because the dates given as text would be
        // read by the wrong format from there on.
        ASSERT_EQ(
            run(session("HR"), std::string("ALTER SESSION SET NLS_DATE_FORMAT = '") + c.format + "'").code,
            0);
        // Filled completely before the first bind: the cursor receives the address of each
        // element, and a vector that grows may move its elements.
        std::vector<QString> binds;
        for (const std::string& bind : c.binds)
            binds.push_back(QString::fromStdString(bind));
        QString statement = QString::fromStdString(c.block);
        // Built here and not through runBlock(), because these placeholders bring values into the
        // block while runBlock() binds its own for output.
        AOracleCursor cursor(session("HR"), &statement, 0);
        for (QString& bind : binds)
            cursor.bindPlaceHolder(session("HR"), &bind);
        const int code = cursor.execute();
        // Read before close(), and only after a failure, so a successful run compares against an
        // empty text.
        const std::string error = code != 0 ? cursor.GetErrorText()->trimmed().toStdString() : std::string();
        cursor.close();
        EXPECT_EQ(code, c.code) << c.block << ": " << error;
        EXPECT_EQ(error, c.error) << c.block;
        // Checked from another session, so a row appears only if the block's own COMMIT made it
        // permanent.
        EXPECT_EQ(run(session("SYSTEM"), c.check).rows, c.rows) << c.block;
    }
}

TEST_F(PlsqlBlockTest, AStoredProcedureChangesRowsInTheTransactionAndAFailedBlockTakesItsOwnBack) {
    ASSERT_EQ(run(session("HR"), "CREATE PROCEDURE kt_retitle (p_job IN VARCHAR2, p_title IN VARCHAR2, "
                                 "p_old OUT VARCHAR2) IS\nBEGIN\n"
                                 "  SELECT job_title INTO p_old FROM jobs WHERE job_id = p_job;\n"
                                 "  UPDATE jobs SET job_title = p_title WHERE job_id = p_job;\nEND;")
                  .code,
              0);
    // The table is named with its schema so that the same query works for both users. Asking as HR
    // shows pending changes, asking as SYSTEM only committed ones.
    const auto title = [this](const std::string& user, const char* job) {
        return run(session(user), std::string("SELECT job_title FROM hr.jobs WHERE job_id = '") + job + "'")
            .rows;
    };
    std::vector<std::string> out;
    // The procedure selects the title before it updates it, so :1 receives the old one,
    // 'Programmer'. The change is left uncommitted for the rest of the test.
    const Result retitled = runBlock("HR", "BEGIN kt_retitle('IT_PROG', 'Coder', :1); END;", out);
    ASSERT_EQ(retitled.code, 0) << retitled.error;
    EXPECT_EQ(out, std::vector<std::string>{"Programmer"}) << "the OUT value";
    EXPECT_EQ(title("HR", "IT_PROG"), Rows({{"Coder"}}));
    EXPECT_EQ(title("SYSTEM", "IT_PROG"), Rows({{"Programmer"}})) << "not committed";

    // The three blocks fail at different points: after the procedure has returned with its UPDATE
    // done, in the UPDATE itself because the title may not be NULL, and in the SELECT that finds
    // no row.
    const struct {
        const char* block;
        int code;
        const char* error;
    } failing[] = {
        {"BEGIN kt_retitle('AD_VP', 'Deputy', :1);\n  raise_application_error(-20002, 'no');\nEND;", 20002,
         "ORA-20002: no\nORA-06512: at line 2"},
        {"BEGIN kt_retitle('AD_VP', NULL, :1); END;", 1407,
         "ORA-01407: cannot update (\"HR\".\"JOBS\".\"JOB_TITLE\") to NULL\nORA-06512: at \"HR.KT_RETITLE\", "
         "line 4\nORA-06512: at line 1"},
        {"BEGIN kt_retitle('NO_JOB', 'x', :1); END;", 1403,
         "ORA-01403: no data found\nORA-06512: at \"HR.KT_RETITLE\", line 3\nORA-06512: at line 1"},
    };
    for (const auto& c : failing) {
        const Result failed = runBlock("HR", c.block, out);
        EXPECT_EQ(failed.code, c.code) << c.block;
        EXPECT_EQ(failed.error, c.error) << c.block;
        // In the first case 'Deputy' had already been written when the block raised, so the old
        // title shows that a procedure's change is undone with the block that called it.
        EXPECT_EQ(title("HR", "AD_VP"), Rows({{"Administration Vice President"}}))
            << "the failed block's change went back";
        // Tells undoing the block from rolling back the transaction: the latter would also have
        // removed this pending title.
        EXPECT_EQ(title("HR", "IT_PROG"), Rows({{"Coder"}})) << "the earlier block's change stays";
    }

    // A block the stand-in cannot run leaves nothing, not even what it committed before.
    const Result refused = runBlock(
        "HR", "BEGIN kt_retitle('AD_VP', 'Deputy', :1); COMMIT; EXECUTE IMMEDIATE 'SELECT 1 FROM dual'; END;",
        out);
    EXPECT_EQ(refused.code, 3001);
    // The refused block had a COMMIT ahead of the statement that cannot run, yet SYSTEM must not
    // see 'Deputy'.
    EXPECT_EQ(title("SYSTEM", "AD_VP"), Rows({{"Administration Vice President"}}));
    // That COMMIT would also have made the earlier pending 'Coder' permanent, so the old title
    // must still be what SYSTEM reads.
    EXPECT_EQ(title("SYSTEM", "IT_PROG"), Rows({{"Programmer"}}));
    // Checks HR's own view as well, where a change that was merely left uncommitted would show.
    EXPECT_EQ(title("HR", "AD_VP"), Rows({{"Administration Vice President"}}));

    // The block does nothing but commit, so what becomes visible is the title from the first
    // block, which has outlived three failures and a refusal.
    const Result committed = runBlock("HR", "BEGIN COMMIT; END;", out);
    EXPECT_EQ(committed.code, 0) << committed.error;
    EXPECT_EQ(title("SYSTEM", "IT_PROG"), Rows({{"Coder"}}));
}

// A 32-bit integer beyond its range and a NOT NULL variable given NULL raise at the statement, and
// the block's change before them goes back unless a handler takes the exception.
TEST_F(PlsqlBlockTest, AnIntegerOverflowAndANullInANotNullVariableRaiseAtTheStatement) {
    // Reads in HR's session, so an UPDATE shows here before it is committed.
    const auto minSalary = [this] {
        return run(session("HR"), "SELECT min_salary FROM jobs WHERE job_id = 'AD_VP'").rows;
    };
    const Rows before = minSalary();
    // PLS_INTEGER and BINARY_INTEGER hold -2147483648 to 2147483647. Adding 1 to the upper limit
    // overflows even when the target is a NUMBER, because both operands are 32-bit; with an
    // INTEGER operand the same sum gives 2147483648. In the NOT NULL case the null comes from a
    // query, as employee 100 has no commission.
    const struct {
        const char* block;
        int code;
        const char* error;
        const char* out; // :1 after a run that ends well
        // True only for the case whose handler takes the exception; the other blocks either fail
        // or contain no UPDATE.
        bool changed;    // the UPDATE's change stays
    } cases[] = {
        {"DECLARE i PLS_INTEGER := 2147483647; BEGIN\n  UPDATE jobs SET min_salary = 1 WHERE job_id = "
         "'AD_VP';\n"
         "  i := i + 1;\nEND;",
         1426, "ORA-01426: numeric overflow\nORA-06512: at line 3", "", false},
        {"DECLARE i BINARY_INTEGER; BEGIN\n  UPDATE jobs SET min_salary = 1 WHERE job_id = 'AD_VP';\n"
         "  i := -2147483649;\nEND;",
         1426, "ORA-01426: numeric overflow\nORA-06512: at line 3", "", false},
        {"DECLARE n NUMBER NOT NULL := 1; BEGIN\n  UPDATE jobs SET min_salary = 1 WHERE job_id = 'AD_VP';\n"
         "  SELECT commission_pct INTO n FROM employees WHERE employee_id = 100;\nEND;",
         6502, "ORA-06502: PL/SQL: numeric or value error\nORA-06512: at line 3", "", false},
        // Two PLS_INTEGERs add in 32 bits even into a NUMBER; with an INTEGER they add as numbers.
        {"DECLARE p1 PLS_INTEGER := 2147483647; p2 PLS_INTEGER := 1; n NUMBER; BEGIN\n"
         "  UPDATE jobs SET min_salary = 1 WHERE job_id = 'AD_VP';\n  n := p1 + p2;\nEND;",
         1426, "ORA-01426: numeric overflow\nORA-06512: at line 3", "", false},
        {"DECLARE p1 PLS_INTEGER := 2147483647; p2 INTEGER := 1; n NUMBER; BEGIN n := p1 + p2; :1 := n; END;",
         0, "", "2147483648", false},
        {"DECLARE n POSITIVEN := 1; m NUMBER; BEGIN\n  n := m;\nEND;", 6502,
         "ORA-06502: PL/SQL: numeric or value error\nORA-06512: at line 2", "", false},
        // The limits themselves fit; a handler takes the exception and the change stays.
        {"DECLARE i PLS_INTEGER := -2147483648; j BINARY_INTEGER := 2147483647; BEGIN :1 := i || ' ' || j; "
         "END;",
         0, "", "-2147483648 2147483647", false},
        {"DECLARE i PLS_INTEGER := 2147483647; BEGIN\n  UPDATE jobs SET min_salary = 1 WHERE job_id = "
         "'AD_VP';\n"
         "  i := i * 2;\nEXCEPTION WHEN OTHERS THEN :1 := SQLERRM;\nEND;",
         0, "", "ORA-01426: numeric overflow", true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> out;
        const Result result = runBlock("HR", c.block, out);
        EXPECT_EQ(result.code, c.code) << c.block << ": " << result.error;
        EXPECT_EQ(result.error, c.error) << c.block;
        // The blocks that end well all use :1 and not :2, so exactly one value is expected.
        if (c.code == 0)
            EXPECT_EQ(out, std::vector<std::string>{c.out}) << c.block;
        // Has to come before the ROLLBACK, as the handled case leaves its min_salary of 1
        // uncommitted.
        EXPECT_EQ(minSalary(), c.changed ? Rows({{"1"}}) : before) << c.block;
        // Returns the row to its first value, so the 1 left by a handled exception cannot reach a
        // later case.
        run(session("HR"), "ROLLBACK");
    }
}

} // namespace
