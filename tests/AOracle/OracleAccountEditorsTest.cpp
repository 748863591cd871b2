#include "Editor/SqlWindowFixture.h"
#include "Shell/CommandRouter.h"
#include "Tree/CObjRegistry.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"

#include <gtest/gtest.h>

namespace {

// What an editor's opener found handed over.
struct HandedOver {
    ATreeElement* node = nullptr;
    int modify = -1;
};

// The user and profile editors and the tablespace checker, opened from their nodes in the started
// program. Their nodes need no connection to hand themselves over.
class OracleAccountEditorsTest : public SqlWindowFixture {
protected:
    ATreeElement* Made(const char* className, const QStringList& parameters) {
        ATreeElement* node = CObjRegistry::CreateObject(QString::fromLatin1(className));
        node->InitializeClass(&parameters);
        node->ResetError();
        node->SetTitle(parameters.value(1, QString::fromLatin1(className)));
        CWorkBar* bar = frame->GetWorkBar();
        EXPECT_TRUE(bar->CreateAndRegister(node, bar->GetProjectRoot()));
        bar->SelectAndMakeCurrent(node->GetEntry());
        return node;
    }

    // The editor's opener from now on records what it was handed.
    void Record(TemplateKind kind) {
        app->Templates().SetOpener(kind, [this](const QString*) {
            handed.push_back({app->State().GetElementOfView(), app->State().GetModifyObject()});
            return true;
        });
    }

    std::vector<HandedOver> handed;
};

using Command = void (*)(ATreeElement&);
void DoubleClick(ATreeElement& node) {
    node.OnDblclk();
}
void Alter(ATreeElement& node) {
    node.OnAlterObject();
}
void New(ATreeElement& node) {
    node.OnNewObject();
}

TEST_F(OracleAccountEditorsTest, TheEditorsAreHandedTheNodeInTheirModeAndNoNodeIsLeftBehind) {
    const struct {
        const char* className;
        QStringList parameters;
        TemplateKind editor;
        Command command;
        int modify; // -1: nothing is opened
    } cases[] = {
        {"ATreeOracleUser", {"", "SCOTT"}, TemplateKind::OracleUser, DoubleClick, 1},
        {"ATreeOracleUser", {"", "SCOTT"}, TemplateKind::OracleUser, Alter, 1},
        {"ATreeOracleUser", {"", "SCOTT"}, TemplateKind::OracleUser, New, 0},
        {"ATreeOracleUserRoot", {}, TemplateKind::OracleUser, New, 0},
        {"ATreeOracleUserRoot", {}, TemplateKind::OracleUser, DoubleClick, -1},
        {"ATreeOracleProfile", {"", "KORVANE_APP"}, TemplateKind::OracleProfile, DoubleClick, 1},
        {"ATreeOracleProfile", {"", "KORVANE_APP"}, TemplateKind::OracleProfile, New, 0},
        {"ATreeOracleProfileRoot", {}, TemplateKind::OracleProfile, New, 0},
    };
    for (const auto& c : cases) {
        ATreeElement* node = Made(c.className, c.parameters);
        // An editor not part of this version says so; either way the next window gets no node.
        const bool missing = !app->Templates().HasOpener(c.editor);
        boxes->clear();
        c.command(*node);
        EXPECT_EQ(boxes->count(), c.modify >= 0 && missing ? 1 : 0) << c.className;
        if (c.modify >= 0 && missing && boxes->count() == 1) {
            EXPECT_EQ(boxes->texts().first(),
                      QStringLiteral("The window cannot be opened: the Oracle object forms "
                                     "is not part of this version of KorvaneSQL."));
        }
        EXPECT_EQ(app->State().GetElementOfView(), nullptr) << c.className;

        Record(c.editor);
        handed.clear();
        c.command(*node);
        if (c.modify < 0) {
            EXPECT_TRUE(handed.empty()) << c.className;
        } else {
            ASSERT_EQ(handed.size(), 1u) << c.className;
            EXPECT_EQ(handed[0].node, node) << c.className;
            EXPECT_EQ(handed[0].modify, c.modify) << c.className;
        }
        EXPECT_EQ(app->State().GetElementOfView(), nullptr) << c.className;
        app->Templates().SetOpener(c.editor, {});
    }
    // The SQL editor opened next belongs to no node.
    ASSERT_TRUE(app->OpenTemplate(TemplateKind::Sql));
    EXPECT_EQ(lines(), QStringList{QString()});
}

TEST_F(OracleAccountEditorsTest, TheTablespaceCheckerOpensFromATablespaceWithoutABox) {
    Made("ATreeOracleTablespace", {"", "USERS", "ONLINE"});
    boxes->clear();
    EXPECT_TRUE(frame->GetCommandRouter()->Execute(CommandId::TablespaceChecker));
    EXPECT_EQ(boxes->texts(), QStringList()) << "the checker is part of the program";
}

} // namespace
