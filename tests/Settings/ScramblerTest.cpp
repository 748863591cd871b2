#include "Settings/Scrambler.h"

#include "Settings/ARegKey.h"
#include "Settings/AUtilPasswords.h"

#include <gtest/gtest.h>

namespace {

const ScramblerKeys& keys() {
    return ScramblerKeys::defaults();
}
const QString KeyText = keys().keyText;
const QString KeyNumber = QString::number(keys().keyNumber);

QString scrambled(const QString& password, const QString& keyText = KeyText,
                  const QString& keyNumber = KeyNumber, const ScramblerKeys& with = keys()) {
    QString form;
    codeIt(&form, &password, &keyText, &keyNumber, with);
    return form;
}

struct Decoded {
    int valid = -1;
    QString text = QStringLiteral("untouched"), keyText = QStringLiteral("untouched"),
            keyNumber = QStringLiteral("untouched");
};

Decoded decoded(const QString& form, const ScramblerKeys& with = keys()) {
    Decoded d;
    d.valid = decodeIt(&form, &d.text, &d.keyText, &d.keyNumber, with);
    return d;
}

} // namespace

TEST(Scrambler, KnownFormsOfTheBuiltInKeys) {
    EXPECT_EQ(scrambled(QStringLiteral("A")), "svz-BbfNhsqvNhbPh0PLbb-L5bC7v5LBLLhryh-32259");
    EXPECT_EQ(scrambled(QString()), "-vjzsqfBbsqjwqhw5jj-50jLyb05v55qpCq-30557") << "an empty password field";
}

TEST(Scrambler, PasswordsRoundTrip) {
    for (const QString& password :
         {QString(), QStringLiteral("tiger"), QStringLiteral("100% 'quoted' \"and\" blanks "),
          QString(42, u'~'), QString(43, u'z'), QString(120, u'Q'), QStringLiteral("grüße €"),
          QString(1, QChar(0x7f))}) {
        const QString form = scrambled(password);
        EXPECT_EQ(scrambled(password), form) << "the same settings give the same form";
        const Decoded d = decoded(form);
        ASSERT_EQ(d.valid, 1) << qPrintable(form);
        EXPECT_EQ(d.text, password);
        EXPECT_EQ(d.keyText, KeyText);
        EXPECT_EQ(d.keyNumber, KeyNumber);
        for (QChar c : form)
            EXPECT_TRUE(c.isLetterOrNumber() || c == u'-');
    }
}

TEST(Scrambler, FormLengthIsThreePerCharacterPlusThirtySixAndTheChecksum) {
    const QString form = scrambled(QStringLiteral("abcd"));
    const QString checksum = form.section(u'-', 3);
    EXPECT_EQ(form.size() - checksum.size(), 3 * 4 + 36);
}

TEST(Scrambler, MalformedFormsDecodeToNothingAndLeaveTheOutputs) {
    const QString good = scrambled(QStringLiteral("secret"));
    const QString fields = good.section(u'-', 0, 2);
    const QString otherNumber = scrambled(QStringLiteral("secret"), KeyText, QStringLiteral("271828"));
    const QString cases[] = {
        good.section(u'-', 0, 1) + u'-' + good.section(u'-', 3), // a separator missing
        QStringLiteral("abc"),
        QString(good).replace(0, 1, u'!'), // not in the alphabet
        u'x' + good,                       // one character left over
        QStringLiteral("xy") + good,       // two left over
        fields + QStringLiteral("-1"),     // another checksum
        fields + QStringLiteral("-"),      // no checksum
        otherNumber,                       // another key number
        QString(),
    };
    for (const QString& form : cases) {
        const Decoded d = decoded(form);
        EXPECT_EQ(d.valid, 0) << qPrintable(form);
        EXPECT_EQ(d.text, "untouched");
        EXPECT_EQ(d.keyNumber, "untouched");
    }
}

TEST(Scrambler, AnotherKeyTextStillDecodes) {
    const Decoded d = decoded(scrambled(QStringLiteral("secret"), QStringLiteral("9999!")));
    ASSERT_EQ(d.valid, 1);
    EXPECT_EQ(d.text, "secret");
    EXPECT_EQ(d.keyText, "9999!");
}

TEST(Scrambler, GarbageDecodesToNothingOrToWhatScramblesBackToIt) {
    const QString alphabet = keys().alphabet;
    QStringList forms;
    for (int length = 0; length < 200; length += 7) {
        QString form;
        for (int i = 0; i < length; ++i)
            form += alphabet.at((i * 37 + length) % 62);
        forms << form.left(length / 3 * 3) + QStringLiteral("-") + form.left(18) + u'-' + form.left(15) +
                     QStringLiteral("-123");
    }
    forms << QStringLiteral("\u00ff\u00fe-\u00e4\u00e4\u00e4-zzz-9");
    for (const QString& form : forms) {
        const Decoded d = decoded(form);
        ASSERT_TRUE(d.valid == 0 || d.valid == 1) << qPrintable(form);
        if (d.valid == 0) {
            EXPECT_EQ(d.text, "untouched") << qPrintable(form);
            continue;
        }
        // What the decoder accepts is a form the scrambler makes of the decoded text and keys.
        EXPECT_EQ(scrambled(d.text, d.keyText, d.keyNumber), form);
    }
}

TEST(Scrambler, KeysComeFromTheSettingsWhenValid) {
    ARegKey key;
    ASSERT_TRUE(
        key.Create(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane\\Scrambler"), KEY_ALL_ACCESS));
    key.SetString(QStringLiteral("KeyNumber"), QStringLiteral("123456"));
    key.SetString(QStringLiteral("Offsets"), QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
    ScramblerKeys fromSettings = ScramblerKeys::current();
    EXPECT_EQ(fromSettings.keyNumber, 123456);
    EXPECT_EQ(fromSettings.offsets[9], 10);
    EXPECT_EQ(fromSettings.alphabet, keys().alphabet);

    key.SetString(QStringLiteral("Alphabet"), QStringLiteral("too short"));
    EXPECT_EQ(ScramblerKeys::current().keyNumber, keys().keyNumber) << "invalid settings fall back entirely";
    key.Close();
    ARegKey parent;
    parent.Open(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"), KEY_ALL_ACCESS);
    parent.Delete(nullptr, QStringLiteral("Scrambler"));
}

TEST(StoredPasswords, WrittenProtectedAndReadInEitherForm) {
    const AUtilPasswords util;
    const QString password = QStringLiteral("s3cr%t");
    const QString stored = util.EncryptPassword(&password);
    EXPECT_FALSE(stored.contains(password));
    EXPECT_FALSE(util.IsLegacyPassword(stored));
    EXPECT_EQ(util.DecryptPassword(&stored), password);

    const QString legacy = scrambled(password);
    EXPECT_TRUE(util.IsLegacyPassword(legacy));
    EXPECT_EQ(util.DecryptPassword(&legacy), password);

    const QString broken = QStringLiteral("hand-edited-value-1");
    EXPECT_TRUE(util.DecryptPassword(&broken).isEmpty());
}
