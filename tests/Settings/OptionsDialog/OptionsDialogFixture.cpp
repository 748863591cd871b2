#include "OptionsDialogFixture.h"

#include "Settings/OptionsDialog/OpenPreferencesDialog.h"
#include "platform/AppContext.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

void OptionsDialogTest::SetUp() {
    const QString folder = TestEnvironment::freshFolder(QStringLiteral("options-dialog"));
    filePath = folder + QStringLiteral("/preference.xml");
    ASSERT_TRUE(
        QFile::copy(TestEnvironment::sourceDir() + QStringLiteral("/resources/preference.xml"), filePath));
    QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    AppContext::SetXMLPath(folder);
    store = std::make_unique<APreferences>();
    ASSERT_TRUE(store->IsLoaded());
    store->GetDialogPreferences();
    store->SetActivateHandler([this] { ++activations; });
    messages.clear();
}

void OptionsDialogTest::TearDown() {
    sheet.reset();
    store.reset();
    AppContext::SetPreferences(nullptr);
}

APrefDialog OptionsDialogTest::optionsInFile() {
    APrefDialog options;
    {
        APreferences reader;
        reader.GetDialogPreferences();
        options = reader.GetOptionBuffer();
    }
    AppContext::SetPreferences(store.get());
    return options;
}

QDateTime OptionsDialogTest::fileTime() const {
    return QFileInfo(filePath).lastModified();
}

void OptionsDialogTest::backdateFile() {
    QFile file(filePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addYears(-1), QFileDevice::FileModificationTime));
}

QByteArray OptionsDialogTest::fileContents() const {
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void OptionsDialogTest::open() {
    sheet = CreatePreferencesSheet(nullptr);
    sheet->show();
}

void OptionsDialogTest::showPage(Page page) {
    QTabBar* tabs = sheet->GetTabControl()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    ASSERT_EQ(sheet->GetTabControl()->currentIndex(), int(page));
}

void OptionsDialogTest::pressOk() {
    QTest::mouseClick(sheet->GetButtons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void OptionsDialogTest::pressCancel() {
    QTest::mouseClick(sheet->GetButtons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

void OptionsDialogTest::click(Page page, const QString& name) {
    if (auto* button = control<QAbstractButton>(page, name))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void OptionsDialogTest::expectFlagsShownAndStored(Page page, std::span<const FlagBox> boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        option(boxes[i].option) = i % 2 ? QStringLiteral("1") : QStringLiteral("0");
    open();
    showPage(page);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QString name = QString::fromLatin1(boxes[i].name);
        if (auto* box = control<QAbstractButton>(page, name)) {
            EXPECT_EQ(box->isChecked(), i % 2 == 1) << boxes[i].name;
        }
        click(page, name);
    }
    pressOk();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(option(boxes[i].option), i % 2 ? "0" : "1") << boxes[i].name;
}
