#include "DBUtilities/OracleDdlValues.h"

#include "Kernel/SqlLiteral.h"

#include <QRegularExpression>

namespace OracleDdlValues {

bool IsWholeNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    return digits.match(text).hasMatch();
}

void Checker::Refuse(int messageId, const QString& argument) {
    if (!m_refusal) {
        m_refusal = Refusal{messageId, argument};
    }
}

QString Checker::Name(const QString& name) {
    const std::optional<QString> written = SqlIdentifier::oracleName(name);
    if (!written) {
        Refuse(InvalidName, name);
        return QString();
    }
    return *written;
}

QString Checker::Number(const QString& text, const QString& fieldName) {
    const QString value = text.trimmed();
    if (!value.isEmpty() && !IsWholeNumber(value)) {
        Refuse(NotAWholeNumber, fieldName);
    }
    return value;
}

void Checker::StorageNumbers(const Storage& storage) {
    const std::pair<QString Storage::*, const char*> fields[] = {
        {&Storage::pctFree, "Pct Free"},       {&Storage::iniTrans, "Int trans"},
        {&Storage::maxTrans, "Max trans"},     {&Storage::initialExtent, "Initial extent"},
        {&Storage::nextExtent, "Next extent"}, {&Storage::minExtents, "Min extents"},
        {&Storage::maxExtents, "Max extents"}, {&Storage::pctIncrease, "Pct increase"},
        {&Storage::freelists, "Freelists"},    {&Storage::freelistGroups, "Freelist Groups"},
    };
    for (const auto& [member, label] : fields) {
        Number(storage.*member, QString::fromLatin1(label));
    }
}

QString Checker::Comment(const QString& comment, const QString& onWhat) {
    if (comment.size() > MaxCommentLength) {
        Refuse(CommentTooLong, onWhat);
    }
    return SqlLiteral::quoted(comment);
}

} // namespace OracleDdlValues
