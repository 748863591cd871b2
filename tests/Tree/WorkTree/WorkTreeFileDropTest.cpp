#include "WorkTreeFixture.h"
#include "platform/EscapeKey.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

class WorkTreeFileDropTest : public WorkTreeFixture {
protected:
    void SetUp() override {
        WorkTreeFixture::SetUp();
        ASSERT_TRUE(disk.isValid());
        table = add(root(), new SampleObjectNode(QStringLiteral("Orders"), ATreeElement::BitDrop));
        rootItem()->setExpanded(true);
        // report.sql and a folder "scripts" with a file, a subfolder, a link back to itself and a
        // link that leads nowhere.
        writeFile(QStringLiteral("report.sql"));
        QDir(disk.path()).mkpath(QStringLiteral("scripts/nested"));
        writeFile(QStringLiteral("scripts/b.sql"));
        writeFile(QStringLiteral("scripts/nested/c.sql"));
        ASSERT_TRUE(
            QFile::link(path(QStringLiteral("scripts")), path(QStringLiteral("scripts/nested/loop"))));
        ASSERT_TRUE(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("scripts/broken"))));
    }
    void TearDown() override { EscapeKey::setProbe(nullptr); }

    QString path(const QString& name) const { return disk.filePath(name); }
    void writeFile(const QString& name) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QTreeWidgetItem* rootChild(const QString& text) const {
        for (int child = 0; child < rootItem()->childCount(); ++child) {
            if (rootItem()->child(child)->text(0) == text) {
                return rootItem()->child(child);
            }
        }
        return nullptr;
    }
    // Presses Escape at the given checks, counted from 1.
    void pressEscapeAt(QList<int> checks) {
        EscapeKey::setProbe([checks, count = 0]() mutable { return checks.contains(++count); });
    }
    void dropOn(QTreeWidgetItem* item, const QMimeData& data) {
        QWidget* viewport = tree()->viewport();
        const QPoint point = centre(item);
        QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent over(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &over);
        QDropEvent drop(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QTest::qWait(0);
    }

    QTemporaryDir disk;
    SampleObjectNode* table = nullptr;
};

TEST_F(WorkTreeFileDropTest, FilesDroppedOnANodeThatIsNoFolderGoUnderTheProjectOnceTheUserAgrees) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path(QStringLiteral("report.sql"))),
                  QUrl::fromLocalFile(path(QStringLiteral("scripts")))});
    messages.answer(MessageBox::IdYes);
    dropOn(table->GetEntry(), data);

    ASSERT_EQ(messages.texts(), QStringList({Strings::load(883)}));
    EXPECT_EQ(messages.boxes()[0].caption, Strings::load(5004));
    EXPECT_EQ(childTexts(rootItem()), QStringList({"Orders", "report.sql", "scripts"}));
    QTreeWidgetItem* scripts = rootChild(QStringLiteral("scripts"));
    EXPECT_FALSE(scripts->isExpanded());
    EXPECT_EQ(node(scripts)->ElementType(), ATreeElement::TypeFolder);
    EXPECT_EQ(node(rootChild(QStringLiteral("report.sql")))->ElementType(), ATreeElement::TypeFile);
    // Sorted by name; the link back into the folder and the broken link are left out.
    ASSERT_EQ(childTexts(scripts), QStringList({"b.sql", "nested"}));
    EXPECT_EQ(childTexts(scripts->child(1)), QStringList({"c.sql"}));
    EXPECT_EQ(bar->GetCurrentElement(), root());
    EXPECT_EQ(bar->IsProjectSaved(), 0);
}

TEST_F(WorkTreeFileDropTest, DecliningTheQuestionAddsNothing) {
    tree()->SelectElementItem(table->GetEntry());
    const int registered = registeredCount();
    messages.answer(MessageBox::IdNo);
    tree()->OnDropFiles({path(QStringLiteral("report.sql"))});
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(registeredCount(), registered);
}

TEST_F(WorkTreeFileDropTest, EscapeAsksWhetherToStopTheDrop) {
    struct Case {
        const char* what;
        QList<int> escapes;
        int answer;
        QStringList rootChildren;
        QStringList scripts;
    };
    // Check 1 comes before the first path, checks 2 to 4 list "scripts".
    const Case cases[] = {
        {"stop before the first path", {1}, MessageBox::IdYes, {}, {}},
        {"stop while listing", {3}, MessageBox::IdYes, {"scripts"}, {}},
        {"go on", {3}, MessageBox::IdNo, {"scripts", "report.sql"}, {"b.sql", "nested"}},
    };
    for (const Case& c : cases) {
        bar->DeleteChildElements(root(), false, false);
        tree()->SelectElementItem(rootItem());
        messages.clear();
        messages.answer(c.answer);
        pressEscapeAt(c.escapes);
        tree()->OnDropFiles({path(QStringLiteral("scripts")), path(QStringLiteral("report.sql"))});

        EXPECT_EQ(messages.texts(), QStringList({Strings::load(884)})) << c.what;
        EXPECT_EQ(childTexts(rootItem()), c.rootChildren) << c.what;
        if (QTreeWidgetItem* scripts = rootChild(QStringLiteral("scripts")); scripts != nullptr) {
            EXPECT_EQ(childTexts(scripts), c.scripts) << c.what;
        }
    }
}

// The program's probe records Escape as the window's events are delivered and delivers none
// itself: a press the user gives while the drop runs reaches it through the drop's own check.
TEST_F(WorkTreeFileDropTest, AnEscapePressedWhileTheDropRunsIsDeliveredAndStopsIt) {
    struct EscapeRecorder : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                pressed = true;
            }
            return false;
        }
        bool pressed = false;
    } recorder;
    tree()->installEventFilter(&recorder);
    // The user presses Escape once the drop has begun.
    EscapeKey::setProbe([this, &recorder, began = false]() mutable {
        if (!std::exchange(began, true)) {
            QCoreApplication::postEvent(tree(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
        return std::exchange(recorder.pressed, false);
    });
    tree()->SelectElementItem(rootItem());
    messages.answer(MessageBox::IdYes);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path(QStringLiteral("scripts"))),
                  QUrl::fromLocalFile(path(QStringLiteral("report.sql")))});
    dropOn(rootItem(), data);

    EXPECT_EQ(messages.texts(), QStringList({Strings::load(884)}));
    EXPECT_EQ(rootChild(QStringLiteral("report.sql")), nullptr);
    tree()->removeEventFilter(&recorder);
}

TEST_F(WorkTreeFileDropTest, TextFromAnotherProgramIsTakenWithoutEffect) {
    QMimeData text;
    text.setText(QStringLiteral("select 1"));
    QWidget* viewport = tree()->viewport();
    const QPoint point = centre(table->GetEntry());
    const int registered = registeredCount();

    struct Entry {
        Qt::KeyboardModifiers modifiers;
        Qt::DropAction action;
    };
    for (const Entry& entry :
         {Entry{Qt::NoModifier, Qt::MoveAction}, Entry{Qt::ControlModifier, Qt::CopyAction}}) {
        QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, entry.modifiers);
        QApplication::sendEvent(viewport, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), entry.action);
        EXPECT_TRUE(tree()->IsExternalDragOver());
        EXPECT_EQ(viewport->cursor().shape(), Qt::CrossCursor);
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        EXPECT_FALSE(tree()->IsExternalDragOver());
        EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
    }

    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent over(point, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &over);
    EXPECT_EQ(over.dropAction(), Qt::CopyAction);
    EXPECT_EQ(tree()->currentItem(), table->GetEntry());
    EXPECT_EQ(bar->GetCurrentElement(), table);
    QDropEvent drop(point, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QTest::qWait(0);
    EXPECT_EQ(registeredCount(), registered);
    EXPECT_EQ(messages.count(), 0);

    // Data that is neither text nor files is refused.
    QMimeData image;
    image.setData(QStringLiteral("image/png"), QByteArray("png"));
    QDragEnterEvent refused(point, Qt::CopyAction, &image, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_FALSE(tree()->IsExternalDragOver());
}

} // namespace
