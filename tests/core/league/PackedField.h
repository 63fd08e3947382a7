#pragma once

namespace goalvane::test {

// Record fields are packed and may sit at any address, while gtest's checks and the standard
// containers take their arguments by reference: the tests hand them a copy.
template <class T> constexpr T value(T field) {
    return field;
}

} // namespace goalvane::test
