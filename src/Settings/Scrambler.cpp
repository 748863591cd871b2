#include "Settings/Scrambler.h"

#include "Settings/ARegKey.h"

#include <QByteArray>
#include <QStringDecoder>
#include <optional>
#include <vector>

namespace {

constexpr QChar Separator = u'-';
constexpr int AlphabetSize = 62;

// Characters enter the scrambler as the bytes of their UTF-8 form. Codes 1 to 127 are the
// single-byte characters; higher bytes simply give higher codes, and alphabet positions wrap,
// so every password has a form that decodes back.
std::vector<int> codesOf(const QString& text) {
    std::vector<int> codes;
    for (char c : text.toUtf8())
        codes.push_back(static_cast<unsigned char>(c));
    return codes;
}

QString textOf(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

int wrapped(int index) {
    return ((index % AlphabetSize) + AlphabetSize) % AlphabetSize;
}

long long checksum(const QString& text) {
    long long sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const long long position = i + 1;
        const long long code = text.at(i).unicode();
        sum += position % 2 == 1 ? code * position : code / position;
    }
    return sum;
}

void encodeField(QString& out, const std::vector<int>& codes, int& group, const ScramblerKeys& keys) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int value = codes[i] + keys.offsets[i % 10];
        const int digits[3] = {value % 10, (value / 10) % 10, value / 100};
        for (int digit : digits)
            out += keys.alphabet.at(wrapped(digit + group));
        ++group;
    }
}

std::optional<QByteArray> decodeField(QStringView field, int& group, const ScramblerKeys& keys) {
    if (field.size() % 3 != 0)
        return std::nullopt;
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); i += 3) {
        int digits[3];
        for (int k = 0; k < 3; ++k) {
            const qsizetype index = keys.alphabet.indexOf(field[i + k]);
            if (index < 0)
                return std::nullopt;
            digits[k] = wrapped(int(index) - group);
        }
        const int code = 100 * digits[2] + 10 * digits[1] + digits[0] - keys.offsets[std::size_t(i / 3) % 10];
        if (code < 1 || code > 255)
            return std::nullopt;
        bytes += char(code);
        ++group;
    }
    return bytes;
}

long long leadingNumber(QStringView text) {
    long long n = 0;
    for (QChar c : text) {
        if (!c.isDigit() || n > (1LL << 56))
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

} // namespace

bool ScramblerKeys::isValid() const {
    if (alphabet.size() != AlphabetSize)
        return false;
    for (qsizetype i = 0; i < alphabet.size(); ++i) {
        const QChar c = alphabet.at(i);
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) ||
            alphabet.indexOf(c) != i)
            return false;
    }
    for (int offset : offsets)
        if (offset < 0 || offset > 99)
            return false;
    int digitCount = 0;
    for (QChar c : keyText)
        digitCount += c.isDigit() ? 1 : 0;
    return keyText.size() == 5 && digitCount == 4 && keyNumber >= 100000 && keyNumber <= 999999;
}

const ScramblerKeys& ScramblerKeys::defaults() {
    static const ScramblerKeys keys{
        QStringLiteral("zfsNwPjbvBqh05LCy7pri1xInOuH6FE9YM8tR2KQaJWTlgc3GdAUVkoeXZmDS4"),
        {17, 42, 5, 88, 23, 61, 9, 74, 36, 50},
        QStringLiteral("2718#"),
        314159};
    return keys;
}

ScramblerKeys ScramblerKeys::current() {
    ScramblerKeys keys = defaults();
    ARegKey key;
    if (!key.Open(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane\\Scrambler"), KEY_READ))
        return keys;
    ScramblerKeys stored = keys;
    QString offsets;
    QString number;
    key.GetString(QStringLiteral("Alphabet"), stored.alphabet);
    key.GetString(QStringLiteral("KeyText"), stored.keyText);
    if (key.GetString(QStringLiteral("Offsets"), offsets)) {
        const QStringList parts = offsets.split(u',');
        if (parts.size() != 10)
            return keys;
        for (int i = 0; i < 10; ++i)
            stored.offsets[std::size_t(i)] = parts[i].trimmed().toInt();
    }
    if (key.GetString(QStringLiteral("KeyNumber"), number))
        stored.keyNumber = number.toInt();
    return stored.isValid() ? stored : keys;
}

void codeIt(QString* output, const QString* text, const QString* keyText, const QString* keyNumberText,
            const ScramblerKeys& keys) {
    QString form;
    int group = 0;
    encodeField(form, codesOf(*text), group, keys);
    form += Separator;
    encodeField(form, codesOf(*keyNumberText), group, keys);
    form += Separator;
    encodeField(form, codesOf(*keyText), group, keys);
    *output = form + Separator + QString::number(checksum(form));
}

int decodeIt(const QString* form, QString* text, QString* keyText, QString* keyNumberText,
             const ScramblerKeys& keys) {
    const qsizetype first = form->indexOf(Separator);
    const qsizetype second = first < 0 ? -1 : form->indexOf(Separator, first + 1);
    const qsizetype third = second < 0 ? -1 : form->indexOf(Separator, second + 1);
    if (third < 0)
        return 0;
    const QStringView all(*form);
    int group = 0;
    const auto password = decodeField(all.left(first), group, keys);
    const auto number =
        password ? decodeField(all.mid(first + 1, second - first - 1), group, keys) : std::nullopt;
    const auto key =
        number ? decodeField(all.mid(second + 1, third - second - 1), group, keys) : std::nullopt;
    if (!key)
        return 0;
    if (leadingNumber(all.mid(third + 1)) != checksum(form->left(third)))
        return 0;
    const QString numberText = textOf(*number);
    bool isNumber = false;
    if (numberText.toInt(&isNumber) != keys.keyNumber || !isNumber)
        return 0;
    *text = textOf(*password);
    *keyText = textOf(*key);
    *keyNumberText = numberText;
    return 1;
}
