/*
 * Keeps a set of words and tells whether a gap in a text falls inside one of them. load() adds to
 * what is there, one word per line, and tracks the longest length, which bounds the search in
 * joins().
 */
#include "Engine/Text/Words.h"

#include "Engine/Text/Utf8.h"

#include <algorithm>

namespace engine {

Words& Words::shared()
{
    static Words words;
    return words;
}

void Words::load(std::string_view list)
{
    while (!list.empty()) {
        // Without a further line feed, the minimum turns npos into the rest of the list.
        const std::size_t end = std::min(list.find('\n'), list.size());
        std::string_view line = list.substr(0, end);
        list.remove_prefix(std::min(end + 1, list.size()));
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#')
            continue;
        std::u32string word = decodeUtf8(std::string(line));
        // A single character has no inside.
        if (word.size() < 2)
            continue;
        _longest = std::max(_longest, word.size());
        _words.insert(std::move(word));
    }
}

void Words::clear()
{
    _words.clear();
    _longest = 0;
}

bool Words::joins(std::u32string_view text, std::size_t gap) const
{
    if (gap == 0 || gap >= text.size())
        return false;
    // For gap 2 and length 3, the starts 0 and 1 are tried; a word starting at 2 would not span
    // the gap.
    for (std::size_t length = 2; length <= _longest; ++length) {
        // Every word of this length that starts before the gap and ends after it.
        const std::size_t first = gap >= length - 1 ? gap - (length - 1) : 0;
        for (std::size_t start = first; start < gap && start + length <= text.size(); ++start)
            if (_words.contains(text.substr(start, length)))
                return true;
    }
    return false;
}

} // namespace engine
