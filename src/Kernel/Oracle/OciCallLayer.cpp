#include "Kernel/Oracle/OciCallLayer.h"

#include "Kernel/Oracle/OciHandle.h"

#include <QCoreApplication>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// Codes of the classic call set that this layer reports in place of the library's own.
constexpr int CodeInvalidCursor = 1001;
constexpr int CodeNotInSelectList = 1007;
constexpr int CodeNotLoggedOn = 1012;
constexpr int CodeCancelled = 1013;
constexpr int CodeLibraryUnusable = 1019;
constexpr int CodeNoData = 1403;
constexpr int CodeNullValue = 1405;
// The library's codes for a missing describe descriptor, a fetched value cut to its buffer and a
// statement of no length.
constexpr int CodeNoDescriptor = 24334;
constexpr int CodeValueCut = 24345;
constexpr int CodeNotPrepared = 24337;
constexpr int CodeEmptyStatement = 24373;
// The classic type code of a ROWID, which the library describes as its descriptor type.
constexpr int ClassicRowid = 11;
// Rows the client brings per round trip; the cursor still hands them out one at a time.
constexpr Oci::ub4 PrefetchRows = 100;

QString tr(const char* text) {
    return QCoreApplication::translate("OciCallLayer", text);
}

// The handles of one session. Its cursors share them, so a cursor never outlives what it uses.
struct SessionHandles {
    std::shared_ptr<const OciLibrary> library;
    OciHandle env;
    OciHandle error;
    OciHandle breakError; // breaks come from another thread and must not share the error handle
    OciHandle server;
    OciHandle service;
    OciHandle session;
    bool attached = false;
    bool begun = false;

    ~SessionHandles() { end(); }
    SessionHandles() = default;
    SessionHandles(const SessionHandles&) = delete;
    SessionHandles& operator=(const SessionHandles&) = delete;

    const OciLibrary::Functions& calls() const { return library->calls(); }

    Oci::sword end() {
        Oci::sword result = Oci::Success;
        if (begun)
            result = calls().sessionEnd(service.as<Oci::OCISvcCtx>(), error.as<Oci::OCIError>(),
                                        session.as<Oci::OCISession>(), Oci::Default);
        begun = false;
        if (attached) {
            const Oci::sword detached =
                calls().serverDetach(server.as<Oci::OCIServer>(), error.as<Oci::OCIError>(), Oci::Default);
            if (result == Oci::Success)
                result = detached;
        }
        attached = false;
        return result;
    }
};

class OciLogon : public OracleLogonArea {
public:
    // The session thread reads handles as it likes; it writes them, and any other thread reads
    // them, under logonLock (current(), take()).
    std::shared_ptr<SessionHandles> handles;
    // Under logonLock as well: the handles of the logon under way, which another thread breaks at
    // the server, whether that logon was broken (it then ends before its next call), and whether
    // every logon was given up.
    std::mutex logonLock;
    std::shared_ptr<SessionHandles> loggingOn;
    bool broken = false;
    bool givenUp = false;

    // The session's handles, for another thread: they stay while it uses them.
    std::shared_ptr<SessionHandles> current() {
        std::lock_guard lock(logonLock);
        return handles;
    }
    void take(std::shared_ptr<SessionHandles> next) {
        std::lock_guard lock(logonLock);
        handles = std::move(next);
    }
    // Breaks the attach or session begin under way on its server handle: the session handle's
    // call may be the attach, before any session. False when no logon is under way. Under
    // logonLock.
    bool breakLogon() {
        if (!loggingOn)
            return false;
        broken = true;
        const SessionHandles& under = *loggingOn;
        under.calls().breakCall(under.server.get(), under.breakError.as<Oci::OCIError>());
        return true;
    }
};

// The logon's handles are there for a break from another thread while it lasts.
class LogonUnderWay {
public:
    LogonUnderWay(OciLogon& lda, std::shared_ptr<SessionHandles> handles) : m_lda(lda) {
        std::lock_guard lock(m_lda.logonLock);
        m_lda.loggingOn = std::move(handles);
        m_lda.broken = false;
    }
    ~LogonUnderWay() {
        std::lock_guard lock(m_lda.logonLock);
        m_lda.loggingOn.reset();
    }
    LogonUnderWay(const LogonUnderWay&) = delete;
    LogonUnderWay& operator=(const LogonUnderWay&) = delete;

    // Given up for good, or this logon broken.
    bool GivenUp() const {
        std::lock_guard lock(m_lda.logonLock);
        return m_lda.givenUp || m_lda.broken;
    }

private:
    OciLogon& m_lda;
};

// One defined column: the caller's value and what the library reports beside it at each fetch.
struct DefinedColumn {
    OracleValue* value = nullptr;
    Oci::ub2 external = Oci::SqltStr;
    QByteArray raw; // a binary column's bytes as fetched, before they become hexadecimal digits
    bool wideLength = false;
    Oci::ub2 shortLength = 0;
    Oci::ub4 length = 0;
    Oci::ub2 columnCode = 0;

    bool isNull() const { return value->indicator == -1; }
    bool isCut() const {
        return value->indicator == -2 || value->indicator > 0 || columnCode == Oci::ColumnTruncated;
    }
    // Turns what the library wrote into the zero-terminated text the caller reads.
    void finish() {
        QByteArray& text = value->bytes;
        if (isNull()) {
            text[0] = '\0';
            return;
        }
        const qsizetype returned = wideLength ? qsizetype(length) : qsizetype(shortLength);
        if (external == Oci::SqltLng) {
            text[qMin(returned, text.size() - 1)] = '\0';
        } else if (external == Oci::SqltLbi) {
            static constexpr char digits[] = "0123456789ABCDEF";
            const qsizetype count = qMin(returned, raw.size());
            for (qsizetype i = 0; i < count; ++i) {
                const auto byte = static_cast<unsigned char>(raw[i]);
                text[2 * i] = digits[byte >> 4];
                text[2 * i + 1] = digits[byte & 0x0F];
            }
            text[2 * count] = '\0';
        }
        // A zero-terminated string arrives terminated.
    }
};

class OciCursor : public OracleCursorArea {
public:
    std::shared_ptr<SessionHandles> session;
    OciHandle error;
    OciHandle statement; // released before the error handle it is released with
    Oci::ub2 statementType = 0;
    bool described = false;
    std::optional<Oci::ub4> columnCount;
    // The library holds the addresses of these lengths and codes until the next prepare.
    std::deque<DefinedColumn> defines;

    const OciLibrary::Functions& calls() const { return session->calls(); }
    Oci::OCIError* err() const { return error.as<Oci::OCIError>(); }
    Oci::OCIStmt* stmt() const { return statement.as<Oci::OCIStmt>(); }
};

OciLogon& logonOf(OracleLogonArea& area) {
    return static_cast<OciLogon&>(area);
}
OciCursor& cursorOf(OracleCursorArea& area) {
    return static_cast<OciCursor&>(area);
}

int setCode(OracleDataArea& area, int code, const QString& message) {
    area.rc = code;
    area.message = message;
    return code;
}

QString bareMessage(int code) {
    return QStringLiteral("ORA-%1\n").arg(code, 5, 10, QLatin1Char('0'));
}

// The first error record of the handle: its code (0 when there is none) and its message.
Oci::sb4 readRecord(const OciLibrary& library, Oci::OCIError* error, QString& message) {
    if (!error)
        return 0;
    std::vector<Oci::OraText> buffer(Oci::MaxMessageSize, 0);
    Oci::sb4 code = 0;
    if (library.calls().errorGet(error, 1, nullptr, &code, buffer.data(), Oci::ub4(buffer.size()),
                                 Oci::HtypeError) != Oci::Success)
        return 0;
    buffer.back() = 0;
    message = QString::fromUtf8(reinterpret_cast<const char*>(buffer.data()));
    if (message.isEmpty())
        message = bareMessage(code);
    else if (!message.endsWith(QLatin1Char('\n')))
        message += QLatin1Char('\n');
    return code;
}

// Records the outcome of one library call in the area and answers 0 when the call succeeded.
// Only an error and a success with information leave a record to read; after any other status
// the handle may still hold an older call's record, so the status itself is the code.
int record(OracleDataArea& area, const OciLibrary& library, Oci::OCIError* error, Oci::sword status) {
    if (status == Oci::Success)
        return setCode(area, 0, {});
    if (status == Oci::InvalidHandle)
        return setCode(area, status,
                       tr("The Oracle client rejected a handle as invalid (OCI_INVALID_HANDLE).\n"));
    if (status != Oci::Error && status != Oci::SuccessWithInfo)
        return setCode(area, status,
                       tr("The Oracle client answered the unexpected status %1.\n").arg(status));
    QString message;
    const Oci::sb4 code = readRecord(library, error, message);
    if (status == Oci::SuccessWithInfo) {
        // The call did its work; its information stays for the caller to read.
        setCode(area, int(code), message);
        return 0;
    }
    if (code == 0)
        return setCode(area, status, tr("The Oracle client reported an error without a message.\n"));
    return setCode(area, int(code), message);
}

bool usable(const OciCursor& cursor) {
    return cursor.session && cursor.error;
}

int notOpen(OracleCursorArea& area) {
    return setCode(area, CodeInvalidCursor, QStringLiteral("ORA-01001: invalid cursor\n"));
}

// Non-zero when the cursor cannot take a call on its statement: not open, or its statement was
// never prepared, in which case the failed prepare's code stands.
int unusable(OciCursor& cursor) {
    if (!usable(cursor))
        return notOpen(cursor);
    if (cursor.statement)
        return 0;
    return cursor.rc != 0 ? cursor.rc
                          : setCode(cursor, CodeNotPrepared,
                                    QStringLiteral("ORA-24337: statement handle not prepared\n"));
}

// The describe of a statement that was only prepared: the server parses it and reports its columns.
int describeStatement(OciCursor& cursor) {
    if (cursor.described)
        return 0;
    const Oci::sword result =
        cursor.calls().stmtExecute(cursor.session->service.as<Oci::OCISvcCtx>(), cursor.stmt(), cursor.err(),
                                   0, 0, nullptr, nullptr, Oci::DescribeOnly);
    if (record(cursor, *cursor.session->library, cursor.err(), result) != 0)
        return cursor.rc;
    cursor.described = true;
    return 0;
}

// Describes the column at the position, answering 1007 past the last one. The statement's column
// count bounds the positions, so the library is never asked for a descriptor it does not have.
int describeColumn(OciCursor& cursor, int position, OracleColumn& column, Oci::ub2& internalType) {
    if (describeStatement(cursor) != 0)
        return cursor.rc;
    const auto& calls = cursor.calls();
    const OciLibrary& library = *cursor.session->library;
    if (!cursor.columnCount) {
        Oci::ub4 count = 0;
        const Oci::sword result = calls.attrGet(cursor.statement.get(), Oci::HtypeStmt, &count, nullptr,
                                                Oci::AttrParamCount, cursor.err());
        if (record(cursor, library, cursor.err(), result) != 0)
            return cursor.rc;
        cursor.columnCount = count;
    }
    if (position < 1 || Oci::ub4(position) > *cursor.columnCount)
        return setCode(cursor, CodeNotInSelectList,
                       QStringLiteral("ORA-01007: variable not in select list\n"));
    void* parameter = nullptr;
    const Oci::sword result =
        calls.paramGet(cursor.statement.get(), Oci::HtypeStmt, cursor.err(), &parameter, Oci::ub4(position));
    if (record(cursor, library, cursor.err(), result) != 0)
        return cursor.rc;
    if (!parameter)
        return setCode(cursor, CodeNoDescriptor,
                       QStringLiteral("ORA-24334: no descriptor for this position\n"));
    Oci::ub2 size = 0, type = 0;
    Oci::ub4 displaySize = 0;
    Oci::OraText* name = nullptr;
    Oci::ub4 nameLength = 0;
    calls.attrGet(parameter, Oci::DtypeParam, &size, nullptr, Oci::AttrDataSize, cursor.err());
    calls.attrGet(parameter, Oci::DtypeParam, &type, nullptr, Oci::AttrDataType, cursor.err());
    calls.attrGet(parameter, Oci::DtypeParam, &displaySize, nullptr, Oci::AttrDispSize, cursor.err());
    calls.attrGet(parameter, Oci::DtypeParam, &name, &nameLength, Oci::AttrName, cursor.err());
    column.size = size;
    column.type = type == Oci::SqltRowidDescriptor ? ClassicRowid : type;
    column.displaySize = int(displaySize);
    column.name =
        name ? QString::fromUtf8(reinterpret_cast<const char*>(name), qsizetype(nameLength)) : QString();
    calls.descriptorFree(parameter, Oci::DtypeParam);
    internalType = type;
    return 0;
}

// The type a column is defined as: large objects as the documentation names for their data,
// everything else as a zero-terminated string.
Oci::ub2 externalTypeOf(Oci::ub2 internalType) {
    switch (internalType) {
    case Oci::SqltClob:
        return Oci::SqltLng;
    case Oci::SqltBlob:
        return Oci::SqltLbi;
    default:
        return Oci::SqltStr;
    }
}

} // namespace

OracleCallLayer& OracleCallLayer::instance() {
    static OciCallLayer layer;
    return layer;
}

std::unique_ptr<OracleLogonArea> OciCallLayer::newLogonArea() {
    return std::make_unique<OciLogon>();
}

std::unique_ptr<OracleCursorArea> OciCallLayer::newCursorArea() {
    return std::make_unique<OciCursor>();
}

int OciCallLayer::logon(OracleLogonArea& area, const QString& user, const QString& password,
                        const QString& connectString) {
    OciLogon& lda = logonOf(area);
    auto library = OciLibrary::current();
    if (!library->isLoaded())
        return setCode(lda, CodeLibraryUnusable, library->failure() + QLatin1Char('\n'));
    auto handles = std::make_shared<SessionHandles>();
    handles->library = library;
    const auto& calls = library->calls();
    void* env = nullptr;
    if (calls.envNlsCreate(reinterpret_cast<Oci::OCIEnv**>(&env), Oci::Threaded, nullptr, nullptr, nullptr,
                           nullptr, 0, nullptr, Oci::CharsetUtf8, Oci::CharsetUtf8) != Oci::Success ||
        !env)
        return setCode(lda, CodeLibraryUnusable,
                       QStringLiteral("ORA-01019: unable to allocate memory in the user side\n"));
    handles->env = OciHandle(library, env, Oci::HtypeEnv);
    handles->error = OciHandle::allocate(library, env, Oci::HtypeError);
    handles->breakError = OciHandle::allocate(library, env, Oci::HtypeError);
    handles->server = OciHandle::allocate(library, env, Oci::HtypeServer);
    handles->service = OciHandle::allocate(library, env, Oci::HtypeSvcCtx);
    handles->session = OciHandle::allocate(library, env, Oci::HtypeSession);
    if (!handles->error || !handles->breakError || !handles->server || !handles->service || !handles->session)
        return setCode(lda, CodeLibraryUnusable,
                       QStringLiteral("ORA-01019: unable to allocate memory in the user side\n"));
    auto* error = handles->error.as<Oci::OCIError>();
    const LogonUnderWay underWay(lda, handles);
    const QString cancelled = QStringLiteral("ORA-01013: user requested cancel of current operation\n");

    const QByteArray link = connectString.toUtf8();
    if (underWay.GivenUp())
        return setCode(lda, CodeCancelled, cancelled);
    Oci::sword result = calls.serverAttach(handles->server.as<Oci::OCIServer>(), error,
                                           reinterpret_cast<const Oci::OraText*>(link.constData()),
                                           Oci::sb4(link.size()), Oci::Default);
    if (record(lda, *library, error, result) != 0)
        return lda.rc;
    handles->attached = true;
    calls.attrSet(handles->service.get(), Oci::HtypeSvcCtx, handles->server.get(), 0, Oci::AttrServer, error);

    QByteArray userBytes = user.toUtf8();
    QByteArray passwordBytes = password.toUtf8();
    calls.attrSet(handles->session.get(), Oci::HtypeSession, userBytes.data(), Oci::ub4(userBytes.size()),
                  Oci::AttrUsername, error);
    calls.attrSet(handles->session.get(), Oci::HtypeSession, passwordBytes.data(),
                  Oci::ub4(passwordBytes.size()), Oci::AttrPassword, error);
    if (underWay.GivenUp()) {
        passwordBytes.fill('\0');
        return setCode(lda, CodeCancelled, cancelled);
    }
    result = calls.sessionBegin(handles->service.as<Oci::OCISvcCtx>(), error,
                                handles->session.as<Oci::OCISession>(), Oci::CredRdbms, Oci::Default);
    passwordBytes.fill('\0');
    if (record(lda, *library, error, result) != 0)
        return lda.rc;
    handles->begun = true;
    calls.attrSet(handles->service.get(), Oci::HtypeSvcCtx, handles->session.get(), 0, Oci::AttrSession,
                  error);
    lda.take(std::move(handles));
    return 0;
}

int OciCallLayer::logoff(OracleLogonArea& area) {
    OciLogon& lda = logonOf(area);
    if (!lda.handles)
        return setCode(lda, CodeNotLoggedOn, QStringLiteral("ORA-01012: not logged on\n"));
    const Oci::sword result = lda.handles->end();
    const int code = record(lda, *lda.handles->library, lda.handles->error.as<Oci::OCIError>(), result);
    lda.take(nullptr);
    return code;
}

int OciCallLayer::openCursor(OracleCursorArea& area, OracleLogonArea& logonArea) {
    OciCursor& cda = cursorOf(area);
    OciLogon& lda = logonOf(logonArea);
    if (!lda.handles || !lda.handles->begun)
        return setCode(cda, CodeNotLoggedOn, QStringLiteral("ORA-01012: not logged on\n"));
    const auto& library = lda.handles->library;
    cda.session = lda.handles;
    cda.error = OciHandle::allocate(library, lda.handles->env.get(), Oci::HtypeError);
    if (!cda.error) {
        cda.session.reset();
        return setCode(cda, CodeLibraryUnusable,
                       QStringLiteral("ORA-01019: unable to allocate memory in the user side\n"));
    }
    return setCode(cda, 0, {});
}

int OciCallLayer::parse(OracleCursorArea& area, const QString& statement) {
    OciCursor& cda = cursorOf(area);
    if (!usable(cda))
        return notOpen(cda);
    const QByteArray text = statement.toUtf8();
    cda.statement.reset();
    cda.described = false;
    cda.columnCount.reset();
    cda.defines.clear();
    // The library takes no statement of length 0.
    if (text.isEmpty())
        return setCode(cda, CodeEmptyStatement,
                       tr("The statement is empty: there is nothing to send to the server.\n"));
    Oci::OCIStmt* prepared = nullptr;
    const Oci::sword result =
        cda.calls().stmtPrepare2(cda.session->service.as<Oci::OCISvcCtx>(), &prepared, cda.err(),
                                 reinterpret_cast<const Oci::OraText*>(text.constData()),
                                 Oci::ub4(text.size()), nullptr, 0, Oci::NativeSyntax, Oci::Default);
    OciHandle owned(cda.session->library, prepared, Oci::HtypeStmt, cda.err());
    if (record(cda, *cda.session->library, cda.err(), result) != 0)
        return cda.rc;
    cda.statement = std::move(owned);
    cda.statementType = 0;
    cda.calls().attrGet(cda.statement.get(), Oci::HtypeStmt, &cda.statementType, nullptr, Oci::AttrStmtType,
                        cda.err());
    // Only a hint: a client that refuses it fetches row by row as before.
    Oci::ub4 prefetch = PrefetchRows;
    cda.calls().attrSet(cda.statement.get(), Oci::HtypeStmt, &prefetch, 0, Oci::AttrPrefetchRows, cda.err());
    return 0;
}

int OciCallLayer::bindByNumber(OracleCursorArea& area, int position, OracleValue& value) {
    OciCursor& cda = cursorOf(area);
    if (unusable(cda) != 0)
        return cda.rc;
    if (value.bytes.isEmpty())
        value.bytes = QByteArray(1, '\0');
    Oci::OCIBind* bind = nullptr;
    const Oci::sword result = cda.calls().bindByPos(
        cda.stmt(), &bind, cda.err(), Oci::ub4(position), value.bytes.data(), Oci::sb4(value.bytes.size()),
        Oci::SqltStr, &value.indicator, nullptr, nullptr, 0, nullptr, Oci::Default);
    return record(cda, *cda.session->library, cda.err(), result);
}

int OciCallLayer::describe(OracleCursorArea& area, int position, OracleColumn& column) {
    OciCursor& cda = cursorOf(area);
    if (unusable(cda) != 0)
        return cda.rc;
    Oci::ub2 internalType = 0;
    return describeColumn(cda, position, column, internalType);
}

int OciCallLayer::define(OracleCursorArea& area, int position, OracleValue& value) {
    OciCursor& cda = cursorOf(area);
    if (unusable(cda) != 0)
        return cda.rc;
    OracleColumn column;
    Oci::ub2 internalType = 0;
    if (describeColumn(cda, position, column, internalType) != 0)
        return cda.rc;
    if (value.bytes.isEmpty())
        value.bytes = QByteArray(1, '\0');
    value.indicator = 0;
    DefinedColumn& defined = cda.defines.emplace_back();
    defined.value = &value;
    defined.external = externalTypeOf(internalType);
    // Room for the terminator that finish() writes after data the library does not terminate.
    void* buffer = value.bytes.data();
    Oci::sb8 size = value.bytes.size() - 1;
    if (defined.external == Oci::SqltLbi) {
        defined.raw = QByteArray(size / 2, '\0');
        buffer = defined.raw.data();
        size = defined.raw.size();
    } else if (defined.external == Oci::SqltStr) {
        size = value.bytes.size();
    }
    const auto& calls = cda.calls();
    if (!calls.defineByPos2)
        size = qMin(size, Oci::ShortLengthLimit);
    defined.wideLength = size > Oci::ShortLengthLimit;
    Oci::OCIDefine* define = nullptr;
    const Oci::sword result =
        defined.wideLength ? calls.defineByPos2(cda.stmt(), &define, cda.err(), Oci::ub4(position), buffer,
                                                size, defined.external, &value.indicator, &defined.length,
                                                &defined.columnCode, Oci::Default)
                           : calls.defineByPos(cda.stmt(), &define, cda.err(), Oci::ub4(position), buffer,
                                               Oci::sb4(size), defined.external, &value.indicator,
                                               &defined.shortLength, &defined.columnCode, Oci::Default);
    if (record(cda, *cda.session->library, cda.err(), result) != 0) {
        cda.defines.pop_back();
        return cda.rc;
    }
    return 0;
}

int OciCallLayer::execute(OracleCursorArea& area) {
    OciCursor& cda = cursorOf(area);
    if (unusable(cda) != 0)
        return cda.rc;
    // A query is executed without fetching; everything else once.
    const Oci::ub4 iterations = cda.statementType == Oci::StmtSelect ? 0 : 1;
    const Oci::sword result =
        cda.calls().stmtExecute(cda.session->service.as<Oci::OCISvcCtx>(), cda.stmt(), cda.err(), iterations,
                                0, nullptr, nullptr, Oci::Default);
    if (record(cda, *cda.session->library, cda.err(), result) != 0)
        return cda.rc;
    cda.described = true; // an executed query describes its columns without asking again
    return 0;
}

unsigned OciCallLayer::rowsProcessed(const OracleCursorArea& area) const {
    const auto& cda = static_cast<const OciCursor&>(area);
    if (!usable(cda) || !cda.statement)
        return 0;
    Oci::ub4 rows = 0;
    cda.calls().attrGet(cda.statement.get(), Oci::HtypeStmt, &rows, nullptr, Oci::AttrRowCount, cda.err());
    return rows;
}

int OciCallLayer::fetch(OracleCursorArea& area) {
    OciCursor& cda = cursorOf(area);
    if (unusable(cda) != 0)
        return cda.rc;
    const Oci::sword result =
        cda.calls().stmtFetch2(cda.stmt(), cda.err(), 1, Oci::FetchNext, 0, Oci::Default);
    if (result == Oci::NoData)
        return setCode(cda, CodeNoData, QStringLiteral("ORA-01403: no data found\n"));
    if (record(cda, *cda.session->library, cda.err(), result) != 0)
        return cda.rc;
    bool hasNull = false;
    bool cut = false;
    for (DefinedColumn& defined : cda.defines) {
        defined.finish();
        hasNull = hasNull || defined.isNull();
        cut = cut || defined.isCut();
    }
    // A cut value is never passed off as whole: the row comes with the code that says so.
    if (cut)
        return setCode(cda, CodeValueCut,
                       cda.rc == CodeValueCut
                           ? cda.message
                           : QStringLiteral("ORA-24345: A Truncation or null fetch error occurred\n"));
    if (hasNull)
        return setCode(cda, CodeNullValue, QStringLiteral("ORA-01405: fetched column value is NULL\n"));
    return 0;
}

int OciCallLayer::cancel(OracleCursorArea& area) {
    OciCursor& cda = cursorOf(area);
    if (!cda.session)
        return notOpen(cda);
    // A break alone: on a blocking session the interrupted call then fails with ORA-01013. A
    // reset belongs to non-blocking sessions only.
    const auto& handles = *cda.session;
    handles.calls().breakCall(handles.service.get(), handles.breakError.as<Oci::OCIError>());
    return 0;
}

int OciCallLayer::cancelSession(OracleLogonArea& area) {
    // The handles stay while the break is sent, should the session log off meanwhile. The area
    // is the session thread's: a break records nothing in it.
    const std::shared_ptr<SessionHandles> handles = logonOf(area).current();
    if (!handles)
        return CodeNotLoggedOn;
    handles->calls().breakCall(handles->service.get(), handles->breakError.as<Oci::OCIError>());
    return 0;
}

bool OciCallLayer::giveUpLogon(OracleLogonArea& area) {
    OciLogon& lda = logonOf(area);
    std::lock_guard lock(lda.logonLock);
    lda.givenUp = true;
    return lda.breakLogon();
}

bool OciCallLayer::breakLogon(OracleLogonArea& area) {
    OciLogon& lda = logonOf(area);
    std::lock_guard lock(lda.logonLock);
    return lda.breakLogon();
}

int OciCallLayer::closeCursor(OracleCursorArea& area) {
    OciCursor& cda = cursorOf(area);
    if (!usable(cda))
        return notOpen(cda);
    cda.statement.reset();
    cda.defines.clear();
    cda.error.reset();
    cda.session.reset();
    return setCode(cda, 0, {});
}

QString OciCallLayer::errorMessage(const OracleDataArea& area, int code) const {
    if (code == area.rc && !area.message.isEmpty())
        return area.message;
    return bareMessage(code);
}
