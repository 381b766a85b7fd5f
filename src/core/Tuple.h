#pragma once

#include <utility>

/// A pair of values set together, such as a touch's pointer id and its position on the map.
template <class T1, class T2>
struct Tuple {
    Tuple(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

    T1 Item1;
    T2 Item2;
};
