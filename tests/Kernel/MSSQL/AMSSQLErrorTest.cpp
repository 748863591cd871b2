/*
 * Feeds the DB-Library error and message handlers by hand and checks the record they leave for
 * each process and thread. The handlers fill separate halves of the record, one for library errors
 * and one for server messages; a connection then composes its text from it and empties it. Calls
 * with a null process share one record that outlives a single test, so the fixture cleans it
 * before and after. Only the last test attempts a real login.
 */
#include "Kernel/MSSQL/AMSSQLError.h"

#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MSSQL/DbLibrary.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// The library's values (its header defines FAIL, which the test framework needs).
constexpr int Cancel = 2;
constexpr int NoOsError = -1;

class AMSSQLErrorTest : public ::testing::Test {
protected:
    AMSSQLErrorTest() { AMSSQLError::of(nullptr).CleanAll(); }
    ~AMSSQLErrorTest() override { AMSSQLError::of(nullptr).CleanAll(); }
    MessageRecorder boxes;
};

// The handler's return value decides how DB-Library goes on, and its exit value would end the
// whole program. Cancel lets the failing call return an error instead, with or without an
// operating system text.
TEST_F(AMSSQLErrorTest, TheErrorHandlerAlwaysCancels) {
    char library[] = "Unable to connect";
    char os[] = "Connection refused";
    EXPECT_EQ(DbLibrary::err_handler(nullptr, 9, 20009, 111, library, os), Cancel);
    EXPECT_EQ(DbLibrary::err_handler(nullptr, 9, 20009, NoOsError, library, nullptr), Cancel);
}

TEST_F(AMSSQLErrorTest, TheConnectionComposesLibraryErrorsAndServerMessages) {
    char libraryText[] = "Unable to connect";
    char osText[] = "Connection refused";
    char message[] = "Invalid object name 'x'.";
    char server[] = "PEER";
    char procedure[] = "proc";
    AMSSQLConnection connection;

    DbLibrary::err_handler(nullptr, 9, 20009, 111, libraryText, osText);
    connection.display_error("");
    EXPECT_TRUE(boxes.texts().isEmpty()); // show-errors 0: nothing shown, the record is cleaned
    EXPECT_FALSE(AMSSQLError::of(nullptr).GetIsErrHandlerError());

    DbLibrary::msg_handler(nullptr, 208, 1, 16, message, server, procedure, 3);
    // The server and the procedure are added as lines of their own. Reading empties the record, so
    // the second call gives an empty text.
    EXPECT_EQ(connection.GetError(),
              QStringLiteral("Invalid object name 'x'.\nServer : PEER\nProcedure : proc"));
    EXPECT_EQ(connection.GetError(), QString());

    char info[] = "Changed database context to 'x'.";
    // Severity 0 marks a notice and not an error, so the record must stay unset, unlike after the
    // message of severity 16 above.
    DbLibrary::msg_handler(nullptr, 5701, 1, 0, info, server, nullptr, 1);
    EXPECT_FALSE(AMSSQLError::of(nullptr).GetIsMsgHandlerError());
}

TEST_F(AMSSQLErrorTest, EachProcessAndThreadKeepsItsOwnRecord) {
    // The handlers only pass the process on: two addresses stand for two processes.
    char places[2] = {};
    auto* first = reinterpret_cast<DBPROCESS*>(&places[0]);
    auto* second = reinterpret_cast<DBPROCESS*>(&places[1]);
    char denied[] = "The SELECT permission was denied.";
    char library[] = "General SQL Server error";
    // Each process gets only one kind of entry, so the checks can show that neither the processes
    // nor the two halves of a record mix.
    DbLibrary::msg_handler(first, 229, 1, 14, denied, nullptr, nullptr, 1);
    DbLibrary::err_handler(second, 9, 20018, NoOsError, library, nullptr);

    EXPECT_EQ(AMSSQLError::of(first).GetMessageText(), QString::fromLatin1(denied));
    EXPECT_FALSE(AMSSQLError::of(first).GetIsErrHandlerError());
    EXPECT_EQ(AMSSQLError::of(second).GetDbMessageText(), QString::fromLatin1(library));
    EXPECT_FALSE(AMSSQLError::of(second).GetIsMsgHandlerError());
    // Another thread's next batch on the first process cleans its own record only.
    bool otherThreadSawNothing = false;
    // Joined at once, so the flag is written before it is read and the two threads never use the
    // record at the same time.
    std::thread([&] {
        otherThreadSawNothing = !AMSSQLError::of(first).GetIsMsgHandlerError();
        AMSSQLError::of(first).CleanAll();
    }).join();
    EXPECT_TRUE(otherThreadSawNothing);
    EXPECT_TRUE(AMSSQLError::of(first).GetIsMsgHandlerError());
    // A closed process leaves nothing for a later one at the same address.
    AMSSQLError::forget(first);
    EXPECT_FALSE(AMSSQLError::of(first).GetIsMsgHandlerError());
    // The addresses belong to a local array and may turn up again in a later test, so both records
    // are dropped; forget may be called twice for one process.
    AMSSQLError::forget(first);
    AMSSQLError::forget(second);
}

TEST_F(AMSSQLErrorTest, NoServerAtAllFailsTheLoginWithOneMessage) {
    AMSSQLConnection connection;
    QString host = QStringLiteral("127.0.0.1:1"), user = QStringLiteral("u"), password = QStringLiteral("p");
    // The 1 returned here does not stand for an open connection, so callers have to ask
    // IsConnected. However many errors the library reports on the way, one box is shown.
    EXPECT_EQ(connection.connect(&host, &user, &password, 0, 0), 1);
    EXPECT_EQ(boxes.count(), 1);
}

} // namespace
