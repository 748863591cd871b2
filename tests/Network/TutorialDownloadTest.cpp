#include "DBUtilities/AUtil.h"
#include "Network/InternetCheck.h"
#include "Network/TutorialServer.h"
#include "ScriptedHttpServer.h"
#include "Settings/ARegKey.h"
#include "platform/EscapeKey.h"
#include "support/MessageRecorder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Key = QStringLiteral("Software\\Korvane");
constexpr const char* Folder = "/download/viewlet/";

QByteArray path(const char* name) {
    return QByteArray(Folder) + name;
}

QByteArray fileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class TutorialDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegWriteString(HKEY_CURRENT_USER, Key, QStringLiteral("TutorialServer"), server.Address());
        RegWriteString(HKEY_CURRENT_USER, Key, QStringLiteral("TutorialTimeout"), QStringLiteral("1"));
    }
    void TearDown() override {
        const QString address = QStringLiteral("TutorialServer");
        const QString timeout = QStringLiteral("TutorialTimeout");
        RegDelete(HKEY_CURRENT_USER, Key, &address);
        RegDelete(HKEY_CURRENT_USER, Key, &timeout);
        EscapeKey::setProbe(previousProbe);
    }

    int index(QStringList& lines) { return AUtil().GetKorvaneServerViewletFile(&lines); }
    int copy(const QString& name) {
        const QString target = folder.path();
        return AUtil().CopyTutorialsFromServer(&target, &name);
    }

    ScriptedHttpServer server;
    QTemporaryDir folder;
    MessageRecorder boxes;
    EscapeKey::Probe previousProbe = EscapeKey::setProbe({});
};

TEST_F(TutorialDownloadTest, TheIndexArrivesLineByLineInOrder) {
    server.Script(path("installedviewlet.ivl"),
                  {200, "I2024-01-01first             one\r\nN2024-02-02second\n"});
    QStringList lines = {QStringLiteral("kept")};
    EXPECT_EQ(index(lines), 1);
    EXPECT_EQ(lines, QStringList({"kept", "I2024-01-01first             one", "N2024-02-02second"}));
    EXPECT_EQ(server.Requests(), QList<QByteArray>({path("installedviewlet.ivl")}));
}

TEST_F(TutorialDownloadTest, AnythingButAWholeGoodAnswerGivesNothing) {
    const QByteArray good = "I2024-01-01first             one\n";
    const struct {
        const char* what;
        ScriptedHttpServer::Answer answer;
    } cases[] = {
        {"server error with a body", {500, good}},
        {"forbidden", {403, good}},
        {"error page sent with 200", {200, good + "<h1>404 Not Found</h1>\n"}},
        {"marker split between two pieces",
         {200, good + "<h1>404 NOT FOUND</h1>", -1, -1, int(good.size()) + 9}},
        {"body cut short", {200, good + good, int(good.size())}},
        {"stalled transfer", {200, good + good, -1, 5}},
    };
    for (const auto& c : cases) {
        server.Script(path("installedviewlet.ivl"), c.answer);
        QStringList lines;
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(index(lines), 0) << c.what;
        EXPECT_LT(timer.elapsed(), 5000) << c.what;
    }
}

TEST_F(TutorialDownloadTest, EscapeAnsweredYesStopsAWaitingTransfer) {
    server.Script(path("installedviewlet.ivl"), {200, QByteArray(100, 'x'), -1, 10});
    RegWriteString(HKEY_CURRENT_USER, Key, QStringLiteral("TutorialTimeout"), QStringLiteral("30"));
    EscapeKey::setProbe([] { return true; });
    boxes.answer(MessageBox::IdYes);
    QStringList lines;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(index(lines), 0);
    EXPECT_LT(timer.elapsed(), 5000) << "stopped long before the timeout";
    EXPECT_EQ(boxes.texts(),
              QStringList({"Are you sure, you want to stop the communication with the server ?"}));
}

TEST_F(TutorialDownloadTest, WithoutAServerNothingGoesOnTheNetwork) {
    const QString name = QStringLiteral("TutorialServer");
    RegDelete(HKEY_CURRENT_USER, Key, &name);
    QStringList lines;
    EXPECT_EQ(index(lines), 0);
    EXPECT_EQ(copy(QStringLiteral("a.html")), 0);
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("a.htmlBAK"))));
}

TEST_F(TutorialDownloadTest, AFileArrivesWholeAsItsBakCopy) {
    const QByteArray page = QByteArray(1000, 'p') + "end";
    server.Script(path("intro.html"), {200, page});
    EXPECT_EQ(copy(QStringLiteral("intro.html")), 1);
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("intro.htmlBAK"))), page);

    // The server's error page sent with 200: nothing counts, what arrived stays.
    server.Script(path("gone.html"), {200, "<html>Sorry: 404 Not Found</html>"});
    EXPECT_EQ(copy(QStringLiteral("gone.html")), 0);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("gone.htmlBAK"))));
}

TEST_F(TutorialDownloadTest, NamesArePercentEncodedAndNeverLeaveTheFolder) {
    server.Script(path("a%20b.html"), {200, "page"});
    EXPECT_EQ(copy(QStringLiteral("a b.html")), 1);
    EXPECT_EQ(server.Requests(), QList<QByteArray>({path("a%20b.html")}));
    for (const char* name : {"../x", "..", "a/b.html", "a\\b.html", "c:x.html", ""}) {
        EXPECT_EQ(copy(QString::fromLatin1(name)), 0) << name;
    }
    EXPECT_EQ(server.Requests().size(), 1) << "refused names ask nothing of the server";
}

TEST(TutorialServerTest, TutorialsComeOverHttpsOrFromLoopbackOnly) {
    const struct {
        const char* address;
        bool usable;
    } cases[] = {
        {"https://tutorials.example.org", true},
        {"https://tutorials.example.org:8443", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.1.2.3", true},
        {"http://[::1]:8080", true},
        {"http://tutorials.example.org", false},
        {"http://192.168.1.10", false},
        {"http://localhost:8080", false},
        {"ftp://127.0.0.1", false},
        {"https://user:secret@example.org", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TutorialServer::IsUsableAddress(QUrl(QString::fromLatin1(c.address))), c.usable)
            << c.address;
    }
}

TEST(InternetCheckTest, OnlyAPublicIPv4AddressCountsAsOnline) {
    const struct {
        QStringList addresses;
        int online;
    } cases[] = {
        {{"192.168.0.5", "127.0.0.1"}, 0},
        {{"172.32.0.1"}, 1},
        {{"172.16.0.1"}, 0},
        {{"172.31.255.1"}, 0},
        {{"10.1.2.3"}, 0},
        {{"169.254.1.1"}, 0},
        {{"127.0.1.1"}, 0},
        {{"203.0.113.5"}, 1},
        {{"::1", "fe80::1"}, 0},
        {{"10.0.0.1", "198.51.100.7"}, 1},
        {{}, 0},
    };
    for (const auto& c : cases) {
        QList<QHostAddress> addresses;
        for (const QString& text : c.addresses) {
            addresses << QHostAddress(text);
        }
        EXPECT_EQ(HasPublicAddress(addresses), c.online) << c.addresses.join(u' ').toStdString();
    }
}

} // namespace
