#pragma once
// A small JSON writer for what the core hands the page: objects, arrays, strings, numbers
// and booleans, written in order with the commas between them.
//   JsonWriter json;
//   json.beginObject().key("name").string("Form3").key("fields").beginArray().endArray();
//   json.endObject().text() -> {"name":"Form3","fields":[]}

#include <string>
#include <string_view>
#include <vector>

namespace web {

class JsonWriter {
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    JsonWriter &key(std::string_view name);
    // UTF-8 text, escaped: quotes, backslashes and control characters.
    JsonWriter &string(std::string_view text);
    JsonWriter &boolean(bool value);
    JsonWriter &null();

    const std::string &text() const { return text_; }

private:
    // A comma before a value or key that is not the first of its object or array.
    void separate();

    std::string text_;
    std::vector<bool> first_;  // per open object or array: nothing written in it yet
    bool afterKey_ = false;
};

}  // namespace web
