#include "DBUtilities/StoredUnitTemplate.h"

#include "DBUtilities/GeneratedText.h"
#include "Kernel/SqlIdentifier.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <iterator>

namespace {

constexpr StoredUnitTemplate::Kind kinds[] = {
    {{118, 119}, 330, "PROCEDURE", "oracleproc.txt"}, {{105, 106}, 334, "FUNCTION", "oraclefunc.txt"},
    {{114, 117}, 331, "PACKAGE", "oraclepkg.txt"},    {{115, 116}, 335, "PACKAGE BODY", "oraclepkb.txt"},
    {{132, 134}, 332, "TYPE", "oracletyp.txt"},       {{133, 166}, 333, "TYPE BODY", "oracletbo.txt"},
};

QString decoded(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

const StoredUnitTemplate::Kind* StoredUnitTemplate::KindOf(int elementType) {
    const auto* kind = std::find_if(std::begin(kinds), std::end(kinds), [elementType](const Kind& k) {
        return k.types[0] == elementType || k.types[1] == elementType;
    });
    return kind != std::end(kinds) ? kind : nullptr;
}

QString StoredUnitTemplate::InstalledFolder() {
    return QStringLiteral(":/templates");
}

StoredUnitTemplate::Text StoredUnitTemplate::Build(const Kind& kind, const QString& templateDir,
                                                   const QString& schema, const QString& name) {
    Text result;
    result.path =
        QDir(templateDir.isEmpty() ? InstalledFolder() : templateDir).filePath(QLatin1String(kind.file));
    // A name Oracle cannot hold stays as typed, for the server to refuse when it is compiled.
    const QString unit =
        SqlIdentifier::oracleQualifiedName(schema, name).value_or(schema + QLatin1Char('.') + name);
    result.text = QLatin1String(kind.keyword) + QLatin1Char(' ') + unit + GeneratedText::LineBreak;
    QFile file(result.path);
    if (!file.open(QIODevice::ReadOnly)) {
        return result;
    }
    result.found = true;
    QString lines = decoded(file.readAll());
    lines.remove(u'\r');
    // A last line without a line feed is a line all the same; a final line feed ends the last.
    if (lines.endsWith(u'\n')) {
        lines.chop(1);
    }
    if (!lines.isEmpty()) {
        for (const QString& line : lines.split(u'\n')) {
            result.text += line + GeneratedText::LineBreak;
        }
    }
    return result;
}
