#include "FakeProject.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "ShellFixture.h"
#include "platform/CommandIds.h"
#include "support/FileDialogAnswer.h"
#include "support/MessageRecorder.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace C = CommandId;

class ProjectCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->Create());
        frame->SetProjectActions(&project);
    }

    bool run(int commandId) { return frame->OnCommand(commandId); }

    QString file(const QString& name) {
        const QString path = folder.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }

    MessageRecorder boxes;
    FakeProject project;
    QTemporaryDir folder;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(ProjectCommandsTest, NewProjectAsksOnlyWhenUnsaved) {
    struct Case {
        bool saved;
        const char* name;
        int answer;
        bool cleared;
    };
    for (const Case& c : {Case{true, "a.kvn", 0, true}, Case{false, "", MessageBox::IdYes, true},
                          Case{false, "b.kvn", MessageBox::IdNo, false}}) {
        project.saved = c.saved;
        project.name = QString::fromUtf8(c.name);
        project.calls.clear();
        boxes.clear();
        if (!c.saved) {
            boxes.answer(c.answer);
        }
        frame->ShowOutputLine(OutputLine{QStringLiteral("old line"), {}, {}, {}, {}});
        ASSERT_GT(frame->GetOutputBar()->GetLines().GetCount(), 0);
        EXPECT_TRUE(run(C::NewProject));
        EXPECT_EQ(boxes.count(), c.saved ? 0 : 1);
        if (!c.saved) {
            EXPECT_EQ(boxes.texts().first(),
                      QStringLiteral(
                          "Project %1 has not been saved\nAre you sure you want to create a new project ?")
                          .arg(project.name));
        }
        EXPECT_EQ(project.calls, c.cleared ? QStringList{"ClearProject"} : QStringList{});
        EXPECT_EQ(frame->GetOutputBar()->GetLines().GetCount() == 0, c.cleared) << c.name;
    }
}

TEST_F(ProjectCommandsTest, OpenAndMergeRaiseTheirFlagWhileTheChosenFileIsRead) {
    const QString path = file(QStringLiteral("p.kvn"));
    struct Case {
        int command;
        const char* title;
        int merge;
        int open;
    };
    for (const Case& c :
         {Case{C::OpenProject, "Open project", 0, 1}, Case{C::MergeProject, "Merge projects", 1, 0}}) {
        int mergeSeen = -1;
        int openSeen = -1;
        project.onOpen = [&] {
            mergeSeen = frame->GetMergeProject();
            openSeen = frame->GetProjectOpenMode();
        };
        project.calls.clear();
        FileDialogAnswer answer({path});
        run(c.command);
        EXPECT_EQ(answer.title(), QString::fromUtf8(c.title));
        EXPECT_EQ(project.calls, QStringList{"OpenProject " + path});
        EXPECT_EQ(mergeSeen, c.merge) << c.title;
        EXPECT_EQ(openSeen, c.open) << c.title;
        EXPECT_EQ(frame->GetMergeProject(), 0);
        EXPECT_EQ(frame->GetProjectOpenMode(), 0);

        project.calls.clear();
        FileDialogAnswer cancel;
        run(c.command);
        EXPECT_TRUE(cancel.shown());
        EXPECT_TRUE(project.calls.isEmpty()) << "a cancelled prompt reads nothing";
        EXPECT_EQ(frame->GetMergeProject() + frame->GetProjectOpenMode(), 0);
    }
}

TEST_F(ProjectCommandsTest, OnlySaveAsRequestsANewName) {
    for (int command : {C::SaveProject, C::FileSave, C::FrameworkFileSave, C::SaveProjectAs}) {
        int saveAsSeen = -1;
        project.onSave = [&] { saveAsSeen = frame->GetSaveAsProject(); };
        project.calls.clear();
        run(command);
        EXPECT_EQ(project.calls, QStringList{"SaveProject"}) << command;
        EXPECT_EQ(saveAsSeen, command == C::SaveProjectAs ? 1 : 0) << command;
        EXPECT_EQ(frame->GetSaveAsProject(), 0);
    }
}

TEST_F(ProjectCommandsTest, FolderAndCloneAreRemovedOnlyAfterYes) {
    struct Case {
        int command;
        int answer;
        const char* question;
        QStringList calls;
    };
    const QString folderQuestion =
        QStringLiteral("Are you sure, that you want to remove the folder from the project ?");
    const QString cloneQuestion =
        QStringLiteral("Are you sure that you want to remove the clone object from the project ?");
    for (const auto& [command, answer, question, calls] :
         {Case{C::DeleteFolder, MessageBox::IdYes, "folder", {"RemoveSelectedFolder"}},
          Case{C::DeleteFolder, MessageBox::IdNo, "folder", {}},
          Case{C::RemoveClone, MessageBox::IdYes, "clone", {"RemoveSelectedElement"}},
          Case{C::RemoveClone, MessageBox::IdNo, "clone", {}}}) {
        project.calls.clear();
        boxes.clear();
        boxes.answer(answer);
        run(command);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.texts().first(),
                  QString::fromUtf8(question) == "folder" ? folderQuestion : cloneQuestion);
        EXPECT_EQ(boxes.boxes().first().buttons, MessageBox::Buttons::YesNo);
        EXPECT_EQ(project.calls, calls) << command;
    }
}

TEST_F(ProjectCommandsTest, AddFilesInsertsEveryChosenPathInOrder) {
    const QString first = file(QStringLiteral("a.sql"));
    const QString second = file(QStringLiteral("b.txt"));
    FileDialogAnswer answer({first, second});
    run(C::AddFilesToProject);
    EXPECT_EQ(project.calls, QStringList({"InsertNewFile " + first, "InsertNewFile " + second}));

    project.calls.clear();
    FileDialogAnswer cancel;
    run(C::AddFilesToProject);
    EXPECT_TRUE(project.calls.isEmpty());
}

TEST_F(ProjectCommandsTest, DisabledUntilTheProjectIsInstalled) {
    frame->SetProjectActions(nullptr);
    for (int command :
         {C::NewProject, C::OpenProject, C::SaveProject, C::DeleteFolder, C::AddFilesToProject}) {
        CommandState state;
        ASSERT_TRUE(frame->OnUpdateCommand(command, state));
        EXPECT_FALSE(state.enabled) << command;
    }
    frame->SetProjectActions(&project);
    CommandState state;
    frame->OnUpdateCommand(C::SaveProjectAs, state);
    EXPECT_TRUE(state.enabled);
}

} // namespace
