#include "DBUtilities/MySqlPrivilegeMatrix.h"

#include <gtest/gtest.h>
#include <vector>

using namespace MySqlPrivilegeMatrix;

namespace {

TEST(MySqlPrivilegeMatrixTest, CellsChangeAsTheirCommandsSay) {
    struct Case {
        int image;
        int toggled;
        int revoked;
        int granted;
    };
    const std::vector<Case> cases{
        {Granted, FlaggedNotGranted, FlaggedNotGranted, FlaggedGranted},
        {NotGranted, FlaggedGranted, NotGranted, FlaggedGranted},
        {FlaggedGranted, FlaggedNotGranted, FlaggedNotGranted, FlaggedGranted},
        {FlaggedNotGranted, FlaggedGranted, FlaggedNotGranted, FlaggedGranted},
        // The user's picture and cells without one never change.
        {UserImage, UserImage, UserImage, UserImage},
        {-1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Changed(c.image, Change::Toggle), c.toggled) << c.image;
        EXPECT_EQ(Changed(c.image, Change::RevokeAll), c.revoked) << c.image;
        EXPECT_EQ(Changed(c.image, Change::GrantAll), c.granted) << c.image;
    }
    EXPECT_EQ(ImageOfValue(QStringLiteral("Y")), Granted);
    for (const char* value : {"N", "y", "", "YES"}) {
        EXPECT_EQ(ImageOfValue(QString::fromLatin1(value)), NotGranted) << value;
    }
}

TEST(MySqlPrivilegeMatrixTest, AFlaggedCellIsSavedByItsOwnGrantOrRevoke) {
    const QString account = QStringLiteral("'x\\' OR \\'1\\'=\\'1'@'localhost'");
    struct Case {
        int column;
        int image;
        const char* statement;
    };
    const std::vector<Case> cases{
        {3, FlaggedGranted, "GRANT SELECT ON *.* TO %1"},
        {3, FlaggedNotGranted, "REVOKE SELECT ON *.* FROM %1"},
        {12, FlaggedGranted, "GRANT FILE ON *.* TO %1"},
        {13, FlaggedGranted, "GRANT USAGE ON *.* TO %1 WITH GRANT OPTION"},
        {13, FlaggedNotGranted, "REVOKE GRANT OPTION ON *.* FROM %1"},
        {14, FlaggedNotGranted, "REVOKE REFERENCES ON *.* FROM %1"},
        {16, FlaggedGranted, "GRANT ALTER ON *.* TO %1"},
        // Unflagged cells and the columns without a privilege send nothing.
        {5, Granted, ""},
        {5, NotGranted, ""},
        {2, FlaggedGranted, ""},
        {17, FlaggedGranted, ""},
    };
    for (const Case& c : cases) {
        const QString expected = QString::fromLatin1(c.statement);
        EXPECT_EQ(SaveStatement(c.column, c.image, account),
                  expected.isEmpty() ? expected : expected.arg(account))
            << c.column << ' ' << c.image;
    }
}

} // namespace
