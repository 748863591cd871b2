// The lock hint of MS SQL Server statements on any text: the hint is the only thing it adds, and
// the statement otherwise keeps every character as typed.

#include "DBUtilities/AMSSQLUtil.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString statement = FuzzInput::Text(data, size);
    const QString hinted = AMSSQLUtil::NoLockForm(statement);
    const QString hint = QStringLiteral(" WITH (NOLOCK) ");
    const QString trimmed = statement.trimmed();
    if (hinted == trimmed) {
        return 0;
    }
    const qsizetype at = hinted.indexOf(hint);
    FuzzInput::Require(at > 0);
    // What stood after the first table is kept, only the blanks at the hint are made one.
    const QString before = hinted.left(at);
    const QString after = hinted.mid(at + hint.size());
    FuzzInput::Require(trimmed.startsWith(before));
    FuzzInput::Require(trimmed.mid(before.size()).trimmed() == after);
    // A hinted statement is not hinted twice (a hint that ends it loses its last blank).
    FuzzInput::Require(AMSSQLUtil::NoLockForm(hinted) == hinted.trimmed());
    return 0;
}
