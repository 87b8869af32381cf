#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

// A small reader of one JSON text that hands its values to a handler as it
// meets them, with no tree and no copy of a string that has no escapes. It
// takes and refuses exactly what nlohmann's strict parser does (the stored
// texts were written for it and read by it before), so a document reads the
// same as it always has:
//   - a UTF-8 byte-order mark at the start is passed over; a NUL byte where the
//     next token would start ends the text;
//   - strings must be valid UTF-8 with no control characters; escapes include
//     \u pairs for characters beyond the first plane, and a lone half of a
//     pair is refused;
//   - a whole number is an Integer when negative, Unsigned otherwise, and a
//     Float when it does not fit 64 bits; a number too big for a double is
//     refused.
// Nesting has no limit: the open brackets are a string, not the call stack.
//
// A handler has these members, each returning false to stop the read (which
// then fails):
//   bool Null(); bool Bool(bool); bool Integer(std::int64_t); bool Unsigned(std::uint64_t);
//   bool Float(); bool String(std::string_view); bool Key(std::string_view);
//   bool StartObject(); bool EndObject(); bool StartArray(); bool EndArray();
// A view handed to String or Key lasts until the next call.

namespace stylora::json {

template <typename Handler>
class EventReader {
public:
    EventReader(std::string_view text, Handler& handler)
        : p_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

    // True when the whole text is one JSON value and the handler took all of it.
    bool Read() {
        if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) {
            if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
                return false;
            p_ += 3;
        }
        bool valueNext = true;
        for (;;) {
            if (valueNext) {
                SkipSpace();
                const char c = Peek();
                if (c == '{' || c == '[') {
                    ++p_;
                    const bool object = c == '{';
                    if (!(object ? handler_.StartObject() : handler_.StartArray())) return false;
                    SkipSpace();
                    if (Peek() != (object ? '}' : ']')) {
                        open_ += c;
                        if (object && !Key()) return false;
                        continue;  // its first value
                    }
                    ++p_;
                    if (!(object ? handler_.EndObject() : handler_.EndArray())) return false;
                } else if (!Scalar()) {
                    return false;
                }
            }
            // After a value: the next one, the end of what holds it, or the end of the text.
            SkipSpace();
            if (open_.empty()) return Peek() == '\0';
            const bool inObject = open_.back() == '{';
            const char c = Peek();
            if (c == ',') {
                ++p_;
                if (inObject && !Key()) return false;
                valueNext = true;
                continue;
            }
            if (c != (inObject ? '}' : ']')) return false;
            ++p_;
            open_.pop_back();
            if (!(inObject ? handler_.EndObject() : handler_.EndArray())) return false;
            valueNext = false;
        }
    }

private:
    // The next byte; '\0' at the end of the text.
    char Peek() const { return p_ != end_ ? *p_ : '\0'; }
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Digit() const { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; }

    // A value that is no object or array.
    bool Scalar() {
        switch (Peek()) {
            case '"': {
                std::string_view text;
                return String(text) && handler_.String(text);
            }
            case 't': return Literal("true") && handler_.Bool(true);
            case 'f': return Literal("false") && handler_.Bool(false);
            case 'n': return Literal("null") && handler_.Null();
            default: return Number();
        }
    }

    // A key and its colon.
    bool Key() {
        SkipSpace();
        std::string_view name;
        if (Peek() != '"' || !String(name) || !handler_.Key(name)) return false;
        SkipSpace();
        if (Peek() != ':') return false;
        ++p_;
        return true;
    }

    bool Literal(std::string_view word) {
        if (std::string_view(p_, static_cast<size_t>(end_ - p_)).substr(0, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    bool Number() {
        const char* start = p_;
        const bool negative = Peek() == '-';
        if (negative) ++p_;
        if (!Digit()) return false;
        if (*p_ == '0') ++p_;
        else
            while (Digit()) ++p_;
        const char* wholeEnd = p_;
        bool whole = true;
        if (Peek() == '.') {
            ++p_;
            if (!Digit()) return false;
            while (Digit()) ++p_;
            whole = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++p_;
            if (Peek() == '+' || Peek() == '-') ++p_;
            if (!Digit()) return false;
            while (Digit()) ++p_;
            whole = false;
        }
        if (whole) {
            std::uint64_t magnitude = 0;
            const char* d = start + (negative ? 1 : 0);
            const auto [rest, error] = std::from_chars(d, wholeEnd, magnitude);
            if (error == std::errc{} && rest == wholeEnd) {
                constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
                if (!negative) return handler_.Unsigned(magnitude);
                if (magnitude <= kMostNegative)
                    return handler_.Integer(magnitude == kMostNegative ? std::numeric_limits<std::int64_t>::min()
                                                                       : -static_cast<std::int64_t>(magnitude));
            }
        }
        return FiniteDouble(start, p_) && handler_.Float();
    }

    // Whether the number in [from, to) (valid JSON) is within a double's range; one below it reads as 0.
    static bool FiniteDouble(const char* from, const char* to) {
        double value = 0;
        if (const auto read = std::from_chars(from, to, value); read.ec == std::errc{}) return std::isfinite(value);
        // Out of range: too big, or so small that it is 0. The power of ten of its first digit tells which.
        long long power = 0, digits = 0;
        bool significant = false, fraction = false;
        const char* p = from + (*from == '-' ? 1 : 0);
        for (; p != to && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') fraction = true;
            else if (*p != '0' || significant) significant = true, digits += fraction ? 0 : 1;
            else if (fraction) --power;  // a zero before the first significant digit of a fraction
        }
        if (!significant) return true;
        power += digits > 0 ? digits - 1 : -1;
        long long exponent = 0;
        const bool below = p != to && p + 1 != to && p[1] == '-';
        for (p += p != to ? 1 : 0; p != to; ++p)
            if (*p >= '0' && *p <= '9' && exponent < 1'000'000'000) exponent = exponent * 10 + (*p - '0');
        return power + (below ? -exponent : exponent) <= 0;
    }

    // Reads a string at p_ (an opening quote) into `text`: a view of the document when it has no escapes.
    bool String(std::string_view& text) {
        const char* run = ++p_;
        bool escaped = false;
        for (;;) {
            if (p_ == end_) return false;
            const auto u = static_cast<unsigned char>(*p_);
            if (u == '"') {
                if (escaped) {
                    scratch_.append(run, p_);
                    text = scratch_;
                } else {
                    text = std::string_view(run, static_cast<size_t>(p_ - run));
                }
                ++p_;
                return true;
            }
            if (u == '\\') {
                if (!escaped) scratch_.clear(), escaped = true;
                scratch_.append(run, p_);
                ++p_;
                if (!Escape()) return false;
                run = p_;
            } else if (u < 0x20) {
                return false;
            } else if (u < 0x80) {
                ++p_;
            } else if (!Utf8Character()) {
                return false;
            }
        }
    }

    // Passes over one valid UTF-8 character of two to four bytes.
    bool Utf8Character() {
        const auto lead = static_cast<unsigned char>(*p_);
        int tail = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
        if (lead >= 0xC2 && lead <= 0xDF) tail = 1;
        else if (lead == 0xE0) tail = 2, low = 0xA0;
        else if (lead == 0xED) tail = 2, high = 0x9F;  // no encoded surrogates
        else if (lead >= 0xE1 && lead <= 0xEF) tail = 2;
        else if (lead == 0xF0) tail = 3, low = 0x90;
        else if (lead >= 0xF1 && lead <= 0xF3) tail = 3;
        else if (lead == 0xF4) tail = 3, high = 0x8F;
        else return false;
        if (end_ - p_ <= tail) return false;
        for (int i = 1; i <= tail; ++i) {
            const auto u = static_cast<unsigned char>(p_[i]);
            if (u < low || u > high) return false;
            low = 0x80, high = 0xBF;
        }
        p_ += tail + 1;
        return true;
    }

    // Reads the escape after a backslash into scratch_.
    bool Escape() {
        if (p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"': case '\\': case '/': scratch_ += c; return true;
            case 'b': scratch_ += '\b'; return true;
            case 'f': scratch_ += '\f'; return true;
            case 'n': scratch_ += '\n'; return true;
            case 'r': scratch_ += '\r'; return true;
            case 't': scratch_ += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t code = 0;
        if (!Hex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code);
        return true;
    }

    bool Hex4(std::uint32_t& code) {
        if (end_ - p_ < 4) return false;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            code = code << 4 | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    void AppendUtf8(std::uint32_t code) {
        auto byte = [&](std::uint32_t b) { scratch_ += static_cast<char>(b); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)), byte(0x80 | (code >> 6 & 0x3F)),
                byte(0x80 | (code & 0x3F));
        }
    }

    const char* p_;
    const char* end_;
    Handler& handler_;
    std::string scratch_;  // a string with escapes, decoded
    std::string open_;     // '{' or '[' for each object or array still open, innermost last
};

// Reads text into handler; see EventReader.
template <typename Handler>
bool ReadEvents(std::string_view text, Handler& handler) {
    return EventReader<Handler>(text, handler).Read();
}

}  // namespace stylora::json
