#pragma once

#include <vector>

namespace tandix {

/// Adds to a list that only has to show what happened lately, dropping its older half when it is full.
template <class T>
void AppendToHistory(std::vector<T>& history, T entry) {
    constexpr int Capacity = 1000;
    if (history.size() >= Capacity) history.erase(history.begin(), history.begin() + Capacity / 2);
    history.push_back(std::move(entry));
}

}  // namespace tandix
