#pragma once

#include <QString>
#include <ibase.h>

// The text of one fetched column: "NULL" for a null value, text columns as stored (fixed text
// padded to its declared characters), binary (OCTETS) text in hexadecimal, numbers with their
// scale, floating-point numbers in the shortest form that reads back as the same value, dates
// with four-digit years, times and timestamps with their ten-thousandths of a second, "(Blob)"
// for a blob.
void IbColumnToText(const XSQLVAR& column, QString& text);
