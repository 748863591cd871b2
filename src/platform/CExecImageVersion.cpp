#include "platform/CExecImageVersion.h"

#include <QFile>
#include <QFileInfo>

namespace {

// What the program's version resource would hold.
constexpr CExecImageVersion::Record ProgramRecord{
    .productName = "KorvaneSQL",
    .productVersion = KORVANE_VERSION,
    .companyName = "",
    .copyright = "",
    .comments = "",
    .fileDescription = "KorvaneSQL",
    .fileVersion = KORVANE_VERSION,
    .internalName = "korvane",
    .legalTrademarks = "",
    .privateBuild = "",
    .specialBuild = "",
};

QString RunningProgram() {
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

} // namespace

CExecImageVersion::CExecImageVersion() : CExecImageVersion(RunningProgram()) {}

CExecImageVersion::CExecImageVersion(const QString& fileName) : m_fileName(fileName) {
    const QString file = QFileInfo(fileName).canonicalFilePath();
    if (!file.isEmpty() && file == QFileInfo(RunningProgram()).canonicalFilePath()) {
        m_record = &ProgramRecord;
    }
}

QString CExecImageVersion::Value(const char* Record::*key) const {
    return m_record != nullptr ? QString::fromUtf8(m_record->*key) : QString();
}
