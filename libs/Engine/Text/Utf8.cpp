/*
 * Converts between UTF-8 and code points. Decoding takes one character at a time off the front of
 * a view, and both directions share the tables indexed by the number of trailing bytes.
 */
#include "Engine/Text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kMaxTrail = 3;
/// By the number of trailing bytes: the first character that needs so many, and the lead byte's marker.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t kLeadMarker[] = {0, 0xC0, 0xE0, 0xF0};

bool isCharacter(char32_t c)
{
    return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
}

char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // The leading ones count the whole sequence: 0xE4 has three, so two bytes follow. A stray
    // trailing byte has one and yields 0.
    const int trail = std::countl_one(lead) - 1;
    if (trail < 1 || trail > kMaxTrail)
        return kReplacement;

    char32_t c = lead & ~kLeadMarker[trail];
    for (int i = 0; i < trail; ++i) {
        // The unfitting byte is not consumed; it starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        c = c << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes require.
    return c >= kSmallest[trail] && isCharacter(c) ? c : kReplacement;
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t c : characters) {
        int trail = kMaxTrail;
        while (c < kSmallest[trail])
            --trail;
        text += char(kLeadMarker[trail] | c >> (6 * trail));
        while (trail-- > 0)
            text += char(0x80 | (c >> (6 * trail) & 0x3F));
    }
    return text;
}

} // namespace engine
