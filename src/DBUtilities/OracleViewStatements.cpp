#include "DBUtilities/OracleViewStatements.h"

namespace OracleViewStatements {

namespace {

void ChopTrailingSpace(QString& text) {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1].isSpace()) {
        --length;
    }
    text.truncate(length);
}

} // namespace

QString WithoutScriptEnd(const QString& query) {
    QString text = query;
    ChopTrailingSpace(text);
    const qsizetype lastLine = text.lastIndexOf(QLatin1Char('\n')) + 1;
    if (QStringView(text).mid(lastLine).trimmed() == QLatin1String("/")) {
        text.truncate(lastLine);
        ChopTrailingSpace(text);
    }
    if (text.endsWith(QLatin1Char(';'))) {
        text.chop(1);
        ChopTrailingSpace(text);
    }
    return text;
}

Built Create(const QString& schema, const QString& view, const QString& query,
             OracleDdlValues::Creation creation) {
    OracleDdlValues::Checker check;
    const QString owner = check.Name(schema);
    const QString name = check.Name(view);
    Built built;
    built.refusal = check.GetRefusal();
    if (!built.refusal) {
        built.statement =
            QStringLiteral("%1 VIEW %2.%3 AS %4")
                .arg(OracleDdlValues::CreateWords(creation), owner, name, WithoutScriptEnd(query));
    }
    return built;
}

} // namespace OracleViewStatements
