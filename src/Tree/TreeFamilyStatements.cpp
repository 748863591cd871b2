#include "Tree/TreeFamilyStatements.h"

#include <QLatin1StringView>

namespace TreeFamilyStatements {

namespace {

const QLatin1StringView SchemaMark("{schema}");
const QLatin1StringView NameMark("{name}");
const QLatin1StringView OwnerMark("{owner}");

void Put(QStringList& parameters, int index, const QString& value) {
    if (index < 0) {
        return;
    }
    while (parameters.size() <= index) {
        parameters.append(QString());
    }
    parameters[index] = value;
}

} // namespace

QString OwnerNumber(const QString& ownerId) {
    bool ok = false;
    const qlonglong value = ownerId.trimmed().toLongLong(&ok);
    return QString::number(ok ? value : 0);
}

QString Fill(const char* text, const TreeFamilyIdentity& identity, const Escape& escape) {
    const QString pattern = QString::fromLatin1(text);
    QString result;
    result.reserve(pattern.size() + identity.name.size() + 16);
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype brace = pattern.indexOf(u'{', at);
        if (brace < 0) {
            result += QStringView(pattern).mid(at);
            break;
        }
        result += QStringView(pattern).mid(at, brace - at);
        const QStringView rest = QStringView(pattern).mid(brace);
        if (rest.startsWith(SchemaMark)) {
            result += escape(identity.schema);
            at = brace + SchemaMark.size();
        } else if (rest.startsWith(NameMark)) {
            result += escape(identity.name);
            at = brace + NameMark.size();
        } else if (rest.startsWith(OwnerMark)) {
            result += OwnerNumber(identity.owner);
            at = brace + OwnerMark.size();
        } else {
            result += u'{';
            at = brace + 1;
        }
    }
    return result;
}

QStringList Parameters(const TreeFamilyLayout& layout, const TreeFamilyIdentity& identity) {
    QStringList parameters;
    Put(parameters, layout.schema, identity.schema);
    Put(parameters, layout.name, identity.name);
    Put(parameters, layout.owner, identity.owner);
    return parameters;
}

TreeFamilyIdentity IdentityOf(const TreeFamilyLayout& layout, const QStringList& parameters) {
    return {parameters.value(layout.schema), parameters.value(layout.name), parameters.value(layout.owner)};
}

} // namespace TreeFamilyStatements
