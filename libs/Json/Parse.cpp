#include "Json/Value.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <variant>

namespace JsonBox {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// How far a significand is counted in 32 and then 64 bits: up to a tenth of each range, and one digit more
/// while that digit is no greater than the range's last.
struct Counting {
    std::uint64_t tenth32, tenth64;
    char lastDigit;
};
constexpr Counting kNegativeCounting{(std::uint64_t(INT32_MAX) + 1) / 10, (std::uint64_t(INT64_MAX) + 1) / 10,
                                     '8'};
constexpr Counting kPositiveCounting{UINT32_MAX / 10, UINT64_MAX / 10, '5'};
/// A tenth of the largest double: a significand past it cannot take another digit.
constexpr double kTenthOfLargestDouble = 1.7976931348623157e307;
/// The largest integer that a double holds exactly, and those below it.
constexpr std::uint64_t kLargestExactInDouble = (std::uint64_t(1) << 53) - 1;
/// Far beyond any double, and far from the ends of a long, so that sums of it cannot overflow.
constexpr long kPowerBound = 1'000'000;

/// Whether a number that no double can hold is too large for one rather than too small: the power of ten
/// of its first significant digit. Its syntax has been checked.
bool overflows(std::string_view number)
{
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    long power = 0;
    if (exponentAt < number.size())
        power = std::clamp(std::strtol(std::string(number.substr(exponentAt + 1)).c_str(), nullptr, 10),
                           -kPowerBound, kPowerBound);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    return power + (first < point ? long(point - first) - 1 : -long(first - point)) > 0;
}

/// Integers, numbers with neither a fraction nor an exponent, stay integers while 64 bits hold them; every
/// other number is the nearest double, as the writer assumes, so that numbers written and read back are the
/// same. False for a number too large.
template <class Slot>
bool readNumberText(std::string_view text, bool integer, Slot& slot)
{
    const char* const end = text.data() + text.size();
    if (integer) {
        std::int64_t whole = 0;
        if (const auto [stop, error] = std::from_chars(text.data(), end, whole); error == std::errc() && stop == end) {
            slot.template emplace<std::int64_t>(whole);
            return true;
        }
    }
    double real = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, real);
    if (error == std::errc() && stop == end) {
        slot.template emplace<double>(real);
        return true;
    }
    if (error != std::errc::result_out_of_range || overflows(text))
        return false;
    slot.template emplace<double>(text.starts_with('-') ? -0.0 : 0.0);
    return true;
}

} // namespace

namespace detail {

/// Reads the text straight into values: each value is made where it belongs, a string without escapes is
/// copied from the text once, and a number is scanned once before it is read to the nearest double.
/// Its grammar, limits and messages are those of the library's reader, which it replaced, so that every
/// text reads as it did and is refused with the same words: building values from that reader's events
/// cost as much again as the reading itself.
class Builder {
public:
    explicit Builder(std::string_view text) : _begin(text.data()), _at(text.data()), _end(text.data() + text.size())
    {
    }

    /// False, with the reason and where it was found, unless the text is one whole value.
    bool read(Value& root)
    {
        skipWhitespace();
        if (peek() == '\0')
            return fail(rapidjson::kParseErrorDocumentEmpty);
        if (!readValue(root, 0))
            return false;
        skipWhitespace();
        // A NUL ends the text as its end does, and what follows it is more than one value.
        return _at == _end || fail(rapidjson::kParseErrorDocumentRootNotSingular);
    }

    const char* reason() const { return _reason; }
    std::size_t offset() const { return static_cast<std::size_t>(_failedAt - _begin); }

private:
    /// The end reads as a NUL.
    char peek() const { return _at != _end ? *_at : '\0'; }
    bool consume(char expected)
    {
        if (peek() != expected)
            return false;
        ++_at;
        return true;
    }

    bool fail(const char* reason, const char* at)
    {
        _reason = reason;
        _failedAt = at;
        return false;
    }
    bool fail(rapidjson::ParseErrorCode code, const char* at) { return fail(rapidjson::GetParseError_En(code), at); }
    bool fail(rapidjson::ParseErrorCode code) { return fail(code, _at); }

    void skipWhitespace()
    {
        const char* at = _at;
        while (at != _end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
        _at = at;
    }

    bool readValue(Value& slot, std::size_t depth)
    {
        auto& data = slot._data;
        switch (peek()) {
        case 'n':
            data.emplace<std::monostate>();
            return readWord("null");
        case 't':
            data.emplace<bool>(true);
            return readWord("true");
        case 'f':
            data.emplace<bool>(false);
            return readWord("false");
        case '"':
            return readString(data.emplace<std::string>());
        case '{':
            return readObject(data.emplace<Object>(), depth + 1);
        case '[':
            return readArray(data.emplace<Array>(), depth + 1);
        default:
            return readNumber(slot);
        }
    }

    bool readWord(std::string_view word)
    {
        ++_at;
        for (const char letter : word.substr(1))
            if (!consume(letter))
                return fail(rapidjson::kParseErrorValueInvalid);
        return true;
    }

    /// Reads the elements of a container that opens at this depth, separated by commas, up to its closing
    /// bracket; `missing` is the fault of a text that gives neither a comma nor the bracket after one.
    template <class ReadElement>
    bool readElements(std::size_t depth, char closing, rapidjson::ParseErrorCode missing,
                      ReadElement readElement)
    {
        ++_at;
        if (depth > Value::kMaxDepth)
            return fail("Nested too deeply.", _at);
        skipWhitespace();
        if (consume(closing))
            return true;
        for (;;) {
            if (!readElement())
                return false;
            skipWhitespace();
            if (consume(closing))
                return true;
            if (!consume(','))
                return fail(missing);
            skipWhitespace();
        }
    }

    bool readObject(Object& members, std::size_t depth)
    {
        std::string key;
        return readElements(depth, '}', rapidjson::kParseErrorObjectMissCommaOrCurlyBracket, [&] {
            if (peek() != '"')
                return fail(rapidjson::kParseErrorObjectMissName);
            if (!readString(key))
                return false;
            skipWhitespace();
            if (!consume(':'))
                return fail(rapidjson::kParseErrorObjectMissColon);
            skipWhitespace();
            // The hint makes keys that arrive in order, as ours do, cost no search. A key given twice keeps
            // its place and takes the later value.
            Value& member = members
                                .emplace_hint(members.end(), std::piecewise_construct,
                                              std::forward_as_tuple(std::move(key)), std::forward_as_tuple())
                                ->second;
            return readValue(member, depth);
        });
    }

    bool readArray(Array& elements, std::size_t depth)
    {
        // Only the innermost container grows, so the values around it stay where they are.
        return readElements(depth, ']', rapidjson::kParseErrorArrayMissCommaOrSquareBracket,
                            [&] { return readValue(elements.emplace_back(), depth); });
    }

    /// Copies the bytes up to the next quote, backslash or control character. Bytes past ASCII are taken
    /// as they are, unchecked.
    void appendPlainRun(std::string& text)
    {
        static constexpr auto kPlain = [] {
            std::array<bool, 256> plain{};
            for (int byte = 0x20; byte < 256; ++byte)
                plain[byte] = byte != '"' && byte != '\\';
            return plain;
        }();
        const char* const run = _at;
        const char* at = run;
        while (at != _end && kPlain[static_cast<unsigned char>(*at)])
            ++at;
        _at = at;
        text.append(run, at);
    }

    bool readString(std::string& text)
    {
        ++_at;
        text.clear();
        for (;;) {
            appendPlainRun(text);
            switch (peek()) {
            case '"':
                ++_at;
                return true;
            case '\\':
                if (!readEscape(text))
                    return false;
                break;
            case '\0':
                return fail(rapidjson::kParseErrorStringMissQuotationMark);
            default:
                return fail(rapidjson::kParseErrorStringEscapeInvalid);
            }
        }
    }

    bool readEscape(std::string& text)
    {
        static constexpr std::string_view kLetters = "\"\\/bfnrt";
        static constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        const char* const escape = _at++;
        const char letter = peek();
        if (const std::size_t found = kLetters.find(letter); found != std::string_view::npos) {
            ++_at;
            text += kMeanings[found];
            return true;
        }
        if (!consume('u'))
            return fail(rapidjson::kParseErrorStringEscapeInvalid, escape);
        unsigned codepoint = 0;
        if (!readHex4(codepoint, escape))
            return false;
        if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
            // The first half of a pair, whose second half must follow at once.
            unsigned low = 0;
            if (!consume('\\') || !consume('u'))
                return fail(rapidjson::kParseErrorStringUnicodeSurrogateInvalid, escape);
            if (!readHex4(low, escape))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return fail(rapidjson::kParseErrorStringUnicodeSurrogateInvalid, escape);
            codepoint = ((codepoint - 0xD800) << 10 | (low - 0xDC00)) + 0x10000;
        }
        appendUtf8(text, codepoint);
        return true;
    }

    bool readHex4(unsigned& codepoint, const char* escape)
    {
        for (int count = 0; count < 4; ++count) {
            const char c = peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                return fail(rapidjson::kParseErrorStringUnicodeEscapeInvalidHex, escape);
            codepoint = codepoint << 4 | digit;
            ++_at;
        }
        return true;
    }

    /// A lone second half of a pair is kept, encoded as any other code point.
    static void appendUtf8(std::string& text, unsigned codepoint)
    {
        if (codepoint < 0x80) {
            text += static_cast<char>(codepoint);
            return;
        }
        char bytes[4];
        int count = 0;
        if (codepoint < 0x800) {
            bytes[count++] = static_cast<char>(0xC0 | codepoint >> 6);
        } else if (codepoint < 0x10000) {
            bytes[count++] = static_cast<char>(0xE0 | codepoint >> 12);
            bytes[count++] = static_cast<char>(0x80 | (codepoint >> 6 & 0x3F));
        } else {
            bytes[count++] = static_cast<char>(0xF0 | codepoint >> 18);
            bytes[count++] = static_cast<char>(0x80 | (codepoint >> 12 & 0x3F));
            bytes[count++] = static_cast<char>(0x80 | (codepoint >> 6 & 0x3F));
        }
        bytes[count++] = static_cast<char>(0x80 | (codepoint & 0x3F));
        text.append(bytes, count);
    }

    /// What a number's scan has counted of its digits.
    struct Significand {
        std::uint64_t integer = 0;
        double real = 0;
        bool inDouble = false;
        int digits = 0;
        /// The power of ten of the fraction's digits that were counted.
        int fractionPower = 0;
    };

    bool digitAt(const char* at) const { return at != _end && *at >= '0' && *at <= '9'; }

    /// Scans a number, then reads its text. The significand is counted up as the library's reader counted
    /// it, in 32 bits, then 64, then a double, since that decides which numbers it refused as too big.
    bool readNumber(Value& slot)
    {
        const char* const start = _at;
        const char* at = start;
        const bool minus = at != _end && *at == '-';
        at += minus;
        Significand significand;
        if (at != _end && *at == '0') {
            // A leading zero is the whole integer part.
            ++at;
        } else if (!digitAt(at)) {
            return fail(rapidjson::kParseErrorValueInvalid, at);
        } else if (!scanIntegerPart(at, start, minus ? kNegativeCounting : kPositiveCounting, significand)) {
            return false;
        }

        bool integral = true;
        if (at != _end && *at == '.') {
            ++at;
            integral = false;
            if (!digitAt(at))
                return fail(rapidjson::kParseErrorNumberMissFraction, at);
            scanFraction(at, significand);
        }
        if (at != _end && (*at == 'e' || *at == 'E')) {
            ++at;
            integral = false;
            if (!scanExponent(at, start, significand.fractionPower))
                return false;
        }

        _at = at;
        if (!readNumberText({start, static_cast<std::size_t>(at - start)}, integral, slot._data))
            return fail(rapidjson::kParseErrorNumberTooBig, start);
        return true;
    }

    bool scanIntegerPart(const char*& at, const char* start, const Counting& counting, Significand& significand)
    {
        // True when the next digit would take the count past a tenth of the range it is counted in.
        const auto countBelow = [&](std::uint64_t tenth) {
            for (; digitAt(at); ++significand.digits) {
                if (significand.integer >= tenth && (significand.integer != tenth || *at > counting.lastDigit))
                    return true;
                significand.integer = significand.integer * 10 + std::uint64_t(*at++ - '0');
            }
            return false;
        };
        significand.integer = std::uint64_t(*at++ - '0');
        if (!countBelow(counting.tenth32) || !countBelow(counting.tenth64))
            return true;
        significand.real = static_cast<double>(significand.integer);
        significand.inDouble = true;
        for (; digitAt(at); ++at) {
            if (significand.real >= kTenthOfLargestDouble)
                return fail(rapidjson::kParseErrorNumberTooBig, start);
            significand.real = significand.real * 10 + (*at - '0');
        }
        return true;
    }

    void scanFraction(const char*& at, Significand& significand) const
    {
        if (!significand.inDouble) {
            while (digitAt(at) && significand.integer <= kLargestExactInDouble) {
                significand.integer = significand.integer * 10 + std::uint64_t(*at++ - '0');
                --significand.fractionPower;
                if (significand.integer != 0)
                    ++significand.digits;
            }
            significand.real = static_cast<double>(significand.integer);
        }
        for (; digitAt(at); ++at) {
            if (significand.digits < std::numeric_limits<double>::max_digits10) {
                significand.real = significand.real * 10.0 + (*at - '0');
                --significand.fractionPower;
                if (significand.real > 0.0)
                    ++significand.digits;
            }
        }
    }

    /// A positive power past every double's is refused; any negative one is read.
    bool scanExponent(const char*& at, const char* start, int fractionPower)
    {
        const bool negative = at != _end && *at == '-';
        at += at != _end && (*at == '+' || *at == '-');
        if (!digitAt(at))
            return fail(rapidjson::kParseErrorNumberMissExponent, at);
        const int maxPower = std::numeric_limits<double>::max_exponent10 - fractionPower;
        int power = *at++ - '0';
        for (; digitAt(at); ++at) {
            if (negative)
                continue;
            power = power * 10 + (*at - '0');
            if (power > maxPower)
                return fail(rapidjson::kParseErrorNumberTooBig, start);
        }
        return true;
    }

    const char* const _begin;
    const char* _at;
    const char* const _end;
    const char* _reason = nullptr;
    const char* _failedAt = nullptr;
};

} // namespace detail

Value Value::parse(std::string_view text, std::string* error)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    Value root;
    detail::Builder builder(text);
    if (builder.read(root))
        return root;

    if (error) {
        const auto line = 1 + std::ranges::count(text.substr(0, builder.offset()), '\n');
        *error = "line " + std::to_string(line) + ": " + builder.reason();
    }
    return {};
}

} // namespace JsonBox
