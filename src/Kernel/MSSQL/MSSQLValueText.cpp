#include "Kernel/MSSQL/MSSQLValueText.h"

#include "Kernel/ColumnBuffers.h"

#include <sybdb.h>
#include <sybfront.h>
#include <vector>

namespace MSSQLValueText {

namespace {

// Room for the text of any number, date or binary value of the given length.
constexpr int MinimumRoom = 64;
constexpr int CharactersPerByte = 2; // a binary byte as hexadecimal

bool isCharacter(int type) {
    return type == SYBCHAR || type == SYBVARCHAR || type == SYBTEXT;
}

} // namespace

void assign(DBPROCESS* process, QString& target, int type, const unsigned char* data, int length) {
    if (!data || length <= 0) {
        target.clear();
        return;
    }
    if (isCharacter(type)) {
        AssignUtf8(target, reinterpret_cast<const char*>(data), std::size_t(length));
        return;
    }
    std::vector<BYTE> text(std::size_t(length * CharactersPerByte + MinimumRoom));
    const DBINT converted = dbconvert(process, type, data, length, SYBCHAR, text.data(), DBINT(text.size()));
    if (converted < 0) {
        target.clear();
        return;
    }
    AssignUtf8(target, reinterpret_cast<const char*>(text.data()), std::size_t(converted));
}

} // namespace MSSQLValueText
