#include "Tree/TreeFamilyStatements.h"

#include <QLatin1StringView>
#include <algorithm>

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

bool IsDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString Fill(const char* text, const TreeFamilyIdentity& identity, const Escape& escape) {
    return Fill(text, identity, {}, escape);
}

QString Fill(const char* text, const TreeFamilyIdentity& identity, const NamedValues& values,
             const Escape& escape) {
    for (const NamedValue& value : values) {
        if (value.number && !IsDigits(value.value)) {
            return {};
        }
    }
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
        const qsizetype close = rest.indexOf(u'}');
        const QStringView mark = close > 0 ? rest.mid(1, close - 1) : QStringView();
        const auto named = std::find_if(values.begin(), values.end(),
                                        [mark](const NamedValue& value) { return mark == value.name; });
        if (rest.startsWith(SchemaMark)) {
            result += escape(identity.schema);
        } else if (rest.startsWith(NameMark)) {
            result += escape(identity.name);
        } else if (rest.startsWith(OwnerMark)) {
            result += OwnerNumber(identity.owner);
        } else if (named != values.end()) {
            result += named->number ? named->value : escape(named->value);
        } else {
            result += u'{';
            at = brace + 1;
            continue;
        }
        at = brace + close + 1;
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
