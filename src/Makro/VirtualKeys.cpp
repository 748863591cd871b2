#include "Makro/VirtualKeys.h"

#include <algorithm>
#include <iterator>

namespace VirtualKeys {

namespace {

struct Row {
    std::uint32_t code;
    int key;
    char text;
    int shiftedKey; // 0: the same key
    char shiftedText;
};

// Keys whose code is not their character; letters, digits, F-keys and the keypad are computed.
constexpr Row rows[] = {
    {0x08, Qt::Key_Backspace, '\b', 0, '\b'},
    {0x09, Qt::Key_Tab, '\t', Qt::Key_Backtab, 0},
    {0x0D, Qt::Key_Return, '\r', 0, '\r'},
    {Shift, Qt::Key_Shift, 0, 0, 0},
    {Control, Qt::Key_Control, 0, 0, 0},
    {Menu, Qt::Key_Alt, 0, 0, 0},
    {0x13, Qt::Key_Pause, 0, 0, 0},
    {0x14, Qt::Key_CapsLock, 0, 0, 0},
    {0x1B, Qt::Key_Escape, '\x1b', 0, '\x1b'},
    {0x20, Qt::Key_Space, ' ', 0, ' '},
    {0x21, Qt::Key_PageUp, 0, 0, 0},
    {0x22, Qt::Key_PageDown, 0, 0, 0},
    {0x23, Qt::Key_End, 0, 0, 0},
    {0x24, Qt::Key_Home, 0, 0, 0},
    {0x25, Qt::Key_Left, 0, 0, 0},
    {0x26, Qt::Key_Up, 0, 0, 0},
    {0x27, Qt::Key_Right, 0, 0, 0},
    {0x28, Qt::Key_Down, 0, 0, 0},
    {0x2C, Qt::Key_Print, 0, 0, 0},
    {0x2D, Qt::Key_Insert, 0, 0, 0},
    {0x2E, Qt::Key_Delete, 0, 0, 0},
    {0x5B, Qt::Key_Meta, 0, 0, 0},
    {0x5D, Qt::Key_Menu, 0, 0, 0},
    {0x90, Qt::Key_NumLock, 0, 0, 0},
    {0x91, Qt::Key_ScrollLock, 0, 0, 0},
    {0xBA, Qt::Key_Semicolon, ';', Qt::Key_Colon, ':'},
    {0xBB, Qt::Key_Equal, '=', Qt::Key_Plus, '+'},
    {0xBC, Qt::Key_Comma, ',', Qt::Key_Less, '<'},
    {0xBD, Qt::Key_Minus, '-', Qt::Key_Underscore, '_'},
    {0xBE, Qt::Key_Period, '.', Qt::Key_Greater, '>'},
    {0xBF, Qt::Key_Slash, '/', Qt::Key_Question, '?'},
    {0xC0, Qt::Key_QuoteLeft, '`', Qt::Key_AsciiTilde, '~'},
    {0xDB, Qt::Key_BracketLeft, '[', Qt::Key_BraceLeft, '{'},
    {0xDC, Qt::Key_Backslash, '\\', Qt::Key_Bar, '|'},
    {0xDD, Qt::Key_BracketRight, ']', Qt::Key_BraceRight, '}'},
    {0xDE, Qt::Key_Apostrophe, '\'', Qt::Key_QuoteDbl, '"'},
};

// The shifted digits of a US layout, from 0 to 9.
constexpr int shiftedDigitKeys[] = {
    Qt::Key_ParenRight, Qt::Key_Exclam,      Qt::Key_At,        Qt::Key_NumberSign, Qt::Key_Dollar,
    Qt::Key_Percent,    Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,   Qt::Key_ParenLeft};
constexpr char shiftedDigits[] = ")!@#$%^&*(";

// The keypad's operators from VK_MULTIPLY (0x6A) on.
constexpr struct {
    int key;
    char text;
    const char* name;
} keypadOperators[] = {{Qt::Key_Asterisk, '*', "VK_MULTIPLY"}, {Qt::Key_Plus, '+', "VK_ADD"},
                       {Qt::Key_Comma, ',', "VK_SEPARATOR"},   {Qt::Key_Minus, '-', "VK_SUBTRACT"},
                       {Qt::Key_Period, '.', "VK_DECIMAL"},    {Qt::Key_Slash, '/', "VK_DIVIDE"}};
constexpr std::uint32_t KeypadZero = 0x60;
constexpr std::uint32_t KeypadMultiply = 0x6A;
constexpr std::uint32_t F1 = 0x70;
constexpr int FunctionKeys = 24;

QString textOf(char c) {
    return c == 0 ? QString() : QString(QLatin1Char(c));
}

} // namespace

std::uint32_t FromQtKey(int key, Qt::KeyboardModifiers modifiers) {
    if ((key == Qt::Key_Pause || key == Qt::Key_Cancel) && modifiers.testFlag(Qt::ControlModifier)) {
        return Cancel;
    }
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            return KeypadZero + std::uint32_t(key - Qt::Key_0);
        }
        for (std::size_t i = 0; i < std::size(keypadOperators); ++i) {
            if (keypadOperators[i].key == key) {
                return KeypadMultiply + std::uint32_t(i);
            }
        }
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return std::uint32_t(key);
    }
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + FunctionKeys) {
        return F1 + std::uint32_t(key - Qt::Key_F1);
    }
    for (int digit = 0; digit < 10; ++digit) {
        if (shiftedDigitKeys[digit] == key) {
            return std::uint32_t(Qt::Key_0 + digit);
        }
    }
    for (const Row& row : rows) {
        if (row.key == key || (row.shiftedKey != 0 && row.shiftedKey == key)) {
            return row.code;
        }
    }
    return 0;
}

Key ToQtKey(std::uint32_t code, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (code == Cancel) {
        return {Qt::Key_Pause, {}};
    }
    if (code >= std::uint32_t(Qt::Key_A) && code <= std::uint32_t(Qt::Key_Z)) {
        const QChar letter{char16_t(code)};
        return {int(code), shift ? QString(letter) : QString(letter.toLower())};
    }
    if (code >= std::uint32_t(Qt::Key_0) && code <= std::uint32_t(Qt::Key_9)) {
        const int digit = int(code) - Qt::Key_0;
        return shift ? Key{shiftedDigitKeys[digit], textOf(shiftedDigits[digit])}
                     : Key{int(code), textOf(char('0' + digit))};
    }
    if (code >= KeypadZero && code < KeypadMultiply) {
        return {Qt::Key_0 + int(code - KeypadZero), textOf(char('0' + (code - KeypadZero)))};
    }
    if (code >= KeypadMultiply && code < KeypadMultiply + std::size(keypadOperators)) {
        const auto& op = keypadOperators[code - KeypadMultiply];
        return {op.key, textOf(op.text)};
    }
    if (code >= F1 && code < F1 + FunctionKeys) {
        return {Qt::Key_F1 + int(code - F1), {}};
    }
    const auto* row =
        std::find_if(std::begin(rows), std::end(rows), [code](const Row& r) { return r.code == code; });
    if (row == std::end(rows)) {
        return {};
    }
    if (shift && row->shiftedKey != 0) {
        return {row->shiftedKey, textOf(row->shiftedText)};
    }
    return {row->key, textOf(shift ? row->shiftedText : row->text)};
}

QString DebugName(std::uint32_t code) {
    if (code == 0x20) {
        return QStringLiteral("VK_SPACE");
    }
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
        return QString(QLatin1Char(char(code)));
    }
    if (code >= KeypadZero && code < KeypadMultiply) {
        return QString(QLatin1Char(char('0' + (code - KeypadZero))));
    }
    if (code >= KeypadMultiply && code < KeypadMultiply + std::size(keypadOperators)) {
        return QLatin1String(keypadOperators[code - KeypadMultiply].name);
    }
    if (code >= F1 && code < F1 + FunctionKeys) {
        return QStringLiteral("VK_F%1").arg(code - F1 + 1);
    }
    return {};
}

} // namespace VirtualKeys
