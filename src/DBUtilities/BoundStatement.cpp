#include "DBUtilities/BoundStatement.h"

#include <QRegularExpression>

bool IsDecimalNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}
