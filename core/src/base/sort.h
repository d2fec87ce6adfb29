#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvel {

/// A stable sort for keys that take work to make, such as lower-cased names: `key_of` is called
/// once for each item.
template <class T, class KeyOf>
void sort_by_key(std::vector<T>& items, KeyOf key_of) {
  std::vector<std::pair<std::invoke_result_t<KeyOf, const T&>, size_t>> order;
  order.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) order.emplace_back(key_of(items[i]), i);
  std::ranges::sort(order);

  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const auto& [key, index] : order) sorted.push_back(std::move(items[index]));
  items = std::move(sorted);
}

}  // namespace orvel
