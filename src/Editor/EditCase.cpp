/*
 * Changes the letter case of a text for the editor's case actions. Convert picks the conversion,
 * and each conversion hands Each a rule that maps one character to one character, so the length
 * and all positions stay as they were. Just the letters A to Z change; accented and other letters
 * pass through.
 */
#include "Editor/EditCase.h"

#include "Editor/CCrystalTextBuffer.h"

namespace {

bool IsLower(char16_t c) {
    return c >= u'a' && c <= u'z';
}

bool IsUpper(char16_t c) {
    return c >= u'A' && c <= u'Z';
}

bool IsLetter(char16_t c) {
    return IsLower(c) || IsUpper(c);
}

bool IsWhite(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

char16_t ToUpper(char16_t c) {
    return IsLower(c) ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

char16_t ToLower(char16_t c) {
    return IsUpper(c) ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Calls the rule once per character from first to last; Capitalize and Sentencize carry state
// between calls and depend on that order.
template <typename Change> QString Each(const QString& text, Change change) {
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        result[i] = QChar(change(result[i].unicode(), i));
    }
    return result;
}

} // namespace

namespace EditCase {

QString Lower(const QString& text) {
    return Each(text, [](char16_t c, qsizetype) { return ToLower(c); });
}

QString Upper(const QString& text) {
    return Each(text, [](char16_t c, qsizetype) { return ToUpper(c); });
}

QString Invert(const QString& text) {
    return Each(text, [](char16_t c, qsizetype) { return IsLower(c) ? ToUpper(c) : ToLower(c); });
}

// Only white space starts a new word, and the flag waits for a letter: "foo_bar" becomes
// "Foo_bar", "1st" becomes "1St".
QString Capitalize(const QString& text) {
    bool wordStart = true;
    return Each(text, [&](char16_t c, qsizetype) {
        if (IsWhite(c)) {
            wordStart = true;
            return c;
        }
        if (!IsLetter(c)) {
            return c;
        }
        const char16_t changed = wordStart ? ToUpper(c) : ToLower(c);
        wordStart = false;
        return changed;
    });
}

QString Sentencize(const QString& text) {
    bool sentenceStart = true;
    return Each(text, [&](char16_t c, qsizetype i) {
        if (c == u'.') {
            // A dot before a digit, as in "2.5", or at the very end starts no sentence; the length
            // test also keeps the look-ahead inside the text. No blank is needed: "a.b" becomes
            // "A.B".
            if (i + 1 < text.size() && !(text[i + 1] >= u'0' && text[i + 1] <= u'9')) {
                sentenceStart = true;
            }
            return c;
        }
        if (!IsLetter(c)) {
            return c;
        }
        const char16_t changed = sentenceStart ? ToUpper(c) : ToLower(c);
        sentenceStart = false;
        return changed;
    });
}

QString Convert(const QString& text, int action) {
    switch (action) {
    case EditAction::LowerCase:
        return Lower(text);
    case EditAction::UpperCase:
        return Upper(text);
    case EditAction::InvertCase:
        return Invert(text);
    case EditAction::Capitalize:
        return Capitalize(text);
    case EditAction::Sentencize:
        return Sentencize(text);
    // An unknown action gives the text back unchanged.
    default:
        return text;
    }
}

} // namespace EditCase
