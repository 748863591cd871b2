#include "AMySql/MySqlCatalog.h"

#include "AMySql/MySqlStringIds.h"
#include "Kernel/SqlIdentifier.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <array>

namespace MySqlCatalog {

namespace {

constexpr int DefaultPort = 3306;

QString TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    return text.left(end);
}

struct MaintenanceKind {
    const char* verb;
    int titleString;
    bool hasMode;
};

constexpr std::array<MaintenanceKind, 4> Kinds{{
    {"OPTIMIZE", StringId::MySqlOptimizeTitle, false},
    {"ANALYZE", StringId::MySqlAnalyzeTitle, false},
    {"CHECK", StringId::MySqlCheckTitle, true},
    {"REPAIR", StringId::MySqlRepairTitle, true},
}};

const MaintenanceKind& KindOf(Maintenance kind) {
    return Kinds[static_cast<std::size_t>(kind)];
}

// The option's index 1 to 4 when the kind has it in that mode, else 0.
int OptionIndex(Maintenance kind, int mode) {
    switch (kind) {
    case Maintenance::Check:
        return mode >= 1 && mode <= 4 ? mode : 0;
    case Maintenance::Repair:
        return mode == 1 || mode == 4 ? mode : 0;
    case Maintenance::Optimize:
    case Maintenance::Analyze:
        break;
    }
    return 0;
}

} // namespace

QString QualifiedName(const QString& database, const QString& table) {
    const QString quotedTable = SqlIdentifier::backtickQuoted(table);
    return database.isEmpty() ? quotedTable : SqlIdentifier::backtickQuoted(database) + u'.' + quotedTable;
}

QString ServerTitle(const QString& host, const QString& port, const QString& user, const QString& database) {
    const QString userPart = user.isEmpty() ? Strings::load(StringId::DefaultUser) : user;
    const QString databasePart =
        database.isEmpty()
            ? QString()
            : Strings::fill(QStringLiteral("%s %s"), {Strings::load(StringId::MySqlAt), database});
    const QString portPart = u':' + (port.isEmpty() ? QString::number(DefaultPort) : port);
    const QString hostPart = host.isEmpty() ? QStringLiteral("localhost") : host;
    return Strings::fill(Strings::load(StringId::MySqlServerTitle),
                         {hostPart, portPart, userPart, databasePart});
}

QString ColumnDescription(const QStringList& describeRow) {
    const QString nullWord =
        describeRow.value(2) == QStringLiteral("YES") ? QString() : QStringLiteral("not null");
    return describeRow.value(0).toUpper() + u' ' + describeRow.value(1) + u' ' + nullWord + u' ' +
           TrimmedRight(describeRow.value(6));
}

QString IndexLabel(const QString& keyName, const QString& nonUnique) {
    return nonUnique == QStringLiteral("0") ? QStringLiteral("%1 (Unique)").arg(keyName) : keyName;
}

QString MaintenanceOption(Maintenance kind, int mode) {
    static constexpr std::array<const char*, 5> words{"", "QUICK", "FAST", "CHANGED", "EXTENDED"};
    return QString::fromLatin1(words[static_cast<std::size_t>(OptionIndex(kind, mode))]);
}

QString MaintenanceStatement(Maintenance kind, const QString& database, const QString& table, int mode) {
    const MaintenanceKind& row = KindOf(kind);
    QString statement =
        QString::fromLatin1(row.verb) + QStringLiteral(" TABLE ") + QualifiedName(database, table);
    if (row.hasMode) {
        statement += u' ' + MaintenanceOption(kind, mode);
    }
    return statement;
}

QString MaintenanceTitle(Maintenance kind, const QString& database, const QString& table, int mode) {
    static constexpr std::array<const char*, 5> modeTexts{"", "(Quick)", "(Fast)", "(Changed)", "(Extended)"};
    const MaintenanceKind& row = KindOf(kind);
    QStringList values{database, table};
    if (row.hasMode) {
        values << QString::fromLatin1(modeTexts[static_cast<std::size_t>(OptionIndex(kind, mode))]);
    }
    return Strings::fill(Strings::load(row.titleString), values);
}

TreeFamilyChild DatabaseChild(const QStringList& row, const TreeFamilyIdentity&) {
    return {{row.value(0)}, row.value(0)};
}

TreeFamilyChild TableChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0)}, row.value(0)};
}

TreeFamilyChild ColumnChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0).toUpper()}, ColumnDescription(row)};
}

TreeFamilyChild UserChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    const QString name = row.value(0).trimmed();
    return {{folder.schema, name}, name.isEmpty() ? Strings::load(StringId::AnonymousUser) : name};
}

} // namespace MySqlCatalog
