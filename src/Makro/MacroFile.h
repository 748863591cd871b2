#pragma once

#include "Makro/MacroEvent.h"

#include <QString>

// Macro files (".rev"): headerless records of 16 bytes, four unsigned 32-bit little-endian
// fields each (message, paramL, paramH, time), one per event in list order.
namespace MacroFile {

inline constexpr int RecordSize = 16;

enum class Result { Ok, CannotOpen, ReadError, WriteError };

// Appends the file's whole records; an incomplete rest is ignored.
Result Read(const QString& path, MacroEventList& events);
// Writes through a temporary file renamed over the old one, so a failed write keeps it.
Result Write(const QString& path, const MacroEventList& events);

} // namespace MacroFile
