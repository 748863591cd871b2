#include "platform/PasswordProtection.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(PasswordProtection, RoundTripsAndNeverShowsThePassword) {
    for (const QString& password :
         {QString(), QStringLiteral("secret"), QStringLiteral("100% \"quoted\" & <x>"),
          QStringLiteral("päßwörd ✓"), QString(200, u'x')}) {
        const QString stored = PasswordProtection::protect(password);
        ASSERT_TRUE(PasswordProtection::isProtected(stored));
        if (!password.isEmpty()) {
            EXPECT_FALSE(stored.contains(password));
        }
        for (QChar c : stored)
            EXPECT_TRUE(c.isLetterOrNumber() || c == u'.') << qPrintable(stored);
        EXPECT_EQ(PasswordProtection::unprotect(stored), password);
    }
}

TEST(PasswordProtection, EachProtectionDiffers) {
    EXPECT_NE(PasswordProtection::protect(QStringLiteral("same")),
              PasswordProtection::protect(QStringLiteral("same")));
}

TEST(PasswordProtection, RejectsTamperedAndForeignTexts) {
    const QString stored = PasswordProtection::protect(QStringLiteral("secret"));
    QString tampered = stored;
    tampered[tampered.size() - 1] = tampered.back() == u'0' ? u'1' : u'0';
    for (const QString& text : {tampered, QStringLiteral("KVP1."), QStringLiteral("KVP1.zz"),
                                QStringLiteral("secret"), stored.left(stored.size() - 2)})
        EXPECT_FALSE(PasswordProtection::unprotect(text).has_value()) << qPrintable(text);
}

TEST(PasswordProtection, KeyFileIsReadableByTheUserAlone) {
    PasswordProtection::protect(QStringLiteral("x"));
    const QFileInfo key(PasswordProtection::keyPath());
    ASSERT_TRUE(key.exists());
    EXPECT_EQ(key.permissions() &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());
}

namespace {

// Points the configuration folder, and so the key, somewhere else while it lives.
class ConfigFolder {
public:
    explicit ConfigFolder(const QString& name)
        : m_previous(qgetenv("XDG_CONFIG_HOME")), m_folder(TestEnvironment::freshFolder(name)) {
        qputenv("XDG_CONFIG_HOME", m_folder.toUtf8());
    }
    ~ConfigFolder() { qputenv("XDG_CONFIG_HOME", m_previous); }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

private:
    QByteArray m_previous;
    QString m_folder;
};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PasswordProtection, AKeyFileThatCannotBeReadIsKeptAndNothingIsProtected) {
    struct Case {
        const char* name;
        QByteArray content; // written as the key file; empty for a folder in its place
    };
    const Case cases[] = {
        {"short", QByteArray("not a key")},
        {"long", QByteArray(64, 'k')},
        {"empty", QByteArray()},
        {"folder", QByteArray()},
    };
    for (const Case& c : cases) {
        ConfigFolder config(QStringLiteral("unreadable-key-%1").arg(QLatin1String(c.name)));
        const QString path = PasswordProtection::keyPath();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        const bool folder = QByteArray(c.name) == "folder";
        if (folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        EXPECT_EQ(PasswordProtection::protect(QStringLiteral("secret")), QString()) << c.name;
        EXPECT_EQ(QFileInfo(path).isDir(), folder) << c.name;
        if (!folder) {
            EXPECT_EQ(contentOf(path), c.content) << c.name << ": the key file was replaced";
        }
    }
}

TEST(PasswordProtection, AMissingKeyIsMadeOnceAndKeptForLaterRuns) {
    ConfigFolder config(QStringLiteral("missing-key"));
    const QString stored = PasswordProtection::protect(QStringLiteral("secret"));
    ASSERT_TRUE(PasswordProtection::isProtected(stored));
    const QByteArray key = contentOf(PasswordProtection::keyPath());
    EXPECT_EQ(key.size(), 32);
    // Only the key file is left beside it: the staging file is gone.
    EXPECT_EQ(QDir(QFileInfo(PasswordProtection::keyPath()).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("secret.key")});
    EXPECT_EQ(PasswordProtection::unprotect(stored), QStringLiteral("secret"));
    EXPECT_EQ(contentOf(PasswordProtection::keyPath()), key);
}
