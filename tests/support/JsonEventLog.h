#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/JsonEvents.h"

namespace stylora::testing {

// Writes down the events of a JSON read, from our reader or from nlohmann's
// SAX parser, in one form, so the two can be compared event for event.
struct JsonEventLog {
    std::string log;

    // Our reader's events.
    bool Null() { return Put("null"); }
    bool Bool(bool b) { return Put(b ? "true" : "false"); }
    bool Integer(std::int64_t v) { return Put("int " + std::to_string(v)); }
    bool Unsigned(std::uint64_t v) { return Put("unsigned " + std::to_string(v)); }
    bool Float() { return Put("float"); }
    bool String(std::string_view s) { return Put("string " + std::to_string(s.size()) + ":" + std::string(s)); }
    bool Key(std::string_view s) { return Put("key " + std::to_string(s.size()) + ":" + std::string(s)); }
    bool StartObject() { return Put("{"); }
    bool EndObject() { return Put("}"); }
    bool StartArray() { return Put("["); }
    bool EndArray() { return Put("]"); }

    // nlohmann's.
    using Json = nlohmann::json;
    bool null() { return Null(); }
    bool boolean(bool b) { return Bool(b); }
    bool number_integer(Json::number_integer_t v) { return Integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Unsigned(v); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Float(); }
    bool string(Json::string_t& s) { return String(s); }
    bool binary(Json::binary_t&) { return Put("binary"); }
    bool key(Json::string_t& s) { return Key(s); }
    bool start_object(std::size_t) { return StartObject(); }
    bool end_object() { return EndObject(); }
    bool start_array(std::size_t) { return StartArray(); }
    bool end_array() { return EndArray(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool Put(const std::string& event) {
        log += event;
        log += '\n';
        return true;
    }
};

// Both reads of a text: whether each took it, and the events of each up to where it stopped.
struct JsonReads {
    bool oursTook = false, theirsTook = false;
    std::string ours, theirs;
};
inline JsonReads ReadBothWays(std::string_view text) {
    JsonEventLog ours, theirs;
    JsonReads reads;
    reads.oursTook = json::ReadEvents(text, ours);
    reads.theirsTook = nlohmann::json::sax_parse(text.begin(), text.end(), &theirs);
    reads.ours = std::move(ours.log);
    reads.theirs = std::move(theirs.log);
    return reads;
}

}  // namespace stylora::testing
