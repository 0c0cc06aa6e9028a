/*
 * Appends JSON to one string, with a stack of flags, one per open object or array, deciding where
 * commas go. Every value and key passes through separate() first; the closing calls don't. Nesting
 * is not checked: each end call needs its matching begin.
 */
#include "json.h"

#include <cstdio>

namespace web {

void JsonWriter::separate() {
    // A value after its key takes no comma: in {"a":1,"b":2} the commas are settled by the keys
    // alone.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) text_ += ',';
        first_.back() = false;
    }
}

JsonWriter &JsonWriter::beginObject() {
    separate();
    text_ += '{';
    first_.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::endObject() {
    text_ += '}';
    first_.pop_back();
    return *this;
}

JsonWriter &JsonWriter::beginArray() {
    separate();
    text_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::endArray() {
    text_ += ']';
    first_.pop_back();
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view name) {
    string(name);
    text_ += ':';
    // Set only after string(), whose own separate() would otherwise use it up.
    afterKey_ = true;
    return *this;
}

JsonWriter &JsonWriter::string(std::string_view text) {
    separate();
    text_ += '"';
    for (const char c : text) {
        // Where char is signed, the bytes of Cyrillic letters are negative and would pass for
        // control characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text_ += escaped;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter &JsonWriter::boolean(bool value) {
    separate();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter &JsonWriter::null() {
    separate();
    text_ += "null";
    return *this;
}

}  // namespace web
