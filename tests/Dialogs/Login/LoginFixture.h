/*
 * Gives every login test a preference file of its own, installed as the program's store for as
 * long as the test runs, with the folder choice cleared before and after.
 */
#pragma once

#include "Dialogs/Login/ALoginDlg.h"
#include "Dialogs/Login/ConnectionFolderChoice.h"
#include "Settings/Preferences/PreferenceFolder.h"
#include "platform/AppContext.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <memory>

// A preference store of the test's own, registered as the program's store, and a clear folder
// choice.
class LoginFixture : public ::testing::Test {
protected:
    LoginFixture() : m_store(m_folder.open()) {
        AppContext::SetPreferences(m_store.get());
        ConnectionFolderChoice::Reset();
    }
    ~LoginFixture() override {
        // m_store is destroyed only after this body, so the program's pointer to it is cleared
        // first.
        AppContext::SetPreferences(nullptr);
        ConnectionFolderChoice::Reset();
    }

    APreferences& store() { return *m_store; }
    QByteArray fileText() const { return m_folder.read(); }

    static void choose(int page, int entry) {
        ConnectionFolderChoice::SetPage(page);
        ConnectionFolderChoice::SetEntry(entry);
    }
    static void expectNoChoice() {
        EXPECT_EQ(ConnectionFolderChoice::GetPage(), -1);
        EXPECT_EQ(ConnectionFolderChoice::GetEntry(), -1);
    }

    // Must stand before m_store: the constructor opens the store from this folder, and members are
    // built in declaration order.
    PreferenceFolder m_folder;
    std::unique_ptr<APreferences> m_store;
    MessageRecorder m_boxes;
};
