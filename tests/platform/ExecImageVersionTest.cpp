#include "platform/CExecImageVersion.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Getter = QString (CExecImageVersion::*)() const;

TEST(ExecImageVersion, TheRunningProgramAnswersFromItsVersionRecord) {
    const CExecImageVersion program;
    EXPECT_EQ(program.GetProductName(), QStringLiteral("KorvaneSQL"));
    EXPECT_EQ(program.GetFileVersion(), QStringLiteral(KORVANE_EXPECTED_VERSION));
    EXPECT_EQ(program.GetProductVersion(), QStringLiteral(KORVANE_EXPECTED_VERSION));
    EXPECT_EQ(program.GetPrivateBuild(), QString()) << "a key the record leaves empty";
    // Named by its path, through a link or not, it is the same program.
    const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    EXPECT_EQ(CExecImageVersion(path).GetFileVersion(), program.GetFileVersion());
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(CExecImageVersion(link).GetProductName(), program.GetProductName());
}

TEST(ExecImageVersion, AnyOtherFileHasEmptyTexts) {
    const Getter getters[] = {&CExecImageVersion::GetProductName,     &CExecImageVersion::GetProductVersion,
                              &CExecImageVersion::GetCompanyName,     &CExecImageVersion::GetCopyright,
                              &CExecImageVersion::GetComments,        &CExecImageVersion::GetFileDescription,
                              &CExecImageVersion::GetFileVersion,     &CExecImageVersion::GetInternalName,
                              &CExecImageVersion::GetLegalTrademarks, &CExecImageVersion::GetPrivateBuild,
                              &CExecImageVersion::GetSpecialBuild};
    for (const char* file : {"/bin/sh", "/no/such/program", ""}) {
        const CExecImageVersion other{QString::fromLatin1(file)};
        for (Getter getter : getters) {
            EXPECT_EQ((other.*getter)(), QString()) << file;
        }
    }
}

} // namespace
