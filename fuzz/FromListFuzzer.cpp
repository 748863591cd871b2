// The FROM-list readers on any statement: the token reader itself, the helper the windows call,
// and the ROWID rewrite of the result grid that stands on it.

#include "DBUtilities/AUtilText.h"
#include "FuzzInput.h"
#include "Kernel/Oracle/RowidRewrite.h"
#include "Kernel/SqlFromList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString statement = FuzzInput::Text(data, size);

    const SqlFromList::FromList list = SqlFromList::Read(statement);
    FuzzInput::Require(list.tables.size() == list.aliases.size());
    FuzzInput::Require(list.fromPosition >= -1 && list.fromPosition < statement.size());
    FuzzInput::Require(list.firstTableEnd >= -1 && list.firstTableEnd <= statement.size());
    FuzzInput::Require(list.firstTableEnd < 0 || list.firstTableEnd > list.fromPosition);
    FuzzInput::Require(list.tables.isEmpty() == (list.firstTableEnd < 0));

    QStringList tables{QStringLiteral("KEPT")};
    QStringList aliases{QString()};
    const bool found = AUtilText().ExtractTablesFromSQL(tables, aliases, statement);
    FuzzInput::Require(found == !list.tables.isEmpty());
    FuzzInput::Require(tables.size() == 1 + (found ? list.tables.size() : 0) &&
                       tables.size() == aliases.size());

    QStringList rowidTables;
    QStringList rowidAliases;
    if (RowidRewrite::ExtractTablesFromSQL(rowidTables, rowidAliases, statement)) {
        FuzzInput::Require(rowidTables.size() == rowidAliases.size());
    }
    const RowidRewrite::Result rewritten = RowidRewrite::rewrite(statement);
    FuzzInput::Require(rewritten.rewritten == (rewritten.tables > 0));
    FuzzInput::Require(RowidRewrite::upperSameLength(statement).size() == statement.size());
    return 0;
}
