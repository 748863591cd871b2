#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// What every fuzz target needs of its input, and how it says that a reader broke a promise.
namespace FuzzInput {

// The input without a copy; it lives as long as the call of the target.
inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input as text, the way a file or a typed statement reaches the readers.
inline QString Text(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A broken promise is a finding like a crash: libFuzzer keeps the input that caused it.
inline void Require(bool promise) {
    if (!promise) {
        std::abort();
    }
}

} // namespace FuzzInput
