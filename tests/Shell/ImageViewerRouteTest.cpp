#include "DBUtilities/AUtil.h"
#include "DBUtilities/RecentFileList.h"
#include "Editor/SqlWindowFixture.h"
#include "ImgViewer/CImgViewerView.h"
#include "Settings/ARegKey.h"
#include "Shell/CommandRouter.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// The image viewer in the started program: Extras › Image viewer on a picture of the work bar,
// and a picture reopened from the recent files.
class ImageViewerRouteTest : public SqlWindowFixture {
protected:
    void SetUp() override {
        SqlWindowFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        picture = folder.filePath(QStringLiteral("logo.bmp"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(picture));
    }
    QAction* Action(int command) const { return frame->GetCommandRouter()->GetAction(command); }
    CImgViewerView* Viewer() const {
        AChildFrm* window = activeWindow();
        return window != nullptr ? qobject_cast<CImgViewerView*>(window->GetClient()) : nullptr;
    }

    QTemporaryDir folder;
    QString picture;
};

TEST_F(ImageViewerRouteTest, ExtrasImageViewerOpensThePictureSelectedInTheWorkBar) {
    CWorkBar* bar = frame->GetWorkBar();
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(Action(CommandId::ImageViewer)->isEnabled()) << "no picture selected";
    bar->InsertNewFile(picture);
    QTreeWidgetItem* project = bar->GetProjectRoot()->GetEntry();
    ASSERT_GT(project->childCount(), 0);
    bar->SelectAndMakeCurrent(project->child(project->childCount() - 1));
    frame->GetCommandRouter()->Refresh();
    ASSERT_TRUE(Action(CommandId::ImageViewer)->isEnabled());
    // The item the Extras menu holds.
    bool inExtras = false;
    for (QMenu* menu : frame->findChildren<QMenu*>()) {
        inExtras = inExtras || (menu->title() == QStringLiteral("E&xtras") &&
                                menu->actions().contains(Action(CommandId::ImageViewer)));
    }
    EXPECT_TRUE(inExtras);
    Action(CommandId::ImageViewer)->trigger();
    ASSERT_NE(Viewer(), nullptr) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(activeWindow()->windowTitle(), QStringLiteral("logo.bmp"));
}

TEST_F(ImageViewerRouteTest, APictureReopenedFromTheRecentFilesOpensInTheImageViewer) {
    RegDelete(HKEY_CURRENT_USER, RecentFileList::Key, nullptr);
    AUtil().SaveRecentFileInformation(&picture);
    // The first entry of Project › Last recent files, as the submenu shows it.
    QMenu* recent = frame->GetRecentFilesMenu();
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    ASSERT_FALSE(recent->actions().isEmpty());
    QAction* entry = recent->actions().first();
    EXPECT_EQ(entry->text(), picture);
    entry->trigger();
    ASSERT_NE(Viewer(), nullptr) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(activeWindow()->windowTitle(), QStringLiteral("logo.bmp"));
}

} // namespace
