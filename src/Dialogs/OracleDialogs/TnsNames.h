#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// The net service names of the local Oracle client configuration.
namespace TnsNames {

// The client's tnsnames.ora: in $TNS_ADMIN, else below the Oracle home ("ORACLE_HOME" of the
// registry key "Software\ORACLE", else $ORACLE_HOME) in network/admin. Empty when neither
// names a folder.
QString FilePath();

// The aliases of the file, upper case, in file order: an alias is the text before the first "="
// of the line before one that holds "DESCRIPTION =" after its first character.
QStringList Aliases(QIODevice& file);

// The aliases of the client's file; empty when there is none.
QStringList GetTnsNamesOra();

} // namespace TnsNames
