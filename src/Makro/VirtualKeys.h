#pragma once

#include <QString>
#include <Qt>
#include <cstdint>

// The virtual-key codes macro files keep for keys, and the way back to a key of this program
// (keys and characters of a US keyboard layout).
namespace VirtualKeys {

inline constexpr std::uint32_t Cancel = 0x03; // Ctrl+Break
inline constexpr std::uint32_t Shift = 0x10;
inline constexpr std::uint32_t Control = 0x11;
inline constexpr std::uint32_t Menu = 0x12; // Alt

// The code of a pressed key; 0 for a key that has none.
std::uint32_t FromQtKey(int key, Qt::KeyboardModifiers modifiers);

struct Key {
    int key = 0;
    QString text;
};
// The key and the character it types with the given modifiers; key 0 for an unknown code.
Key ToQtKey(std::uint32_t code, Qt::KeyboardModifiers modifiers);

// The name a debug line gives a key: "VK_SPACE", the letter or digit, "VK_F1" ...; empty when
// the code has none.
QString DebugName(std::uint32_t code);

} // namespace VirtualKeys
