#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <type_traits>
#include <vector>

namespace Utils {

/// The items in their order, without those whose key an earlier item had.
template <class Sequence, class KeySelector>
Sequence DistinctBy(const Sequence& source, KeySelector keySelector)
{
    std::set<std::remove_cvref_t<std::invoke_result_t<KeySelector&, const typename Sequence::value_type&>>> seen;
    Sequence result;
    for (const auto& item : source) {
        if (seen.insert(std::invoke(keySelector, item)).second)
            result.push_back(item);
    }
    return result;
}

/// Slices of a vector, QList or QByteArray that never reach outside it.
struct ArrayEx
{
    template <class Array>
    static Array Slice(const Array& array, std::ptrdiff_t startIndex, std::ptrdiff_t endIndex)
    {
        const std::ptrdiff_t start = std::clamp<std::ptrdiff_t>(startIndex, 0, std::ssize(array));
        const std::ptrdiff_t end = std::clamp<std::ptrdiff_t>(endIndex, start, std::ssize(array));
        Array result;
        std::copy(array.begin() + start, array.begin() + end, std::back_inserter(result));
        return result;
    }

    template <class Array>
    static Array Slice(const Array& array, std::ptrdiff_t startIndex)
    {
        return Slice(array, startIndex, std::ssize(array));
    }
};

/// Iteration over a copy, so that the action may add and remove entries.
struct ForEachEx
{
    /// Visits the values of a standard or Qt map, or the items of a list, for which `predicate` held at the start.
    template <class Container, class Action, class Predicate>
    static void ForEach(const Container& container, Action action, Predicate predicate)
    {
        std::vector<std::remove_cvref_t<decltype(ValueOf<Container>(*container.begin()))>> chosen;
        for (const auto& entry : container) {
            if (std::invoke(predicate, ValueOf<Container>(entry)))
                chosen.push_back(ValueOf<Container>(entry));
        }
        for (auto& value : chosen)
            std::invoke(action, value);
    }

    template <class Container, class Action>
    static void ForEach(const Container& container, Action action)
    {
        ForEach(container, std::move(action), [](const auto&) { return true; });
    }

private:
    template <class Container, class Entry>
    static const auto& ValueOf(const Entry& entry)
    {
        if constexpr (requires { requires !std::is_same_v<Entry, typename Container::mapped_type>; })
            return entry.second;
        else
            return entry;
    }
};

} // namespace Utils
