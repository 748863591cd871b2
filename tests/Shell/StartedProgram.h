#pragma once

#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "ShellFixture.h"
#include "StartedApp.h"
#include "support/MessageRecorder.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The program as it is after a first start, shown, with its message boxes recorded.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        app = std::make_unique<StartedApp>(QStringList{});
        // After the application object, which installs the program's own boxes.
        boxes = std::make_unique<MessageRecorder>();
        ASSERT_TRUE((*app)->InitInstance());
        frame = (*app)->GetMainFrame();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    }
    void TearDown() override {
        if (frame != nullptr) {
            frame->close();
        }
    }

    std::unique_ptr<StartedApp> app;
    std::unique_ptr<MessageRecorder> boxes;
    CMainFrame* frame = nullptr;
};
