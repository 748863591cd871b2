#pragma once

#include <cstdint>

// The name of a standard window message ("WM_KEYDOWN"), or "UNKNOWN"; for the recorder's
// debug lines only.
const char* GetMsgName(std::uint32_t message);
