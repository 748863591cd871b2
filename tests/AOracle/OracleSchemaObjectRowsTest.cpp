#include "AOracle/OracleSchemaObjectRows.h"

#include "AOracle/OracleObjectTitles.h"
#include "Tree/TreeFamilyStatements.h"

#include <gtest/gtest.h>

namespace {

namespace Rows = OracleNodeRows;

QString Literal(const QString& value) {
    QString escaped = value;
    return escaped.replace(u'\'', QStringLiteral("''"));
}

// The text a statement is sent with for schema O'X and object A"B.
QString Sent(const char* statement) {
    return TreeFamilyStatements::Fill(statement, {QStringLiteral("O'X"), QStringLiteral("A\"B"), {}},
                                      Literal);
}

TEST(OracleSchemaObjectRowsTest, EveryStatementTakesTheSchemaAndNameAsLiteralsAndCarriesItsMend) {
    const struct {
        const char* what;
        const char* statement;
        bool named;
        const char* mend; // what the statement must hold beyond the values
    } cases[] = {
        {"tables", Rows::TableRoot.family.listing->text, false, "ORDER BY table_name"},
        {"table count", Rows::TableRoot.family.countStatement, false, "sys.all_tables"},
        {"triggers", Rows::TriggerRoot.family.listing->text, false, "at.base_object_type FROM"},
        {"trigger count", Rows::TriggerRoot.family.countStatement, false, "sys.all_triggers"},
        {"indexes", Rows::IndexRoot.family.listing->text, false,
         "sys.all_indexes WHERE  owner = 'O''X' AND    index_type <> 'LOB'"},
        {"index count", Rows::IndexRoot.family.countStatement, false, "index_type <> 'LOB'"},
        {"dba indexes", Rows::DbaIndexListing.text, false,
         "sys.dba_indexes WHERE  owner = 'O''X' AND    index_type <> 'LOB'"},
        {"dba index count", OracleSchemaObjectStatements::CountDbaIndexes, false, "sys.dba_indexes"},
        {"clusters", Rows::ClusterRoot.family.listing->text, false, "ORDER BY cluster_name"},
        {"cluster count", Rows::ClusterRoot.family.countStatement, false, "sys.all_clusters"},
        {"views", Rows::ViewRoot.family.listing->text, false, "a.object_type = 'VIEW'"},
        {"view count", Rows::ViewRoot.family.countStatement, false, "sys.all_views"},
        {"sequences", Rows::SequenceRoot.family.listing->text, false, "sequence_owner = 'O''X'"},
        {"sequence count", Rows::SequenceRoot.family.countStatement, false, "sys.all_sequences"},
        {"synonyms", Rows::SynonymRoot.family.listing->text, false, "ORDER BY synonym_name"},
        {"synonym count", Rows::SynonymRoot.family.countStatement, false, "sys.all_synonyms"},
        {"object tables", Rows::ObjectTableRoot.family.listing->text, false, "sys.all_object_tables"},
        {"object table count", Rows::ObjectTableRoot.family.countStatement, false, "sys.all_object_tables"},
        {"table indexes", Rows::TableIndexRoot.family.listing->text, true,
         "table_name = 'A\"B' AND    table_owner = 'O''X' AND    index_type <> 'LOB'"},
        {"table index count", Rows::TableIndexRoot.family.countStatement, true, "table_owner = 'O''X'"},
        {"index columns", Rows::Index.family.listing->text, true, "all_tab_cols t"},
        {"index type", OracleSchemaObjectStatements::DbaIndexType, true, "sys.dba_indexes"},
        {"index type of the user's", OracleSchemaObjectStatements::AllIndexType, true, "sys.all_indexes"},
        {"synonym target", Rows::Synonym.family.listing->text, true,
         "b.object_type IN ('TABLE', 'VIEW', 'SEQUENCE', 'PROCEDURE', 'FUNCTION', 'PACKAGE', 'TYPE', "
         "'SYNONYM')"},
        {"synonym row", OracleSchemaObjectStatements::SynonymRow, true, "synonym_name = 'A\"B'"},
        {"table columns", Rows::TableColumnRoot.family.listing->text, true, "ORDER BY column_id"},
        {"table column count", Rows::TableColumnRoot.family.countStatement, true, "all_tab_columns"},
        {"unused columns", OracleSchemaObjectStatements::UnusedColumns, true, "sys.all_unused_col_tabs"},
        {"constraints", Rows::TableConstraintRoot.family.listing->text, true, "ORDER BY 4"},
        {"constraint count", Rows::TableConstraintRoot.family.countStatement, true, "sys.all_constraints"},
        {"constraint columns", Rows::TableConstraint.family.listing->text, true, "ORDER BY position"},
        {"referenced by", OracleSchemaObjectStatements::ReferencedBy, true, "r_constraint_name = 'A\"B'"},
        {"constraint row", OracleSchemaObjectStatements::ConstraintRow, true, "constraint_name = 'A\"B'"},
        {"object table type", Rows::ObjectTable.family.listing->text, true, "sys.all_object_tables"},
        {"table triggers", Rows::TableTriggerRoot.family.listing->text, true,
         "ao.object_type = 'TRIGGER' WHERE  at.table_owner = 'O''X'"},
        {"view triggers", Rows::ViewTriggerRoot.family.listing->text, true,
         "ORDER BY at.owner, at.trigger_name"},
        {"trigger count", Rows::TableTriggerRoot.family.countStatement, true, "table_owner = 'O''X'"},
        {"trigger body", OracleSchemaObjectStatements::TriggerBody, true, "trigger_name = 'A\"B'"},
        {"view columns", Rows::ViewColumnRoot.family.listing->text, true, "ORDER BY column_id"},
        {"view column count", Rows::ViewColumnRoot.family.countStatement, true, "all_tab_columns"},
        {"view text", OracleSchemaObjectStatements::ViewText, true, "view_name = 'A\"B'"},
    };
    for (const auto& c : cases) {
        const QString sent = Sent(c.statement);
        EXPECT_TRUE(sent.contains(QLatin1String("'O''X'"))) << c.what << ": " << qPrintable(sent);
        EXPECT_EQ(sent.contains(QLatin1String("'A\"B'")), c.named) << c.what << ": " << qPrintable(sent);
        EXPECT_FALSE(sent.contains(u'{')) << c.what;
        EXPECT_TRUE(sent.contains(QLatin1String(c.mend))) << c.what << ": " << qPrintable(sent);
    }
    // The columns of an index come in their order, the hidden one of a function-based index too.
    EXPECT_TRUE(Sent(Rows::Index.family.listing->text).endsWith(QLatin1String("ORDER BY i.column_position")));
}

TEST(OracleSchemaObjectRowsTest, ColumnTitlesShowTypeSizeAndNullability) {
    const struct {
        QStringList row; // name, type, length, precision, scale, nullable
        QString title;
    } cases[] = {
        {{"SALARY", "NUMBER", "22", "8", "2", "Y"}, "SALARY number(8,2) "},
        {{"EMPNO", "NUMBER", "22", "4", "0", "N"}, "EMPNO number(4) not null"},
        {{"AMOUNT", "NUMBER", "22", "", "", "Y"}, "AMOUNT number "},
        {{"LAST_NAME", "VARCHAR2", "25", "", "", "N"}, "LAST_NAME varchar2(25) not null"},
        {{"HIRE_DATE", "DATE", "7", "", "", "N"}, "HIRE_DATE date not null"},
        {{"NOTES", "LONG", "0", "", "", "Y"}, "NOTES long "},
        {{"PICTURE", "BLOB", "4000", "", "", "Y"}, "PICTURE blob(4000) "},
        {{"EMPTY", "RAW", "0", "", "", "Y"}, "EMPTY raw "},
        {{"AT", "TIMESTAMP(6)", "11", "", "6", "Y"}, "AT timestamp(6) "},
    };
    for (const auto& c : cases) {
        const QStringList& r = c.row;
        EXPECT_EQ(OracleObjectTitles::Column(r[0], r[1], r[2], r[3], r[4], r[5]), c.title);
        // An index column is titled alike, from the index's column listing.
        const TreeFamilyChild child = Rows::Index.family.listing->child(r, {QStringLiteral("HR"), {}, {}});
        EXPECT_EQ(child.title, c.title);
        EXPECT_EQ(child.parameters, QStringList{QStringLiteral("HR")});
    }
    // A view's column shows the length alone, never a number's.
    EXPECT_EQ(OracleObjectTitles::ViewColumn("ID", "NUMBER", "22", "N"), "ID number not null");
    EXPECT_EQ(OracleObjectTitles::ViewColumn("NAME", "VARCHAR2", "30", "Y"), "NAME varchar2(30) ");
    // A type that names its precision shows no length after it.
    EXPECT_EQ(OracleObjectTitles::ViewColumn("WARRANTY_PERIOD", "INTERVAL YEAR(2) TO MONTH", "5", "Y"),
              "WARRANTY_PERIOD interval year(2) to month ");
}

TEST(OracleSchemaObjectRowsTest, ListingRowsMakeTheTitlesAndParametersOfTheirChildren) {
    const TreeFamilyIdentity hr{QStringLiteral("HR"), QStringLiteral("EMPLOYEES"), {}};
    const struct {
        const TreeFamilyStatement* listing;
        QStringList row;
        QString title;
        QStringList parameters;
    } cases[] = {
        {Rows::TableTriggerRoot.family.listing,
         {"KORVANE_T", "KT_AUDIT_EMP", "AFTER EACH ROW", "UPDATE", "DISABLED", "INVALID"},
         "KORVANE_T.KT_AUDIT_EMP (after each row - update)",
         {"HR", "KT_AUDIT_EMP", "KORVANE_T", "INVALID", "DISABLED"}},
        {Rows::ViewTriggerRoot.family.listing,
         {"HR", "V_TRG", "INSTEAD OF", "INSERT", "ENABLED", "VALID"},
         "V_TRG (INSTEAD OF - INSERT)",
         {"HR", "V_TRG", "HR", "VALID", "ENABLED"}},
        {Rows::TriggerRoot.family.listing,
         {"SECURE_EMPLOYEES", "BEFORE STATEMENT", "INSERT OR UPDATE OR DELETE", "HR", "EMPLOYEES", "DISABLED",
          "VALID", "TRIGGER", "TABLE"},
         "SECURE_EMPLOYEES (before statement - insert or update or delete) on Table HR.EMPLOYEES",
         {"HR", "SECURE_EMPLOYEES", "HR", "VALID", "DISABLED"}},
        {Rows::TriggerRoot.family.listing,
         {"ORDERS_TRG", "INSTEAD OF", "INSERT", "OE", "OC_ORDERS", "ENABLED", "INVALID", "TRIGGER", "VIEW"},
         "ORDERS_TRG (instead of - insert) on View OE.OC_ORDERS",
         {"HR", "ORDERS_TRG", "HR", "INVALID", "ENABLED"}},
        {Rows::IndexRoot.family.listing,
         {"EMP_EMAIL_UK", "UNIQUE", "HR", "EMPLOYEES", "NORMAL"},
         "EMP_EMAIL_UK (Unique) on HR.EMPLOYEES",
         {"HR", "EMP_EMAIL_UK", "NORMAL"}},
        {Rows::IndexRoot.family.listing,
         {"EMP_NAME_IX", "NONUNIQUE", "HR", "EMPLOYEES", "NORMAL"},
         "EMP_NAME_IX  on HR.EMPLOYEES",
         {"HR", "EMP_NAME_IX", "NORMAL"}},
        {Rows::TableIndexRoot.family.listing,
         {"HR", "EMP_EMAIL_UK", "NORMAL", "UNIQUE", "HR", "EMPLOYEES"},
         "HR.EMP_EMAIL_UK (Unique)",
         {"HR", "EMP_EMAIL_UK", "NORMAL"}},
        {Rows::TableIndexRoot.family.listing,
         {"KORVANE_T", "KT_IX", "FUNCTION-BASED NORMAL", "NONUNIQUE", "HR", "EMPLOYEES"},
         "KORVANE_T.KT_IX ",
         {"KORVANE_T", "KT_IX", "FUNCTION-BASED NORMAL"}},
    };
    for (const auto& c : cases) {
        const TreeFamilyChild child = c.listing->child(c.row, hr);
        EXPECT_EQ(child.title, c.title);
        EXPECT_EQ(child.parameters, c.parameters) << qPrintable(c.title);
    }
}

TEST(OracleSchemaObjectRowsTest, ASynonymShowsTheKindsTheTreeHasAndNamesTheOthers) {
    const struct {
        const char* objectType;
        const char* className;
        QString title;
    } cases[] = {
        {"TABLE", "ATreeOracleTable", "HR.X"},
        {"VIEW", "ATreeOracleView", "HR.X"},
        {"SEQUENCE", "ATreeOracleSequence", "HR.X"},
        {"PACKAGE", "ATreeOraclePackage", "HR.X"},
        {"TYPE", nullptr, "TYPE = HR.X"},
        {"SYNONYM", nullptr, "SYNONYM = HR.X"},
        // A remote or missing target: no kind before the name.
        {"", nullptr, "HR.X"},
    };
    for (const auto& c : cases) {
        const TreeFamilyChild child =
            Rows::SynonymTargetChild(QString::fromLatin1(c.objectType), QStringLiteral("HR"),
                                     QStringLiteral("X"), QStringLiteral("VALID"));
        EXPECT_EQ(child.title, c.title);
        EXPECT_STREQ(child.childClass, c.className) << c.objectType;
    }
}

} // namespace

namespace {

TEST(OracleSchemaObjectRowsTest, PicturesTellAConstraintsKindAndATriggersStateAndValidity) {
    const struct {
        const char* type;
        const char* status;
        int image;
    } constraints[] = {
        {"P", "ENABLED", 27},
        {"P", "DISABLED", 31},
        {"U", "ENABLED", 29},
        {"U", "DISABLED", 33},
        {"R", "ENABLED", 28},
        {"R", "DISABLED", 32},
        {"C", "ENABLED", 26},
        {"C", "DISABLED", 30},
        // A read-only view's constraint and other kinds take the check's picture.
        {"O", "ENABLED", 26},
        {"V", "DISABLED", 30},
    };
    for (const auto& c : constraints) {
        EXPECT_EQ(
            Rows::ConstraintPicture(QString::fromLatin1(c.type), QString::fromLatin1(c.status)).imageIndex,
            c.image)
            << c.type << ' ' << c.status;
    }
    const struct {
        const char* state;
        bool valid;
        int icon;
        int image;
    } triggers[] = {
        {"ENABLED", true, 154, 10},
        {"ENABLED", false, 229, 48},
        {"DISABLED", true, 366, 90},
        {"DISABLED", false, 752, 100},
    };
    for (const auto& t : triggers) {
        const ATreeNodeKind kind = Rows::TriggerPicture(QString::fromLatin1(t.state), t.valid);
        EXPECT_EQ(kind.iconId, t.icon) << t.state;
        EXPECT_EQ(kind.imageIndex, t.image) << t.state;
    }
}

} // namespace
