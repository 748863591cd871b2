// The tnsnames.ora alias reader on any file: every alias it offers is a name from the file, upper
// case and without the "=" that ends it.

#include "Dialogs/OracleDialogs/TnsNames.h"
#include "FuzzInput.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = FuzzInput::Bytes(data, size);
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    const QStringList aliases = TnsNames::Aliases(file);
    FuzzInput::Require(aliases.size() <= bytes.count('\n') + 1);
    for (const QString& alias : aliases) {
        FuzzInput::Require(!alias.isEmpty() && !alias.contains(u'=') && !alias.contains(u'\n'));
        FuzzInput::Require(alias == alias.toUpper() && alias == alias.trimmed());
    }
    return 0;
}
