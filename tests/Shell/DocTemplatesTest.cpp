#include "Shell/ADocTemplates.h"
#include "Tree/HandOverState.h"
#include "support/MessageRecorder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class DocTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { templates.RegisterAll(); }

    ADocTemplates templates;
    HandOverState state;
    MessageRecorder boxes;
};

TEST_F(DocTemplatesTest, RegisteredInOrderWithSharedIds) {
    ASSERT_NE(templates.GetTemplate(0), nullptr);
    EXPECT_EQ(templates.GetTemplate(0)->id, 129);
    EXPECT_EQ(templates.GetTemplate(40)->id, 148);
    EXPECT_EQ(templates.GetTemplate(41), nullptr);
    EXPECT_EQ(templates.GetTemplate(-1), nullptr);
    std::multiset<int> ids;
    for (int i = 0; i <= templates.GetLastIndex(); ++i) {
        ids.insert(templates.GetTemplate(i)->id);
    }
    EXPECT_EQ(ids.count(263), 2u);
    EXPECT_EQ(ids.count(400), 2u);
}

TEST_F(DocTemplatesTest, OnlyTheSqlStoredUnitAndTriggerEditorsSetTheWideMargin) {
    for (const DocTemplateRow& row : DocTemplateRows()) {
        templates.SetOpener(row.kind, [](const QString*) { return true; });
    }
    std::set<int> widened;
    for (const DocTemplateRow& row : DocTemplateRows()) {
        state.SetBigMarginAllowed(0);
        ASSERT_TRUE(templates.Open(row.kind, nullptr, state));
        if (state.GetBigMarginAllowed() == 1) {
            widened.insert(static_cast<int>(row.kind));
        }
    }
    const std::set<int> expected = {
        static_cast<int>(TemplateKind::Sql),         static_cast<int>(TemplateKind::Procedure),
        static_cast<int>(TemplateKind::Function),    static_cast<int>(TemplateKind::Package),
        static_cast<int>(TemplateKind::PackageBody), static_cast<int>(TemplateKind::Type),
        static_cast<int>(TemplateKind::TypeBody),    static_cast<int>(TemplateKind::OracleTrigger)};
    EXPECT_EQ(widened, expected);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DocTemplatesTest, OpenerGetsThePathAndAnswersWhetherAWindowOpened) {
    QString opened;
    bool opens = true;
    templates.SetOpener(TemplateKind::Sql, [&](const QString* path) {
        opened = path ? *path : "new";
        return opens;
    });
    const QString path = QStringLiteral("/tmp/a b.sql");
    EXPECT_TRUE(templates.Open(TemplateKind::Sql, &path, state));
    EXPECT_EQ(opened, path);
    opens = false;
    EXPECT_FALSE(templates.Open(TemplateKind::Sql, nullptr, state)) << "the opener said nothing opened";
    EXPECT_EQ(opened, QStringLiteral("new"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DocTemplatesTest, AKindWithoutItsPartNamesTheFileAndTheMissingPart) {
    const QString picture = QStringLiteral("/home/me/logo 2.jpg");
    EXPECT_FALSE(templates.Open(TemplateKind::Image, &picture, state));
    EXPECT_FALSE(templates.Open(TemplateKind::Lock, nullptr, state));
    EXPECT_FALSE(templates.Open(TemplateKind::Package, nullptr, state));
    EXPECT_EQ(
        boxes.texts(),
        (QStringList{QStringLiteral("The file \"/home/me/logo 2.jpg\" cannot be opened: the image viewer is "
                                    "not part of this version of KorvaneSQL."),
                     QStringLiteral("The window cannot be opened: the lock manager is not part of this "
                                    "version of KorvaneSQL."),
                     QStringLiteral("The window cannot be opened: the stored-code editor is not part of "
                                    "this version of KorvaneSQL.")}));
    EXPECT_EQ(boxes.boxes().first().caption, QStringLiteral("KorvaneSQL"));
}

TEST_F(DocTemplatesTest, ARegistryPastItsCapacityKeepsNothingMore) {
    ADocTemplates full;
    const DocTemplateRow& row = DocTemplateRowOf(TemplateKind::Sql);
    for (int i = 0; i < ADocTemplates::Capacity; ++i) {
        ASSERT_TRUE(full.AddTemplate(&row));
    }
    EXPECT_FALSE(full.AddTemplate(&row));
    EXPECT_EQ(full.GetLastIndex(), ADocTemplates::Capacity - 1);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("More than 1024 templates registered !!!")});
}

} // namespace
