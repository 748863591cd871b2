// The Oracle DDL builders of the object forms on arbitrary names and values: the first byte picks
// a builder, the rest fills its fields. Every statement a builder answers must read as the
// builder's own words around whole fields: it tokenizes to its end (every quote closed), holds no
// comment and no ";" outside its quotes, and each bare word is one of the builders' fixed words or
// a field as it was given (a name the name rule left bare, a whole number). The fields that are the
// user's own SQL on purpose (a view's query, a trigger's body and WHEN condition, a column default,
// a hash expression) are left out: they go as written by design.

#include "DBUtilities/GeneratedText.h"
#include "DBUtilities/OracleClusterStatements.h"
#include "DBUtilities/OracleCollectionStatements.h"
#include "DBUtilities/OracleDatabaseLinkStatements.h"
#include "DBUtilities/OracleDirectoryStatements.h"
#include "DBUtilities/OracleIndexStatements.h"
#include "DBUtilities/OracleLibraryStatements.h"
#include "DBUtilities/OracleProfileStatements.h"
#include "DBUtilities/OracleSequenceStatements.h"
#include "DBUtilities/OracleStatements.h"
#include "DBUtilities/OracleSynonymStatements.h"
#include "DBUtilities/OracleTableStatements.h"
#include "DBUtilities/OracleTriggerStatements.h"
#include "DBUtilities/OracleUserStatements.h"
#include "DBUtilities/OracleViewStatements.h"
#include "FuzzInput.h"

#include <QSet>
#include <QStringList>
#include <cstdio>
#include <initializer_list>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// The words the builders write themselves.
const QSet<QString>& FixedWords() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word : {"ACCOUNT",
                                 "ADD",
                                 "AFTER",
                                 "ALTER",
                                 "AND",
                                 "AS",
                                 "ASC",
                                 "BEFORE",
                                 "BITMAP",
                                 "BODY",
                                 "BUFFER_POOL",
                                 "BY",
                                 "CACHE",
                                 "CHAR",
                                 "CLUSTER",
                                 "COLUMN",
                                 "COLUMNS",
                                 "COMMENT",
                                 "COMPILE",
                                 "COMPOSITE_LIMIT",
                                 "COMPRESS",
                                 "CONNECT",
                                 "CONNECT_TIME",
                                 "CPU_PER_CALL",
                                 "CPU_PER_SESSION",
                                 "CREATE",
                                 "CURRENT_USER",
                                 "CYCLE",
                                 "DATABASE",
                                 "DEBUG",
                                 "DEFAULT",
                                 "DELETE",
                                 "DESC",
                                 "DIRECTORY",
                                 "DISABLE",
                                 "DROP",
                                 "EACH",
                                 "ENABLE",
                                 "EXPIRE",
                                 "EXTERNALLY",
                                 "FAILED_LOGIN_ATTEMPTS",
                                 "FOR",
                                 "FREELIST",
                                 "FREELISTS",
                                 "FUNCTION",
                                 "GRANT",
                                 "GROUPS",
                                 "HASHKEYS",
                                 "IDENTIFIED",
                                 "IDLE_TIME",
                                 "INCREMENT",
                                 "INDEX",
                                 "INITIAL",
                                 "INITRANS",
                                 "INSERT",
                                 "INSTEAD",
                                 "INVALIDATE",
                                 "IS",
                                 "K",
                                 "LIBRARY",
                                 "LIMIT",
                                 "LINK",
                                 "LOCK",
                                 "LOGICAL_READS_PER_CALL",
                                 "LOGICAL_READS_PER_SESSION",
                                 "MAXEXTENTS",
                                 "MAXTRANS",
                                 "MAXVALUE",
                                 "MINEXTENTS",
                                 "MINVALUE",
                                 "MODIFY",
                                 "NEW",
                                 "NEXT",
                                 "NO",
                                 "NOCACHE",
                                 "NOCOMPRESS",
                                 "NOCYCLE",
                                 "NOMAXVALUE",
                                 "NOMINVALUE",
                                 "NOORDER",
                                 "NOPARALLEL",
                                 "NOT",
                                 "NULL",
                                 "OF",
                                 "OLD",
                                 "ON",
                                 "OR",
                                 "ORDER",
                                 "PACKAGE",
                                 "PARALLEL",
                                 "PASSWORD",
                                 "PASSWORD_GRACE_TIME",
                                 "PASSWORD_LIFE_TIME",
                                 "PASSWORD_LOCK_TIME",
                                 "PASSWORD_REUSE_MAX",
                                 "PASSWORD_REUSE_TIME",
                                 "PASSWORD_VERIFY_FUNCTION",
                                 "PCTFREE",
                                 "PCTINCREASE",
                                 "PCTUSED",
                                 "PRIVATE_SGA",
                                 "PROCEDURE",
                                 "PROFILE",
                                 "PUBLIC",
                                 "QUOTA",
                                 "REF",
                                 "REFERENCING",
                                 "REPLACE",
                                 "RESOURCE",
                                 "REVOKE",
                                 "ROW",
                                 "SEQUENCE",
                                 "SESSIONS_PER_USER",
                                 "SET",
                                 "SINGLE",
                                 "SIZE",
                                 "SPECIFICATION",
                                 "START",
                                 "STORAGE",
                                 "SYNONYM",
                                 "TABLE",
                                 "TABLESPACE",
                                 "TEMPORARY",
                                 "TO",
                                 "TRIGGER",
                                 "TYPE",
                                 "UNIQUE",
                                 "UNLIMITED",
                                 "UNLOCK",
                                 "UNUSED",
                                 "UPDATE",
                                 "USER",
                                 "USING",
                                 "VARRAY",
                                 "VIEW",
                                 "WITH",
                                 "SELECT",
                                 "FROM",
                                 "DUAL",
                                 "1",
                                 "TIMESTAMP",
                                 "ZONE",
                                 "TIME",
                                 "INTERVAL",
                                 "DAY",
                                 "SECOND",
                                 "0",
                                 "2",
                                 "6"}) {
            set.insert(QString::fromLatin1(word));
        }
        // The data types the grids and the collection form list, word by word.
        for (const QString& type : OracleCollectionStatements::ScalarTypes()) {
            for (const QString& word : type.split(u' ')) {
                set.insert(word);
            }
        }
        for (const char* type :
             {"LONG", "RAW", "ROWID", "VARCHAR2", "INTEGER", "NUMBER", "DATE", "KEEP", "RECYCLE"}) {
            set.insert(QString::fromLatin1(type));
        }
        return set;
    }();
    return words;
}

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#' || c.isMark();
}

// A field that can stand bare as a whole: one that holds no quote, comment or statement end, for
// those are checked wherever they stand.
bool MayStandBare(const QString& field) {
    return !field.isEmpty() && !field.contains(u'\'') && !field.contains(u'"') && !field.contains(u';') &&
           !field.contains(QLatin1String("--")) && !field.contains(QLatin1String("/*")) &&
           field.trimmed() == field;
}

// The length of the longest field that stands whole at the position, up to a word's end; 0 when
// none does.
qsizetype WholeFieldAt(const QString& statement, qsizetype at, const QSet<QString>& fields) {
    qsizetype longest = 0;
    for (const QString& field : fields) {
        const qsizetype end = at + field.size();
        if (field.size() > longest && MayStandBare(field) &&
            QStringView(statement).mid(at).startsWith(field) &&
            (end == statement.size() || !IsWordCharacter(statement[end]) || !IsWordCharacter(field.back()))) {
            longest = field.size();
        }
    }
    return longest;
}

// Whether the statement is the builder's words around whole fields, as the header says.
bool ReadsWhole(const QString& statement, const QSet<QString>& fields) {
    static const QString punctuation = QStringLiteral("(),.*@");
    const qsizetype size = statement.size();
    qsizetype at = 0;
    while (at < size) {
        const QChar c = statement[at];
        if (c.isSpace() || GeneratedText::LineBreak.contains(c)) {
            ++at;
        } else if (c == u'\'') {
            // A literal: its inner quotes doubled.
            for (++at;; ++at) {
                if (at >= size) {
                    return false;
                }
                if (statement[at] == u'\'') {
                    if (at + 1 < size && statement[at + 1] == u'\'') {
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
            }
        } else if (c == u'"') {
            // A quoted name holds no double quote.
            const qsizetype end = statement.indexOf(u'"', at + 1);
            if (end < 0) {
                return false;
            }
            at = end + 1;
        } else if (const qsizetype whole = WholeFieldAt(statement, at, fields); whole > 0) {
            at += whole;
        } else if (IsWordCharacter(c)) {
            const qsizetype start = at;
            while (at < size && IsWordCharacter(statement[at])) {
                ++at;
            }
            const QString word = statement.mid(start, at - start);
            const bool sized = word.endsWith(u'K') && fields.contains(word.chopped(1));
            if (!FixedWords().contains(word) && !sized) {
                return false;
            }
        } else if (punctuation.contains(c)) {
            ++at;
        } else {
            // A comment, a statement end or any other sign the builders never write.
            return false;
        }
    }
    return true;
}

// The fields of one build, read from the input; each field is kept as given for the check.
class Fields {
public:
    explicit Fields(FuzzedDataProvider& input) : m_input(input) {}

    QString Text() {
        const std::string bytes = m_input.ConsumeRandomLengthString(48);
        QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        m_given.insert(text);
        m_given.insert(text.trimmed());
        return text;
    }
    void Fill(std::initializer_list<QString*> fields) {
        for (QString* field : fields) {
            *field = Text();
        }
    }
    bool Flag() { return m_input.ConsumeBool(); }
    int Count(int most) { return m_input.ConsumeIntegralInRange(0, most); }
    QStringList Texts(int most) {
        QStringList texts;
        for (int n = Count(most); n > 0; --n) {
            texts << Text();
        }
        return texts;
    }
    OracleDdlValues::Storage Storage() {
        OracleDdlValues::Storage storage;
        Fill({&storage.pctFree, &storage.iniTrans, &storage.maxTrans, &storage.initialExtent,
              &storage.nextExtent, &storage.minExtents, &storage.maxExtents, &storage.pctIncrease,
              &storage.freelists, &storage.freelistGroups});
        storage.unlimited = Flag();
        return storage;
    }
    OracleDdlValues::Creation Creation() {
        return Flag() ? OracleDdlValues::Creation::New : OracleDdlValues::Creation::ReplaceLoaded;
    }
    const QSet<QString>& Given() const { return m_given; }

private:
    FuzzedDataProvider& m_input;
    QSet<QString> m_given;
};

QStringList TableStatements(Fields& f) {
    using namespace OracleTableStatements;
    Form form;
    form.schema = f.Text();
    form.table = f.Text();
    form.tablespace = f.Text();
    static_cast<OracleDdlValues::Storage&>(form.values) = f.Storage();
    form.values.comment = f.Text();
    form.values.pctUsed = f.Text();
    form.values.bufferPool = f.Text();
    form.loaded = form.values;
    if (f.Flag()) {
        form.loaded.pctFree = f.Text();
        form.loaded.bufferPool = f.Text();
        form.loaded.comment = f.Text();
    }
    for (int n = f.Count(3); n > 0; --n) {
        Column column;
        f.Fill({&column.name, &column.type, &column.length, &column.scale, &column.comment});
        column.notNull = f.Flag();
        column.dropFlag = f.Flag();
        if (f.Flag()) {
            // The dictionary's name of the column's type.
            static const char* const loadedTypes[] = {"NUMBER",
                                                      "VARCHAR2",
                                                      "DATE",
                                                      "TIMESTAMP(6)",
                                                      "TIMESTAMP(6) WITH TIME ZONE",
                                                      "INTERVAL DAY(2) TO SECOND(6)"};
            column.current = Column::Current{QString::fromLatin1(loadedTypes[f.Count(5)]),
                                             f.Text(),
                                             f.Text(),
                                             f.Flag(),
                                             QString(),
                                             f.Flag()};
            column.loadedComment = f.Text();
        }
        form.columns.push_back(column);
    }
    const Built built = f.Flag() ? Create(form) : Alter(form);
    QStringList texts;
    for (const Statement& statement : built.statements) {
        texts << statement.text;
    }
    return texts;
}

QStringList ClusterStatements(Fields& f) {
    using namespace OracleClusterStatements;
    Form form;
    form.schema = f.Text();
    form.cluster = f.Text();
    for (int n = f.Count(3); n > 0; --n) {
        form.columns.push_back({f.Text(), f.Text(), f.Text(), f.Text()});
    }
    form.index = f.Flag();
    form.singleTable = f.Flag();
    form.tablespace = f.Text();
    f.Fill({&form.pctFree, &form.pctUsed, &form.size, &form.iniTrans, &form.maxTrans, &form.hashKeys,
            &form.degree});
    form.noParallel = f.Flag();
    form.cache = f.Flag();
    const int display = f.Flag() ? 1 : 0;
    return {(f.Flag() ? Create(form, display) : Alter(form, display)).statement};
}

QStringList CollectionStatement(Fields& f) {
    using namespace OracleCollectionStatements;
    Form form;
    form.schema = f.Text();
    form.varray = f.Flag();
    form.name = f.Text();
    form.size = f.Text();
    form.elementOwner = f.Flag() ? f.Text() : QString();
    form.elementType = f.Text();
    form.reference = f.Flag();
    form.length = f.Text();
    form.scale = f.Text();
    form.creation = f.Creation();
    return {Create(form).statement};
}

QStringList LinkStatement(Fields& f) {
    using namespace OracleDatabaseLinkStatements;
    const Form form{f.Flag(), f.Text(), f.Text(), f.Text(), f.Text()};
    return {Create(form).statement};
}

QStringList PathStatements(Fields& f) {
    if (f.Flag()) {
        const OracleDirectoryStatements::Form form{f.Text(), f.Text(), f.Text()};
        return {(f.Flag() ? OracleDirectoryStatements::Create(form) : OracleDirectoryStatements::Alter(form))
                    .statement};
    }
    const OracleLibraryStatements::Form form{f.Text(), f.Text(), f.Text(), f.Text()};
    return {
        (f.Flag() ? OracleLibraryStatements::Create(form) : OracleLibraryStatements::Alter(form)).statement};
}

QStringList IndexStatement(Fields& f) {
    using namespace OracleIndexStatements;
    Form form;
    form.schema = f.Text();
    form.index = f.Text();
    form.unique = f.Flag();
    form.bitmap = f.Flag();
    form.table = f.Text();
    form.cluster = f.Flag() ? f.Text() : QString();
    form.columns = f.Texts(3);
    form.ascending = f.Flag();
    form.compress = f.Flag();
    form.prefixLength = f.Text();
    form.tablespace = f.Text();
    form.bufferPool = f.Text();
    form.values = f.Storage();
    form.loaded = f.Flag() ? f.Storage() : form.values;
    return {(f.Flag() ? Create(form) : Alter(form)).statement};
}

QStringList ProfileStatement(Fields& f) {
    using namespace OracleProfileStatements;
    Form form;
    form.profile = f.Text();
    for (QString& limit : form.values.limits) {
        limit = f.Text();
    }
    form.values.verifyDefault = f.Flag();
    form.values.verifyFunction = f.Text();
    for (QString& limit : form.loadedLimits) {
        limit = f.Flag() ? f.Text() : QString();
    }
    form.loadedVerify = f.Text();
    return {(f.Flag() ? Create(form) : Alter(form)).statement};
}

QStringList SequenceStatement(Fields& f) {
    using namespace OracleSequenceStatements;
    const auto values = [&f] {
        Values read;
        f.Fill({&read.increment, &read.start, &read.minValue, &read.maxValue, &read.cacheSize});
        read.cycle = f.Flag();
        read.order = f.Flag();
        read.cache = f.Flag();
        return read;
    };
    Form form;
    form.schema = f.Text();
    form.sequence = f.Text();
    form.values = values();
    form.loaded = values();
    return {(f.Flag() ? Create(form) : Alter(form)).statement};
}

QStringList SynonymStatement(Fields& f) {
    const OracleSynonymStatements::Form form{f.Text(), f.Text(), f.Flag(), f.Text(), f.Text(), f.Text()};
    return {OracleSynonymStatements::Create(form).statement};
}

QStringList TriggerStatement(Fields& f) {
    using namespace OracleTriggerStatements;
    Header header;
    header.schema = f.Text();
    header.trigger = f.Text();
    header.tableOwner = f.Text();
    header.table = f.Text();
    header.timing = static_cast<Timing>(f.Count(3));
    header.onInsert = f.Flag();
    header.onUpdate = f.Flag();
    header.onDelete = f.Flag();
    header.updateColumns = f.Texts(3);
    header.eachRow = f.Flag();
    header.newName = f.Text();
    header.oldName = f.Text();
    header.enabled = f.Flag();
    header.creation = f.Creation();
    return {Create(header, QString()).statement};
}

QStringList UserStatements(Fields& f) {
    using namespace OracleUserStatements;
    const auto account = [&f] {
        Account read;
        f.Fill(
            {&read.user, &read.password, &read.defaultTablespace, &read.temporaryTablespace, &read.profile});
        read.externally = f.Flag();
        read.passwordExpire = f.Flag();
        read.locked = f.Flag();
        for (int n = f.Count(2); n > 0; --n) {
            // An entry of the form's quota list: a tablespace of the server's list, which holds no
            // " - ", the list's own separator.
            const QString tablespace = f.Text().replace(QLatin1String(" - "), QLatin1String("-"));
            const QString kilobytes = f.Text();
            read.quotas << AssignedQuota(tablespace, kilobytes, f.Flag());
        }
        read.privileges = f.Texts(2);
        read.roles = f.Texts(2);
        return read;
    };
    const Account given = account();
    return (f.Flag() ? Create(given) : Alter(given, account())).statements;
}

QStringList ViewStatement(Fields& f) {
    const QString schema = f.Text();
    const QString view = f.Text();
    return {OracleViewStatements::Create(schema, view, QStringLiteral("SELECT 1 FROM DUAL"), f.Creation())
                .statement};
}

QStringList TreeStatements(Fields& f) {
    static const int units[] = {105, 114, 115, 118, 130, 132, 135, 166, 0};
    const int unit = units[f.Count(8)];
    const QString owner = f.Text();
    const QString name = f.Text();
    const QString column = f.Text();
    const bool flag = f.Flag();
    QStringList texts;
    for (const std::optional<QString>& text : {OracleStatements::Compile(unit, owner, name, flag),
                                               OracleStatements::EnableDisableTrigger(owner, name, flag),
                                               OracleStatements::MarkColumnUnused(owner, name, column),
                                               OracleStatements::DropUnusedColumns(owner, name),
                                               OracleStatements::Drop("DROP TABLE ", owner, name, flag)}) {
        texts << text.value_or(QString());
    }
    return texts;
}

using Builder = QStringList (*)(Fields&);
constexpr Builder Builders[] = {TableStatements,  ClusterStatements, CollectionStatement, LinkStatement,
                                PathStatements,   IndexStatement,    ProfileStatement,    SequenceStatement,
                                SynonymStatement, TriggerStatement,  UserStatements,      ViewStatement,
                                TreeStatements};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Builder build = Builders[input.ConsumeIntegralInRange<std::size_t>(0, std::size(Builders) - 1)];
    Fields fields(input);
    for (const QString& statement : build(fields)) {
        if (!ReadsWhole(statement, fields.Given())) {
            std::fprintf(stderr, "not the builder's words around whole fields: %s\n",
                         statement.toUtf8().toPercentEncoding(" (),.*@'\"").constData());
            FuzzInput::Require(false);
        }
    }
    return 0;
}
