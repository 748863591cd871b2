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

// The running program's own path is canonical already, as the kernel names it.
CExecImageVersion::CExecImageVersion() : m_fileName(RunningProgram()) {
    if (!m_fileName.isEmpty()) {
        m_record = &ProgramRecord;
    }
}

CExecImageVersion::CExecImageVersion(const QString& fileName) : m_fileName(fileName) {
    const QString file = QFileInfo(fileName).canonicalFilePath();
    if (!file.isEmpty() && file == QFileInfo(RunningProgram()).canonicalFilePath()) {
        m_record = &ProgramRecord;
    }
}

QString CExecImageVersion::Value(const char* Record::*key) const {
    return m_record != nullptr ? QString::fromUtf8(m_record->*key) : QString();
}
