#include "WorkTreeFixture.h"

#include "Tree/ARegisterTree.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

SampleObjectNode::SampleObjectNode(const QString& title, long bitMask) {
    SetTitle(title);
    SetType(101);
    SetBitMask(bitMask);
    SetAlreadyLoaded(1);
}

bool SampleObjectNode::Create(AWorkTree* tree, ATreeElement* parent) {
    return ATreeElement::Create(tree, *GetTitle(), 0, 10, parent);
}

SampleConnectionNode::SampleConnectionNode(const QString& title) {
    SetTitle(title);
    SetType(300);
    SetBitMask(BitDisconnect);
}

bool SampleConnectionNode::Create(AWorkTree* tree, ATreeElement* parent) {
    ATreeElement::Create(tree, *GetTitle(), 0, 1, parent);
    InsertDummyElement(nullptr);
    return true;
}

void SampleConnectionNode::OnExpanding() {
    ATreeElement::OnExpanding();
    if (GetAlreadyLoaded() != 0) {
        return;
    }
    DeleteDummyElement();
    for (const char* title : {"Tables", "Views"}) {
        auto* child = new SampleObjectNode(QString::fromLatin1(title), BitDrop);
        child->Create(GetTreeCtrl(), this);
        CWorkBar::Instance()->RegisterTreeElement(child, child->GetEntry());
    }
    SetAlreadyLoaded(1);
}

ATreeElement* SampleConnectionNode::Clone(ATreeElement* parent, AConnection*) {
    auto* clone = new SampleConnectionNode(GetEntry()->text(0));
    clone->SetCloneFlag(1);
    clone->Create(GetTreeCtrl(), parent);
    return clone;
}

void WorkTreeFixture::SetUp() {
    bar = std::make_unique<CWorkBar>();
    bar->resize(300, 400);
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
}

ATreeFolder* WorkTreeFixture::addFolder(ATreeElement* parent, const QString& title) {
    auto* folder = new ATreeFolder();
    folder->SetTitle(title);
    return add(parent, folder);
}

int WorkTreeFixture::registeredCount() const {
    int count = 0;
    for (const ARegisterTree* entry = bar->GetFirstElement(); entry != nullptr; entry = entry->GetNext()) {
        ++count;
    }
    return count;
}

QStringList WorkTreeFixture::childTexts(QTreeWidgetItem* item) const {
    QStringList texts;
    for (int child = 0; child < item->childCount(); ++child) {
        texts << item->child(child)->text(0);
    }
    return texts;
}

QStringList WorkTreeFixture::selectedTexts() const {
    QStringList texts;
    for (QTreeWidgetItem* item = tree()->GetFirstSelectedItem(); item != nullptr;
         item = tree()->GetNextSelectedItem(item)) {
        texts << item->text(0);
    }
    return texts;
}

QPoint WorkTreeFixture::centre(QTreeWidgetItem* item) const {
    return tree()->visualItemRect(item).center();
}

void WorkTreeFixture::click(QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, modifiers, centre(item));
    // Keeps the next click from counting as a double click.
    QTest::qWait(QApplication::doubleClickInterval() / 10);
}

void WorkTreeFixture::moveMouse(const QPoint& point) {
    QWidget* viewport = tree()->viewport();
    QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    mousePoint = point;
}

void WorkTreeFixture::startDrag(QTreeWidgetItem* item, QTreeWidgetItem* target) {
    QWidget* viewport = tree()->viewport();
    const QPoint start = centre(item);
    QMouseEvent press(QEvent::MouseButtonPress, start, viewport->mapToGlobal(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    const QPoint end = centre(target);
    for (int step = 1; step <= 4; ++step) {
        moveMouse(start + (end - start) * step / 4 + QPoint(step == 4 ? 0 : 12, 0));
    }
}

void WorkTreeFixture::release() {
    QWidget* viewport = tree()->viewport();
    QMouseEvent up(QEvent::MouseButtonRelease, mousePoint, viewport->mapToGlobal(mousePoint), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &up);
}
