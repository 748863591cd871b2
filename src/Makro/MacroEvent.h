#pragma once

#include <cstdint>
#include <deque>

// One recorded input event as the macro files keep it: a window message number, its two
// parameters (keys: the virtual-key code in paramL's low byte; the mouse: screen x and y) and a
// time offset in milliseconds (0 for recorded events, as stored for loaded ones).
struct MacroEvent {
    std::uint32_t message = 0;
    std::uint32_t paramL = 0;
    std::uint32_t paramH = 0;
    std::uint32_t time = 0;
};

// The events in recording order; played ones may be taken off the front.
using MacroEventList = std::deque<MacroEvent>;

// The window messages the recorder writes.
namespace MacroMessage {
inline constexpr std::uint32_t KeyDown = 0x0100;
inline constexpr std::uint32_t KeyUp = 0x0101;
inline constexpr std::uint32_t SysKeyDown = 0x0104;
inline constexpr std::uint32_t SysKeyUp = 0x0105;
inline constexpr std::uint32_t MouseMove = 0x0200;
inline constexpr std::uint32_t LeftButtonDown = 0x0201;
inline constexpr std::uint32_t LeftButtonUp = 0x0202;
inline constexpr std::uint32_t RightButtonDown = 0x0204;
inline constexpr std::uint32_t RightButtonUp = 0x0205;
inline constexpr std::uint32_t MiddleButtonDown = 0x0207;
inline constexpr std::uint32_t MiddleButtonUp = 0x0208;
} // namespace MacroMessage
