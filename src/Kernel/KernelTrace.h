#pragma once

#include <QString>

// Trace lines of the connection layer: "Class::operation -> text", written to the log only while
// tracing is on. Callers never pass a password.
namespace KernelTrace {
bool enabled();
void write(const char* where, const QString& text);
} // namespace KernelTrace
