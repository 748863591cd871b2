/*
 * Pins the numbers and integer widths declared in Oci to literal expectations, so an accidental
 * edit of a declaration fails here. A single table holds a row for each checked item, and one loop
 * compares the two numbers of every row. No client library is loaded and no connection is opened,
 * so the test needs nothing but the header.
 */
#include "Kernel/Oracle/OciDeclarations.h"

#include <gtest/gtest.h>

namespace {

// Every number the call layer hands to the client library, against the value the library's
// published reference gives. The stand-in is built from the same declarations, so only this
// table notices an edit that a real client would reject.
TEST(OciDeclarations, EveryConstantHasItsDocumentedValue) {
    struct Row {
        // Only labels the failure message. Numbers repeat between groups (1 is a handle type, an
        // attribute and a data type), so the number alone would not tell which row failed.
        const char* documentedName;
        // Signed and wide enough for the negative status codes as well as the unsigned sizeof
        // results. Braces refuse a narrowing conversion unless the value is a constant that fits,
        // which is why the sizeof rows compile without a cast.
        long long declared;
        long long documented;
    };
    // A constant is checked only if it has a row here, so a new declaration needs a new row. The
    // order of the rows does not matter.
    const Row rows[] = {
        {"OCI_SUCCESS", Oci::Success, 0},
        {"OCI_SUCCESS_WITH_INFO", Oci::SuccessWithInfo, 1},
        {"OCI_NO_DATA", Oci::NoData, 100},
        {"OCI_ERROR", Oci::Error, -1},
        {"OCI_INVALID_HANDLE", Oci::InvalidHandle, -2},
        {"OCI_HTYPE_ENV", Oci::HtypeEnv, 1},
        {"OCI_HTYPE_ERROR", Oci::HtypeError, 2},
        {"OCI_HTYPE_SVCCTX", Oci::HtypeSvcCtx, 3},
        {"OCI_HTYPE_STMT", Oci::HtypeStmt, 4},
        {"OCI_HTYPE_SERVER", Oci::HtypeServer, 8},
        {"OCI_HTYPE_SESSION", Oci::HtypeSession, 9},
        {"OCI_DTYPE_PARAM", Oci::DtypeParam, 53},
        {"OCI_ATTR_DATA_SIZE", Oci::AttrDataSize, 1},
        {"OCI_ATTR_DATA_TYPE", Oci::AttrDataType, 2},
        {"OCI_ATTR_DISP_SIZE", Oci::AttrDispSize, 3},
        {"OCI_ATTR_NAME", Oci::AttrName, 4},
        {"OCI_ATTR_SERVER", Oci::AttrServer, 6},
        {"OCI_ATTR_SESSION", Oci::AttrSession, 7},
        {"OCI_ATTR_PREFETCH_ROWS", Oci::AttrPrefetchRows, 11},
        {"OCI_ATTR_PARAM_COUNT", Oci::AttrParamCount, 18},
        {"OCI_ATTR_USERNAME", Oci::AttrUsername, 22},
        {"OCI_ATTR_PASSWORD", Oci::AttrPassword, 23},
        {"OCI_ATTR_STMT_TYPE", Oci::AttrStmtType, 24},
        {"OCI_DEFAULT", Oci::Default, 0},
        {"OCI_THREADED", Oci::Threaded, 1},
        {"OCI_NTV_SYNTAX", Oci::NativeSyntax, 1},
        {"OCI_DESCRIBE_ONLY", Oci::DescribeOnly, 0x10},
        {"OCI_CRED_RDBMS", Oci::CredRdbms, 1},
        {"OCI_FETCH_NEXT", Oci::FetchNext, 2},
        {"OCI_STMT_SELECT", Oci::StmtSelect, 1},
        {"SQLT_CHR", Oci::SqltChr, 1},
        {"SQLT_STR", Oci::SqltStr, 5},
        {"SQLT_LNG", Oci::SqltLng, 8},
        {"SQLT_BIN", Oci::SqltBin, 23},
        {"SQLT_LBI", Oci::SqltLbi, 24},
        {"SQLT_RDD", Oci::SqltRowidDescriptor, 104},
        {"SQLT_CLOB", Oci::SqltClob, 112},
        {"SQLT_BLOB", Oci::SqltBlob, 113},
        {"AL32UTF8 character set id", Oci::CharsetUtf8, 873},
        {"OCI_ERROR_MAXMSG_SIZE2", static_cast<long long>(Oci::MaxMessageSize), 3072},
        {"ORA-01406 column code", Oci::ColumnTruncated, 1406},
        {"UB2MAXVAL", Oci::ShortLengthLimit, 65535},
        {"sizeof(ub1)", sizeof(Oci::ub1), 1},
        {"sizeof(ub2)", sizeof(Oci::ub2), 2},
        {"sizeof(sb2)", sizeof(Oci::sb2), 2},
        {"sizeof(ub4)", sizeof(Oci::ub4), 4},
        {"sizeof(sb4)", sizeof(Oci::sb4), 4},
        {"sizeof(sb8)", sizeof(Oci::sb8), 8},
        {"sizeof(sword)", sizeof(Oci::sword), 4},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each wrong row.
    for (const Row& row : rows)
        EXPECT_EQ(row.declared, row.documented) << row.documentedName;
}

} // namespace
