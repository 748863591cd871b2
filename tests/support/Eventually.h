#pragma once

#include <chrono>
#include <functional>
#include <thread>

// For tests without an event loop, whose condition another thread makes true: polls it until it
// holds, up to a bound; false when the bound passed first.
inline bool Eventually(const std::function<bool()>& condition, int boundMs = 20000) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > bound) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
