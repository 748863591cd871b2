#pragma once

#include <QString>
#include <array>

// The scrambled form of passwords in older preference and project files: three letters or digits
// per character of the password, the key number and the key text, then a checksum, the four
// fields joined by "-". It keeps a password out of plain sight and detects damaged values; it is
// no protection (see PasswordProtection for that), so it is kept for reading old values.
struct ScramblerKeys {
    QString alphabet;            // 62 letters and digits, each once
    std::array<int, 10> offsets; // each 0 to 99
    QString keyText;             // four digits and one punctuation character
    int keyNumber;               // six digits

    bool isValid() const;

    // The built-in values.
    static const ScramblerKeys& defaults();
    // The values in force: "Software\Korvane\Scrambler" ("Alphabet", "Offsets" as ten numbers
    // separated by commas, "KeyText", "KeyNumber") where present and valid, else the built-in ones.
    static ScramblerKeys current();
};

// Sets *output to the scrambled form of *text.
void codeIt(QString* output, const QString* text, const QString* keyText, const QString* keyNumberText,
            const ScramblerKeys& keys = ScramblerKeys::current());

// Returns 1 and sets the three outputs when *form is a valid scrambled form; returns 0 and leaves
// them unchanged otherwise.
int decodeIt(const QString* form, QString* text, QString* keyText, QString* keyNumberText,
             const ScramblerKeys& keys = ScramblerKeys::current());
