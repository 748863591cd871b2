#include "Kernel/Oracle/OciCallLayer.h"

#include "Kernel/Oracle/OciHandle.h"

#include <vector>

namespace {

// Codes of the classic call set that this layer reports in place of the library's own.
constexpr int CodeNotInSelectList = 1007;
constexpr int CodeNotLoggedOn = 1012;
constexpr int CodeLibraryUnusable = 1019;
constexpr int CodeNoData = 1403;
constexpr int CodeNullValue = 1405;
constexpr int CodeInvalidHandle = 1001;
// The library's code for a describe position past the last column.
constexpr int OciNoDescriptorForPosition = 24334;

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
    std::shared_ptr<SessionHandles> handles;
};

class OciCursor : public OracleCursorArea {
public:
    std::shared_ptr<SessionHandles> session;
    OciHandle error;
    OciHandle statement;
    Oci::ub2 statementType = 0;
    bool described = false;
    std::vector<OracleValue*> defines;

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

// Records the outcome of one library call in the area.
int record(OracleDataArea& area, const OciLibrary& library, Oci::OCIError* error, Oci::sword result) {
    if (result == Oci::Success)
        return setCode(area, 0, {});
    if (result == Oci::InvalidHandle || !error)
        return setCode(area, CodeInvalidHandle, QStringLiteral("ORA-01001: invalid cursor\n"));
    std::vector<Oci::OraText> buffer(Oci::MaxMessageSize, 0);
    Oci::sb4 code = 0;
    library.calls().errorGet(error, 1, nullptr, &code, buffer.data(), Oci::ub4(buffer.size()),
                             Oci::HtypeError);
    buffer.back() = 0;
    QString message = QString::fromUtf8(reinterpret_cast<const char*>(buffer.data()));
    if (result == Oci::SuccessWithInfo)
        return setCode(area, 0, message);
    if (message.isEmpty())
        message = bareMessage(code);
    else if (!message.endsWith(QLatin1Char('\n')))
        message += QLatin1Char('\n');
    return setCode(area, int(code), message);
}

bool usable(const OciCursor& cursor) {
    return cursor.session && cursor.statement;
}

int notOpen(OracleCursorArea& area) {
    return setCode(area, CodeInvalidHandle, QStringLiteral("ORA-01001: invalid cursor\n"));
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

    const QByteArray link = connectString.toUtf8();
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
    result = calls.sessionBegin(handles->service.as<Oci::OCISvcCtx>(), error,
                                handles->session.as<Oci::OCISession>(), Oci::CredRdbms, Oci::Default);
    passwordBytes.fill('\0');
    if (record(lda, *library, error, result) != 0)
        return lda.rc;
    handles->begun = true;
    calls.attrSet(handles->service.get(), Oci::HtypeSvcCtx, handles->session.get(), 0, Oci::AttrSession,
                  error);
    lda.handles = std::move(handles);
    return 0;
}

int OciCallLayer::logoff(OracleLogonArea& area) {
    OciLogon& lda = logonOf(area);
    if (!lda.handles)
        return setCode(lda, CodeNotLoggedOn, QStringLiteral("ORA-01012: not logged on\n"));
    const Oci::sword result = lda.handles->end();
    record(lda, *lda.handles->library, lda.handles->error.as<Oci::OCIError>(), result);
    lda.handles.reset();
    return lda.rc;
}

int OciCallLayer::openCursor(OracleCursorArea& area, OracleLogonArea& logonArea) {
    OciCursor& cda = cursorOf(area);
    OciLogon& lda = logonOf(logonArea);
    if (!lda.handles || !lda.handles->begun)
        return setCode(cda, CodeNotLoggedOn, QStringLiteral("ORA-01012: not logged on\n"));
    const auto& library = lda.handles->library;
    cda.session = lda.handles;
    cda.error = OciHandle::allocate(library, lda.handles->env.get(), Oci::HtypeError);
    cda.statement = OciHandle::allocate(library, lda.handles->env.get(), Oci::HtypeStmt);
    if (!cda.error || !cda.statement) {
        cda.statement.reset();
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
    cda.described = false;
    cda.defines.clear();
    const Oci::sword result = cda.calls().stmtPrepare(cda.stmt(), cda.err(),
                                                      reinterpret_cast<const Oci::OraText*>(text.constData()),
                                                      Oci::ub4(text.size()), Oci::NativeSyntax, Oci::Default);
    if (record(cda, *cda.session->library, cda.err(), result) != 0)
        return cda.rc;
    cda.statementType = 0;
    cda.calls().attrGet(cda.statement.get(), Oci::HtypeStmt, &cda.statementType, nullptr, Oci::AttrStmtType,
                        cda.err());
    return 0;
}

int OciCallLayer::bindByNumber(OracleCursorArea& area, int position, OracleValue& value) {
    OciCursor& cda = cursorOf(area);
    if (!usable(cda))
        return notOpen(cda);
    Oci::OCIBind* bind = nullptr;
    const Oci::sword result = cda.calls().bindByPos(
        cda.stmt(), &bind, cda.err(), Oci::ub4(position), value.bytes.data(), Oci::sb4(value.bytes.size()),
        Oci::SqltStr, &value.indicator, nullptr, nullptr, 0, nullptr, Oci::Default);
    return record(cda, *cda.session->library, cda.err(), result);
}

int OciCallLayer::describe(OracleCursorArea& area, int position, OracleColumn& column) {
    OciCursor& cda = cursorOf(area);
    if (!usable(cda))
        return notOpen(cda);
    if (describeStatement(cda) != 0)
        return cda.rc;
    const auto& calls = cda.calls();
    void* parameter = nullptr;
    const Oci::sword result =
        calls.paramGet(cda.statement.get(), Oci::HtypeStmt, cda.err(), &parameter, Oci::ub4(position));
    if (record(cda, *cda.session->library, cda.err(), result) != 0) {
        if (cda.rc == OciNoDescriptorForPosition)
            setCode(cda, CodeNotInSelectList, QStringLiteral("ORA-01007: variable not in select list\n"));
        return cda.rc;
    }
    Oci::ub2 size = 0, type = 0, displaySize = 0;
    Oci::OraText* name = nullptr;
    Oci::ub4 nameLength = 0;
    calls.attrGet(parameter, Oci::DtypeParam, &size, nullptr, Oci::AttrDataSize, cda.err());
    calls.attrGet(parameter, Oci::DtypeParam, &type, nullptr, Oci::AttrDataType, cda.err());
    calls.attrGet(parameter, Oci::DtypeParam, &displaySize, nullptr, Oci::AttrDispSize, cda.err());
    calls.attrGet(parameter, Oci::DtypeParam, &name, &nameLength, Oci::AttrName, cda.err());
    column.size = size;
    // A ROWID is described as its descriptor type; callers know it by its classic code.
    constexpr int ClassicRowid = 11;
    column.type = type == Oci::SqltRowidDescriptor ? ClassicRowid : type;
    column.displaySize = displaySize;
    column.name =
        name ? QString::fromUtf8(reinterpret_cast<const char*>(name), qsizetype(nameLength)) : QString();
    calls.descriptorFree(parameter, Oci::DtypeParam);
    return 0;
}

int OciCallLayer::define(OracleCursorArea& area, int position, OracleValue& value) {
    OciCursor& cda = cursorOf(area);
    if (!usable(cda))
        return notOpen(cda);
    Oci::OCIDefine* define = nullptr;
    const Oci::sword result = cda.calls().defineByPos(
        cda.stmt(), &define, cda.err(), Oci::ub4(position), value.bytes.data(), Oci::sb4(value.bytes.size()),
        Oci::SqltStr, &value.indicator, nullptr, nullptr, Oci::Default);
    if (record(cda, *cda.session->library, cda.err(), result) == 0)
        cda.defines.push_back(&value);
    return cda.rc;
}

int OciCallLayer::execute(OracleCursorArea& area) {
    OciCursor& cda = cursorOf(area);
    if (!usable(cda))
        return notOpen(cda);
    // A query is executed without fetching; everything else once.
    const Oci::ub4 iterations = cda.statementType == Oci::StmtSelect ? 0 : 1;
    const Oci::sword result =
        cda.calls().stmtExecute(cda.session->service.as<Oci::OCISvcCtx>(), cda.stmt(), cda.err(), iterations,
                                0, nullptr, nullptr, Oci::Default);
    if (record(cda, *cda.session->library, cda.err(), result) == 0)
        cda.described = true; // an executed query describes its columns without asking again
    return cda.rc;
}

int OciCallLayer::fetch(OracleCursorArea& area) {
    OciCursor& cda = cursorOf(area);
    if (!usable(cda))
        return notOpen(cda);
    const Oci::sword result =
        cda.calls().stmtFetch2(cda.stmt(), cda.err(), 1, Oci::FetchNext, 0, Oci::Default);
    if (result == Oci::NoData)
        return setCode(cda, CodeNoData, QStringLiteral("ORA-01403: no data found\n"));
    if (record(cda, *cda.session->library, cda.err(), result) != 0)
        return cda.rc;
    bool hasNull = false;
    for (OracleValue* value : cda.defines) {
        if (value->indicator == -1) {
            hasNull = true;
            if (!value->bytes.isEmpty())
                value->bytes[0] = '\0';
        }
    }
    if (hasNull)
        return setCode(cda, CodeNullValue, QStringLiteral("ORA-01405: fetched column value is NULL\n"));
    return 0;
}

int OciCallLayer::cancel(OracleCursorArea& area) {
    OciCursor& cda = cursorOf(area);
    if (!cda.session)
        return notOpen(cda);
    const auto& handles = *cda.session;
    auto* error = handles.breakError.as<Oci::OCIError>();
    handles.calls().breakCall(handles.service.get(), error);
    handles.calls().reset(handles.service.get(), error);
    return 0;
}

int OciCallLayer::closeCursor(OracleCursorArea& area) {
    OciCursor& cda = cursorOf(area);
    if (!usable(cda))
        return notOpen(cda);
    cda.defines.clear();
    cda.statement.reset();
    cda.error.reset();
    cda.session.reset();
    return setCode(cda, 0, {});
}

QString OciCallLayer::errorMessage(const OracleDataArea& area, int code) const {
    if (code == area.rc && !area.message.isEmpty())
        return area.message;
    return bareMessage(code);
}
