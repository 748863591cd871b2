#include "platform/PasswordProtection.h"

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
