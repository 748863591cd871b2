#include "Shell/CommandLine.h"

bool CommandLine::IsProjectPath(const QString& path) {
    return path.right(4).compare(QStringLiteral(".kvn"), Qt::CaseInsensitive) == 0;
}

namespace {

// "/dde" and the like are flags; a word with a further "/" or a dot is an absolute path.
bool isFlag(const QString& word) {
    return word.startsWith(u'/') && word.indexOf(u'/', 1) < 0 && !word.contains(u'.');
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    CommandLine result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word.startsWith(u'-')) {
            const QString option = word.mid(1).trimmed().toUpper();
            if (option == QStringLiteral("TRACE")) {
                result.trace = true;
            } else if (option == QStringLiteral("OPEN") && i + 1 < arguments.size()) {
                const QString path = arguments[++i];
                if (IsProjectPath(path)) {
                    if (result.project.isEmpty()) {
                        result.project = path;
                    }
                } else if (result.document.isEmpty()) {
                    result.document = path;
                }
            }
        } else if (!isFlag(word) && !word.isEmpty()) {
            // The desktop entry hands a project file over as a bare path.
            if (IsProjectPath(word) && result.project.isEmpty()) {
                result.project = word;
            } else if (!IsProjectPath(word) && result.document.isEmpty()) {
                result.document = word;
            }
        }
    }
    return result;
}
