#pragma once

#include <QString>
#include <QStringList>

// A statement with the values of its placeholders :1, :2, ... in order: the values reach the
// server only as bound values, never as part of the text.
struct BoundStatement {
    QString text;
    QStringList binds;
};

// True when the text is a decimal number of digits alone, as the server writes the numbers
// (session ids, resource ids, file and object numbers) that a statement takes back.
bool IsDecimalNumber(const QString& text);
