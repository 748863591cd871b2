#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

// What every call leaves behind: the Oracle code of the area's last call (0 success, 1403 end
// of data, 1405 a row with a NULL column, 24345 a row with a value cut to its buffer, 1007 a
// position past the last column, otherwise the server's code, or the client's status when it
// failed without a message) and the message that belongs to it. A call that succeeded with
// information (a PL/SQL unit created with compile errors, a password about to expire) keeps
// that information's code and message here while the call itself answers success.
class OracleDataArea {
public:
    virtual ~OracleDataArea() = default;
    int rc = 0;
    QString message;
};

// One session: the logon data area.
class OracleLogonArea : public OracleDataArea {};

// One statement on a session: the cursor data area.
class OracleCursorArea : public OracleDataArea {};

// A described select-list column, with the type codes of the classic call set (1 VARCHAR2,
// 2 NUMBER, 8 LONG, 11 ROWID, 12 DATE, 23 RAW, 96 CHAR, ...).
struct OracleColumn {
    int size = 0;
    int type = 0;
    QString name;
    int displaySize = 0;
};

// A value passed as a zero-terminated UTF-8 text, in or out. The owner keeps it at one address
// from the bind or define until the cursor is closed; the call layer writes into its bytes.
struct OracleValue {
    QByteArray bytes;
    // -1: NULL (after a fetch, or bound as an output that starts as NULL); after a fetch -2 or
    // the value's whole length when it was cut to the buffer.
    std::int16_t indicator = 0;

    // The text up to its terminator.
    QString text() const;
    // A buffer of the given capacity (terminator included) holding the text, cut at a whole
    // character when it is longer.
    void assign(const QString& value, qsizetype capacity);
};

// The calls of the Oracle client in the shape the connection and cursor use them: logon, log
// off, open cursor, parse, bind by number, describe, define, execute, fetch, cancel, close
// cursor and error message. Every call returns 0 when it succeeded (with information or
// without), else the area's new return code; fetch also answers 1405 and 24345 for a row.
class OracleCallLayer {
public:
    virtual ~OracleCallLayer() = default;

    // The layer over the client library of the current settings.
    static OracleCallLayer& instance();

    virtual std::unique_ptr<OracleLogonArea> newLogonArea() = 0;
    virtual std::unique_ptr<OracleCursorArea> newCursorArea() = 0;

    virtual int logon(OracleLogonArea& lda, const QString& user, const QString& password,
                      const QString& connectString) = 0;
    virtual int logoff(OracleLogonArea& lda) = 0;
    // The cursor belongs to the session from now on; it stays usable (failing) after a log off.
    virtual int openCursor(OracleCursorArea& cda, OracleLogonArea& lda) = 0;
    // Deferred: errors in the text surface at the next describe or execute.
    virtual int parse(OracleCursorArea& cda, const QString& statement) = 0;
    // The value's indicator says whether it goes in as NULL, as an output placeholder should.
    virtual int bindByNumber(OracleCursorArea& cda, int position, OracleValue& value) = 0;
    virtual int describe(OracleCursorArea& cda, int position, OracleColumn& column) = 0;
    // The value receives the column as text: large objects of characters as they are, binary
    // ones in hexadecimal digits, as the client shows RAW columns.
    virtual int define(OracleCursorArea& cda, int position, OracleValue& value) = 0;
    virtual int execute(OracleCursorArea& cda) = 0;
    // The number of rows the cursor's last execute inserted, updated or deleted (0 before one).
    virtual unsigned rowsProcessed(const OracleCursorArea& cda) const = 0;
    virtual int fetch(OracleCursorArea& cda) = 0;
    // Breaks the call that runs on the cursor's session; safe from another thread.
    virtual int cancel(OracleCursorArea& cda) = 0;
    // Breaks the call that runs on the session, whichever cursor made it; safe from another thread.
    virtual int cancelSession(OracleLogonArea& lda) = 0;
    // From any thread, for a logon nobody waits for any more: the attach or session begin under
    // way is broken at the server, and the logon ends before its next call. True when a logon
    // was under way.
    virtual bool giveUpLogon(OracleLogonArea& lda) = 0;
    // From any thread: the attach or session begin under way is broken at the server and that
    // logon ends before its next call; a later logon of the area runs as usual. True when a
    // logon was under way.
    virtual bool breakLogon(OracleLogonArea& lda) = 0;
    virtual int closeCursor(OracleCursorArea& cda) = 0;
    // The message of a code as the area received it (the server's text, ending in a line feed),
    // or the bare code for one the area never saw.
    virtual QString errorMessage(const OracleDataArea& area, int code) const = 0;
};
