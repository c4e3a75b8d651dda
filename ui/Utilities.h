/*
 * Exchanges two values in place, for types that std::swap accepts.
 */
#pragma once

#include <utility>

// Small shared helpers.
class Utilities {
public:
    template <typename T>
    static void SwapValue(T& a, T& b) {
        std::swap(a, b);
    }
};
