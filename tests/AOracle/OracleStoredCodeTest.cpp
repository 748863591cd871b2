#include "AOracle/ATreeOracleArguments.h"
#include "AOracle/ATreeOracleObjects.h"
#include "AOracle/ATreeOraclePackages.h"
#include "AOracle/ATreeOracleStoredCode.h"
#include "AOracle/OracleTreeFixture.h"
#include "Shell/OracleErrorOutput.h"
#include "platform/CompileErrorOutput.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The errors a compile lists, gathered as the shell's lister reads them.
class GatheredCompileErrors : public CompileErrorOutput {
public:
    GatheredCompileErrors() { Install(this); }
    ~GatheredCompileErrors() override { Install(nullptr); }

    int ShowCompileErrors(AConnection* connection, const QString& owner, const QString& name,
                          int elementType) override {
        const OracleErrorOutput::Sink sink = [this](const OutputLine& line) { lines << line.text; };
        const auto outcome =
            OracleErrorOutput::ListErrors(connection, owner, name, elementType, nullptr, sink);
        return outcome == OracleErrorOutput::Outcome::NoErrors ? 1 : 0;
    }
    bool GetDebuggerMode() const override { return false; }

    QStringList lines;
};

class OracleStoredCodeTest : public OracleTreeFixture {
protected:
    // The schema's node below a new login as the user, expanded.
    ATreeElement* Schema(const char* user, const char* password, const char* schema) {
        ATreeOracleRoot* root = Connect(user, password);
        ATreeElement* node = root != nullptr ? At(root, {"Schemas", QString::fromLatin1(schema)}) : nullptr;
        if (node != nullptr) {
            Expand(node);
        }
        return node;
    }

    static bool Red(ATreeElement* node) {
        return node->GetEntry()->foreground(0).color() == QColor(255, 0, 0);
    }

    // The statements of the first session that change the dictionary.
    static QStringList Ddl() {
        QStringList ddl;
        for (const std::string& statement : FakeOracle::executed(0)) {
            if (statement.rfind("ALTER", 0) == 0 || statement.rfind("DROP", 0) == 0) {
                ddl << QString::fromStdString(statement);
            }
        }
        return ddl;
    }

    static QStringList Objects(const char* owner, const char* name) {
        return ReadAsOther(QStringLiteral("SELECT object_type FROM sys.dba_objects WHERE owner = '%1' AND "
                                          "object_name = '%2' ORDER BY object_type")
                               .arg(QLatin1StringView(owner), QLatin1StringView(name)));
    }
};

TEST_F(OracleStoredCodeTest, TheUnitFoldersListTheirUnitsWithCountsAndTypesLeaveCollectionsOut) {
    const struct {
        const char* user;
        const char* password;
        const char* schema;
        const char* folder;
        QStringList units;
    } cases[] = {
        {"HR", "hr", "HR", "Procedures", {"ADD_JOB_HISTORY", "SECURE_DML"}},
        {"HR", "hr", "HR", "Functions", {}},
        {"KORVANE_T", "korvane", "KORVANE_T", "Functions", {"KT_TWICE"}},
        {"KORVANE_T", "korvane", "KORVANE_T", "Packages", {"KT_BROKEN", "KT_PKG"}},
        {"KORVANE_T", "korvane", "KORVANE_T", "Package Bodies", {"KT_BROKEN", "KT_PKG"}},
        {"OE", "oe", "OE", "Type Bodies", {"CATALOG_TYP", "COMPOSITE_CATEGORY_TYP", "LEAF_CATEGORY_TYP"}},
        // Nested tables with their element types and sizes; VARRAYs with their bounds.
        {"OE",
         "oe",
         "OE",
         "Collection Types",
         {"INVENTORY_LIST_TYP TABLE OF INVENTORY_TYP", "ORDER_ITEM_LIST_TYP TABLE OF ORDER_ITEM_TYP",
          "ORDER_LIST_TYP TABLE OF ORDER_TYP", "PHONE_LIST_TYP VARRAY(5) OF VARCHAR2",
          "PRODUCT_REF_LIST_TYP TABLE OF NUMBER(6)", "SUBCATEGORY_REF_LIST_TYP TABLE OF CATEGORY_TYP"}},
        {"KORVANE_T", "korvane", "KORVANE_T", "Java Classes", {"kt/Greeter"}},
        {"KORVANE_T", "korvane", "KORVANE_T", "Operators", {"KT_CONTAINS"}},
        {"KORVANE_T", "korvane", "KORVANE_T", "Database Links", {"KT_REMOTE"}},
        {"KORVANE_T", "korvane", "KORVANE_T", "Libraries", {"KT_LIB : /usr/lib/korvane/libkt.so"}},
    };
    for (const auto& c : cases) {
        ATreeElement* schema = Schema(c.user, c.password, c.schema);
        ASSERT_NE(schema, nullptr) << c.schema;
        ATreeElement* folder = Child(schema, QString::fromLatin1(c.folder));
        ASSERT_NE(folder, nullptr) << c.folder;
        const QString label = c.units.isEmpty() ? QString::fromLatin1(c.folder)
                                                : QStringLiteral("%1 [%2]").arg(c.folder).arg(c.units.size());
        EXPECT_EQ(Label(folder), label);
        Expand(folder);
        EXPECT_EQ(Labels(folder), c.units) << c.folder;
    }
    // No type that is a collection shows among the types; every one of them is counted.
    ATreeElement* types = Child(Schema("OE", "oe", "OE"), QStringLiteral("Types"));
    ASSERT_NE(types, nullptr);
    Expand(types);
    const QStringList listed = Labels(types);
    EXPECT_EQ(CountInLabel(Label(types)), listed.size());
    EXPECT_TRUE(listed.contains(QStringLiteral("CUST_ADDRESS_TYP")));
    EXPECT_FALSE(listed.contains(QStringLiteral("PHONE_LIST_TYP")));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleStoredCodeTest, ArgumentsShowInPositionOrderWithTheReturnValueFirst) {
    ATreeElement* hr = Schema("HR", "hr", "HR");
    ASSERT_NE(hr, nullptr);
    ATreeElement* procedure = At(hr, {"Procedures", "ADD_JOB_HISTORY"});
    ASSERT_NE(procedure, nullptr);
    EXPECT_EQ(Listed(procedure, {"Arguments"}),
              QStringList({"P_EMP_ID IN NUMBER", "P_START_DATE IN DATE", "P_END_DATE IN DATE",
                           "P_JOB_ID IN VARCHAR2", "P_DEPARTMENT_ID IN NUMBER"}));
    EXPECT_EQ(Label(Child(procedure, QStringLiteral("Arguments"))), QStringLiteral("Arguments [5]"));
    // A procedure without arguments has an empty list, which shows no expand button.
    ATreeElement* noArguments = At(hr, {"Procedures", "SECURE_DML", "Arguments"});
    ASSERT_NE(noArguments, nullptr);
    EXPECT_EQ(Label(noArguments), QStringLiteral("Arguments"));
    EXPECT_EQ(noArguments->GetEntry()->childCount(), 0);

    ATreeElement* twice =
        At(Schema("KORVANE_T", "korvane", "KORVANE_T"), {"Functions", "KT_TWICE", "Arguments"});
    ASSERT_NE(twice, nullptr);
    Expand(twice);
    EXPECT_EQ(Labels(twice), QStringList({"ReturnValue  OUT NUMBER", "P_VALUE IN NUMBER"}));
    ATreeElement* returnValue = Child(twice, QStringLiteral("ReturnValue"));
    ASSERT_NE(returnValue, nullptr);
    EXPECT_EQ(returnValue->GetTheIconNo(), 52);
    EXPECT_EQ(Child(twice, QStringLiteral("P_VALUE"))->GetTheIconNo(), 51);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleStoredCodeTest, AReturnValueCopiedOrReadBackFromAProjectSaysReturnValueOnce) {
    ATreeElement* twice =
        At(Schema("KORVANE_T", "korvane", "KORVANE_T"), {"Functions", "KT_TWICE", "Arguments"});
    ASSERT_NE(twice, nullptr);
    Expand(twice);
    ATreeElement* returnValue = Child(twice, QStringLiteral("ReturnValue"));
    ASSERT_NE(returnValue, nullptr);
    ATreeElement* copy = returnValue->Clone(twice, returnValue->GetConnection());
    bar->RegisterTreeElement(copy, copy->GetEntry());
    EXPECT_EQ(Label(copy), QStringLiteral("ReturnValue  OUT NUMBER"));

    QTemporaryDir dir;
    ASSERT_FALSE(SaveProjectAs(dir.filePath(QStringLiteral("code.kvn"))).isEmpty());
    ATreeElement* reopened = Reopen(dir.filePath(QStringLiteral("code.kvn")));
    ASSERT_NE(reopened, nullptr);
    ATreeElement* again = At(reopened, {"Schemas", "KORVANE_T", "Functions", "KT_TWICE", "Arguments"});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Labels(again).first(), QStringLiteral("ReturnValue  OUT NUMBER"));
}

TEST_F(OracleStoredCodeTest, APackageListsItsMembersInDeclarationOrderEachWithItsOwnArguments) {
    ATreeElement* kt = Schema("KORVANE_T", "korvane", "KORVANE_T");
    ASSERT_NE(kt, nullptr);
    ATreeElement* package = At(kt, {"Packages", "KT_PKG"});
    ASSERT_NE(package, nullptr);
    Expand(package);
    // The procedure without arguments is there, the overloads carry their numbers.
    const QStringList members{"EVENT_COUNT", "LOG_EVENT - 1", "LOG_EVENT - 2", "RESET_LOG"};
    EXPECT_EQ(Labels(package).mid(0, 4), members);
    EXPECT_EQ(Labels(package).value(4), QStringLiteral("Body"));
    EXPECT_NE(dynamic_cast<ATreeOraclePackageFunction*>(Child(package, "EVENT_COUNT")), nullptr);
    EXPECT_NE(dynamic_cast<ATreeOraclePackageProcedure*>(Child(package, "RESET_LOG")), nullptr);

    const struct {
        const char* member;
        QStringList arguments;
    } cases[] = {
        {"EVENT_COUNT", {"ReturnValue  OUT NUMBER", "P_SINCE IN DATE"}},
        {"LOG_EVENT - 1", {"P_TEXT IN VARCHAR2"}},
        {"LOG_EVENT - 2", {"P_CODE IN NUMBER", "P_TEXT IN VARCHAR2"}},
        {"RESET_LOG", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Listed(package, {QString::fromLatin1(c.member), "Arguments"}), c.arguments) << c.member;
    }
    // The body's "Spec" lists the same members.
    ATreeElement* spec = At(kt, {"Package Bodies", "KT_PKG", "Spec"});
    ASSERT_NE(spec, nullptr);
    Expand(spec);
    EXPECT_EQ(Labels(spec).mid(0, 4), members);
    EXPECT_EQ(Listed(spec, {"LOG_EVENT - 2", "Arguments"}), cases[2].arguments);

    // A project read back keeps each member's package and overload.
    QTemporaryDir dir;
    ASSERT_FALSE(SaveProjectAs(dir.filePath(QStringLiteral("package.kvn"))).isEmpty());
    ATreeElement* reopened = Reopen(dir.filePath(QStringLiteral("package.kvn")));
    ASSERT_NE(reopened, nullptr);
    ATreeElement* again = At(reopened, {"Schemas", "KORVANE_T", "Packages", "KT_PKG", "LOG_EVENT - 2"});
    ASSERT_NE(again, nullptr);
    ATreeElement* arguments = Child(again, QStringLiteral("Arguments"));
    ASSERT_NE(arguments, nullptr);
    arguments->RefreshNode();
    ASSERT_TRUE(WaitFor([arguments] { return !ListingRuns(arguments); }));
    EXPECT_EQ(Labels(arguments), cases[2].arguments);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleStoredCodeTest, ABodysDependencyListsAreItsOwnAndASpecificationsItsOwn) {
    // The package specification reads JOBS; the body reads EMPLOYEES and, as every body, its
    // package specification.
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "DELETE FROM sys.dba_dependencies WHERE owner = 'KORVANE_T' AND name = 'KT_PKG'", &error))
        << error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.dba_dependencies (owner, name, type, referenced_owner, referenced_name, "
        "referenced_type, dependency_type) VALUES ('KORVANE_T', 'KT_PKG', 'PACKAGE', 'HR', 'JOBS', 'TABLE', "
        "'HARD'), ('KORVANE_T', 'KT_PKG', 'PACKAGE BODY', 'HR', 'EMPLOYEES', 'TABLE', 'HARD'), ('KORVANE_T', "
        "'KT_PKG', 'PACKAGE BODY', 'KORVANE_T', 'KT_PKG', 'PACKAGE', 'HARD')",
        &error))
        << error;
    // Logged on as SYSTEM, who sees HR's tables.
    ATreeElement* kt = Schema("SYSTEM", "manager", "KORVANE_T");
    ASSERT_NE(kt, nullptr);
    const QStringList spec{"Packages", "KT_PKG"};
    const QStringList body{"Package Bodies", "KT_PKG"};
    const struct {
        QStringList unit;
        QStringList dependentOn;
        QStringList dependents;
    } cases[] = {
        // The body and the public synonym depend on the package specification.
        {spec, {"HR.JOBS"}, {"KORVANE_T.KT_PKG", "PUBLIC.KT_PKG"}},
        {spec + QStringList{"Body"}, {"HR.EMPLOYEES", "KORVANE_T.KT_PKG"}, {}},
        {body, {"HR.EMPLOYEES", "KORVANE_T.KT_PKG"}, {}},
        {body + QStringList{"Spec"}, {"HR.JOBS"}, {"KORVANE_T.KT_PKG", "PUBLIC.KT_PKG"}},
    };
    for (const auto& c : cases) {
        QStringList on = Listed(kt, c.unit + QStringList{"Dependent On"});
        on.sort();
        EXPECT_EQ(on, c.dependentOn) << qPrintable(c.unit.join(u'/'));
        EXPECT_EQ(Listed(kt, c.unit + QStringList{"Dependent Objects"}), c.dependents)
            << qPrintable(c.unit.join(u'/'));
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleStoredCodeTest, ATypeShowsItsAttributesInOrderAndEachMethodItsOwnParameters) {
    ATreeElement* oe = Schema("OE", "oe", "OE");
    ASSERT_NE(oe, nullptr);
    EXPECT_EQ(Listed(oe, {"Types", "CATALOG_TYP", "Attributes"}),
              QStringList({"CATEGORY_NAME varchar2(50)", "CATEGORY_DESCRIPTION varchar2(1000)",
                           "CATEGORY_ID number(2)", "PARENT_CATEGORY_ID number(2)",
                           "SUBCATEGORY_REF_LIST subcategory_ref_list_typ"}));
    ATreeElement* methods = At(oe, {"Types", "CATALOG_TYP", "Methods"});
    ASSERT_NE(methods, nullptr);
    Expand(methods);
    EXPECT_EQ(Labels(methods), QStringList({"GETCATALOGNAME(public)", "CATEGORY_DESCRIBE(public)"}));
    EXPECT_EQ(Listed(methods, {"GETCATALOGNAME"}), QStringList({"ReturnValue OUT VARCHAR2"}));
    EXPECT_EQ(Child(methods, "GETCATALOGNAME")->GetTheIconNo(), 2);

    // Overloads are told apart by their number; SELF never shows.
    ATreeElement* shape = At(Schema("KORVANE_T", "korvane", "KORVANE_T"), {"Types", "KT_SHAPE"});
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(Listed(shape, {"Attributes"}), QStringList({"WIDTH number(8,2)", "HEIGHT number(8,2)"}));
    ATreeElement* shapeMethods = At(shape, {"Methods"});
    ASSERT_NE(shapeMethods, nullptr);
    Expand(shapeMethods);
    EXPECT_EQ(Labels(shapeMethods), QStringList({"AREA(public)", "SCALE(public)", "SCALE(public)"}));
    QStringList parameters;
    for (int index = 0; index < 3; ++index) {
        ATreeElement* method = bar->FindElementByItem(shapeMethods->GetEntry()->child(index));
        Expand(method);
        parameters << Labels(method).join(u',');
    }
    EXPECT_EQ(parameters, QStringList({"ReturnValue OUT NUMBER", "P_FACTOR IN NUMBER",
                                       "P_WIDTH IN NUMBER,P_HEIGHT IN NUMBER"}));
    EXPECT_EQ(bar->FindElementByItem(shapeMethods->GetEntry()->child(1))->GetTheIconNo(), 1);

    // Read back from a project, each overload counts what it lists: its own parameters.
    QTemporaryDir dir;
    ASSERT_FALSE(SaveProjectAs(dir.filePath(QStringLiteral("type.kvn"))).isEmpty());
    ASSERT_NE(Reopen(dir.filePath(QStringLiteral("type.kvn"))), nullptr);
    // The second login of the project, KORVANE_T's.
    ATreeElement* reopened = bar->FindElementByItem(bar->GetProjectRoot()->GetEntry()->child(1));
    ASSERT_NE(reopened, nullptr);
    ATreeElement* again = At(reopened, {"Schemas", "KORVANE_T", "Types", "KT_SHAPE", "Methods"});
    ASSERT_NE(again, nullptr);
    for (int index = 1; index < 3; ++index) {
        ATreeElement* method = bar->FindElementByItem(again->GetEntry()->child(index));
        ASSERT_NE(method, nullptr);
        const std::optional<int> counted = Counted(method);
        ASSERT_TRUE(counted.has_value());
        method->RefreshNode();
        ASSERT_TRUE(WaitFor([method] { return !ListingRuns(method); }));
        EXPECT_EQ(*counted, method->GetEntry()->childCount()) << qPrintable(Labels(method).join(u','));
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleStoredCodeTest, ANestedTableShowsItsElementTypeAndABuiltInElementIsALeaf) {
    ATreeElement* collections = At(Schema("OE", "oe", "OE"), {"Collection Types"});
    ASSERT_NE(collections, nullptr);
    Expand(collections);
    ATreeElement* inventory = Child(collections, QStringLiteral("INVENTORY_LIST_TYP"));
    ASSERT_NE(inventory, nullptr);
    Expand(inventory);
    EXPECT_EQ(Labels(inventory), QStringList({"INVENTORY_TYP"}));
    ATreeElement* element = Child(inventory, QStringLiteral("INVENTORY_TYP"));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(*element->GetSchema(), QStringLiteral("OE"));
    EXPECT_EQ(Listed(inventory, {"INVENTORY_TYP", "Attributes"}).size(), 3);
    for (const char* leaf : {"PRODUCT_REF_LIST_TYP", "PHONE_LIST_TYP"}) {
        EXPECT_EQ(Child(collections, QString::fromLatin1(leaf))->GetEntry()->childCount(), 0) << leaf;
    }
}

TEST_F(OracleStoredCodeTest, EveryUnitShowsItsStatusAndACompileShowsTheStatusItLeaves) {
    ATreeElement* kt = Schema("KORVANE_T", "korvane", "KORVANE_T");
    ASSERT_NE(kt, nullptr);
    const struct {
        const char* folder;
        const char* unit;
        int image;
        bool red;
    } cases[] = {
        {"Packages", "KT_BROKEN", 3, false},    {"Package Bodies", "KT_BROKEN", 8, true},
        {"Package Bodies", "KT_PKG", 4, false}, {"Functions", "KT_TWICE", 2, false},
        {"Types", "KT_SHAPE", 34, false},
    };
    for (const auto& c : cases) {
        ATreeElement* unit = At(kt, {QString::fromLatin1(c.folder), QString::fromLatin1(c.unit)});
        ASSERT_NE(unit, nullptr) << c.folder << " " << c.unit;
        EXPECT_EQ(unit->GetTheIconNo(), c.image) << c.folder << " " << c.unit;
        EXPECT_EQ(Red(unit), c.red) << c.folder << " " << c.unit;
    }
    ATreeElement* procedure = At(Schema("HR", "hr", "HR"), {"Procedures", "SECURE_DML"});
    ASSERT_NE(procedure, nullptr);
    EXPECT_EQ(procedure->GetTheIconNo(), 1);

    // The invalid body stays so, with its errors listed; the package itself (PACKAGE) turns valid.
    GatheredCompileErrors errors;
    ATreeElement* body = At(kt, {"Package Bodies", "KT_BROKEN"});
    body->OnCompile();
    ASSERT_TRUE(Settled(body->GetConnection()));
    EXPECT_EQ(Ddl().back(), QStringLiteral("ALTER PACKAGE KORVANE_T.KT_BROKEN COMPILE  BODY"));
    ASSERT_FALSE(errors.lines.isEmpty());
    EXPECT_TRUE(errors.lines.front().contains(QStringLiteral("MISSING_CALL")))
        << qPrintable(errors.lines.front());
    EXPECT_EQ(body->GetTheIconNo(), 8);
    EXPECT_TRUE(Red(body));
    ATreeElement* spec = At(kt, {"Packages", "KT_BROKEN"});
    spec->OnCompile();
    ASSERT_TRUE(Settled(spec->GetConnection()));
    EXPECT_EQ(spec->GetTheIconNo(), 3);
    EXPECT_FALSE(Red(spec));
    EXPECT_TRUE(
        OutputLines().contains(QStringLiteral("Object KORVANE_T.KT_BROKEN has been successfully compiled.")))
        << qPrintable(Output());

    // A unit read back from a project has no status of the catalog: it shows as valid until
    // it is compiled, and making it sends nothing.
    QTemporaryDir dir;
    ASSERT_FALSE(SaveProjectAs(dir.filePath(QStringLiteral("status.kvn"))).isEmpty());
    ATreeElement* reopened = Reopen(dir.filePath(QStringLiteral("status.kvn")));
    ASSERT_NE(reopened, nullptr);
    ATreeElement* again = At(reopened, {"Schemas", "KORVANE_T", "Package Bodies", "KT_BROKEN"});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetTheIconNo(), 4);
    EXPECT_FALSE(Red(again));
}

TEST_F(OracleStoredCodeTest, DropsNameTheirObjectAsTheKindNeedsAndAFailedOneKeepsTheObject) {
    ATreeElement* kt = Schema("KORVANE_T", "korvane", "KORVANE_T");
    ASSERT_NE(kt, nullptr);
    const struct {
        const char* folder;
        const char* name;
        const char* statement;
        const char* message;
    } cases[] = {
        {"Functions", "KT_TWICE", "DROP FUNCTION KORVANE_T.KT_TWICE",
         "Function KORVANE_T.KT_TWICE has been droped"},
        {"Libraries", "KT_LIB", "DROP LIBRARY KORVANE_T.KT_LIB", "Library KORVANE_T.KT_LIB has been droped"},
        // The user's own link goes by its name alone.
        {"Database Links", "KT_REMOTE", "DROP DATABASE LINK KT_REMOTE",
         "Database link KORVANE_T.KT_REMOTE has been droped"},
    };
    for (const auto& c : cases) {
        ATreeElement* node = At(kt, {QString::fromLatin1(c.folder), QString::fromLatin1(c.name)});
        ASSERT_NE(node, nullptr) << c.name;
        frame->ClearOutput();
        const AConnection* connection = node->GetConnection();
        node->OnDropObject();
        ASSERT_TRUE(Settled(connection));
        EXPECT_EQ(bar->FindRegisteredEntry(node), nullptr) << c.name << " leaves the tree";
        EXPECT_EQ(Ddl().back(), QString::fromLatin1(c.statement));
        EXPECT_THAT(OutputLines(), ElementsAre(c.message));
        EXPECT_TRUE(Objects("KORVANE_T", c.name).isEmpty()) << c.name;
    }

    // A type other objects are built on stays, and the server says why.
    ATreeElement* type = At(Schema("OE", "oe", "OE"), {"Types", "INVENTORY_TYP"});
    ASSERT_NE(type, nullptr);
    frame->ClearOutput();
    type->OnDropObject();
    ASSERT_TRUE(Settled(type->GetConnection()));
    EXPECT_NE(bar->FindRegisteredEntry(type), nullptr);
    ASSERT_EQ(OutputLines().size(), 1);
    EXPECT_TRUE(OutputLines().front().startsWith(QStringLiteral("ORA-02303"))) << qPrintable(Output());
    EXPECT_EQ(Objects("OE", "INVENTORY_TYP"), QStringList({"TYPE"}));
}

TEST_F(OracleStoredCodeTest, OnlyOwnAndPublicLinksAreDroppedAndADirectoryByItsNameAlone) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    ATreeElement* kt = At(root, {"Schemas", "KORVANE_T"});
    ASSERT_NE(kt, nullptr);
    // Links as a project file names them: another user's and a public one.
    const auto link = [&](const char* schema, const char* name) {
        auto* node = new ATreeOracleDatabaseLink();
        const QStringList parameters{QString::fromLatin1(schema), QString::fromLatin1(name)};
        node->InitializeClass(&parameters);
        node->SetTitle(parameters.at(1));
        EXPECT_TRUE(bar->CreateAndRegister(node, kt));
        return node;
    };
    ATreeOracleDatabaseLink* other = link("KORVANE_T", "KT_REMOTE");
    frame->ClearOutput();
    const qsizetype before = Ddl().size();
    EXPECT_EQ(other->OnDropObject(), 0);
    ASSERT_TRUE(Settled(root->GetConnection()));
    EXPECT_EQ(Ddl().size(), before) << "nothing is sent";
    EXPECT_THAT(
        OutputLines(),
        ElementsAre("Database link KORVANE_T.KT_REMOTE belongs to another user and has not been dropped."));
    EXPECT_EQ(Objects("KORVANE_T", "KT_REMOTE"), QStringList({"DATABASE LINK"}));

    ATreeOracleDatabaseLink* shared = link("PUBLIC", "KT_SHARED_LINK");
    frame->ClearOutput();
    shared->OnDropObject();
    ASSERT_TRUE(Settled(root->GetConnection()));
    EXPECT_EQ(bar->FindRegisteredEntry(shared), nullptr);
    EXPECT_EQ(Ddl().back(), QStringLiteral("DROP PUBLIC DATABASE LINK KT_SHARED_LINK"));
    EXPECT_THAT(OutputLines(), ElementsAre("Database link PUBLIC.KT_SHARED_LINK has been droped"));
    EXPECT_TRUE(Objects("PUBLIC", "KT_SHARED_LINK").isEmpty());

    ATreeElement* directory = At(root, {"Schemas", "SYS", "Directories", "DATA_PUMP_DIR"});
    ASSERT_NE(directory, nullptr);
    frame->ClearOutput();
    directory->OnDropObject();
    ASSERT_TRUE(Settled(root->GetConnection()));
    EXPECT_EQ(bar->FindRegisteredEntry(directory), nullptr);
    EXPECT_EQ(Ddl().back(), QStringLiteral("DROP DIRECTORY  DATA_PUMP_DIR"));
    EXPECT_THAT(OutputLines(), ElementsAre("Directory DATA_PUMP_DIR has been droped"));
    EXPECT_TRUE(Objects("SYS", "DATA_PUMP_DIR").isEmpty());
}

} // namespace
