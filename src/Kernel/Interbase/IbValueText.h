#pragma once

#include <QString>
#include <ibase.h>

// The text of one fetched column: "NULL" for a null value, text columns as stored (fixed text
// with its padding, up to its declared characters), numbers with their scale, dates and times
// decoded, "(Blob)" for a blob.
void IbColumnToText(const XSQLVAR& column, QString& text);
