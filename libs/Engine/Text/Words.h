#pragma once

#include <string>
#include <functional>
#include <string_view>
#include <unordered_set>

namespace engine {

/// The words of a text written without spaces, such as Chinese, so that a line breaks between two words
/// rather than inside one. Without words, such a text breaks between any two characters.
class Words {
public:
    static Words& shared();

    /// Adds the words of a list in UTF-8, one a line; blank lines and lines that start with "#" are skipped.
    void load(std::string_view list);
    void clear();

    /// Whether the gap before `text[gap]` lies inside a known word.
    bool joins(std::u32string_view text, std::size_t gap) const;

private:
    // Looked up by views, so that a lookup copies nothing.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view word) const { return std::hash<std::u32string_view>{}(word); }
    };
    std::unordered_set<std::u32string, Hash, std::equal_to<>> _words;
    std::size_t _longest = 0;
};

} // namespace engine
