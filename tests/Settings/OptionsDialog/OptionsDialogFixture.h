#pragma once

#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Settings/Preferences/APreferences.h"
#include "support/MessageRecorder.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>
#include <span>

// A check box that stands for one flag.
struct FlagBox {
    const char* name;
    int option;
};

// A preference store over a copy of the installed preference file, and the options dialog on it
// as the "&Options" command builds it.
class OptionsDialogTest : public ::testing::Test {
protected:
    enum Page { General = 0, FontsAndColors = 1, Editor = 2 };

    void SetUp() override;
    void TearDown() override;

    // The current options of the store.
    QString& option(int index) { return store->GetOptionBuffer()[index]; }
    APrefDialog currentOptions() { return store->GetOptionBuffer(); }
    // The options as a fresh store reads them from the file.
    APrefDialog optionsInFile();
    // The file's modification time, set back a year by backdateFile so that a write shows.
    QDateTime fileTime() const;
    void backdateFile();
    QByteArray fileContents() const;

    // Shows the sheet with its first page, as the command does.
    void open();
    void showPage(Page page);
    void pressOk();
    void pressCancel();

    template <class Widget> Widget* control(Page page, const QString& name) {
        auto* widget = sheet->GetPage(page)->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    void click(Page page, const QString& name);

    // Every other box starts on; each is shown as its option says, clicked once, and stored the
    // other way round.
    void expectFlagsShownAndStored(Page page, std::span<const FlagBox> boxes);

    QString filePath;
    std::unique_ptr<APreferences> store;
    std::unique_ptr<CLBTabDemoPropSheet> sheet;
    MessageRecorder messages;
    int activations = 0;
};
