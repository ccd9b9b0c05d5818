/*
 * Converts between described values and JSON by walking both together, choosing each step by the
 * kind of the value's type. Reading parses the whole text first; then Reader descends through
 * records and lists, extending a path such as /items/2 as it goes. A CastError raised on the way
 * carries no place, so the innermost Read turns it into a JsonError with its path, which the outer
 * levels let pass. Writing builds a JSON tree and dumps it as one line.
 */
#include "engine/core/json_record.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Color ParseHexColor(const std::string& text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // The first character and the length are tested before parsing, so that the digits start
    // inside the text. Parsing must also reach the end, which refuses "#12345g".
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw CastError(text + " is not a colour");
    }
    // With alpha, the lowest byte is split off: "#ff800080" gives the colour 0xFF8000 and an alpha
    // of 128/255, about 0.5.
    return hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Color::Hex(bits);
}

void Expect(bool holds, std::string_view expected, const Json& found) {
    if (!holds) throw CastError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

Value Number(const Json& json) {
    Expect(json.is_number(), "a number", json);
    // Integers stay integers, signed or unsigned, because a double would lose digits above 2^53.
    if (json.is_number_float()) return Value::Of(json.get<double>());
    return json.is_number_unsigned() ? Value::Of(json.get<uint64_t>()) : Value::Of(json.get<int64_t>());
}

bool IsNonFinite(const Json& json) {
    // Measured against the range of float, so 1e39 counts as non-finite although a double can hold
    // it.
    return json.is_null() || (json.is_number() && std::abs(json.get<double>()) > std::numeric_limits<float>::max());
}

/// Every number in the text, however deep in arrays and objects.
void CheckWithin(const Bounded& range, const Json& json, const std::string& path) {
    if (json.is_structured()) {
        // For an array, the key is the index as text, so the path reads like /size/1.
        for (const auto& item : json.items()) CheckWithin(range, item.value(), path + '/' + item.key());
    } else if (json.is_number()) {
        const double number = json.get<double>();
        // Both limits are allowed values. Anything that is neither a number nor a container passes
        // here and is left to the read that follows.
        if (number < range.least || number > range.most) {
            // Thrown as a JsonError at once, since the path here may be deeper than the one the
            // surrounding Read would add.
            throw JsonError(fmt::format("at {}: {} is outside {} to {}", path, number, range.least, range.most));
        }
    }
}

class Reader {
public:
    explicit Reader(const JsonRecord::ReadOptions& options) : options_(options) {}

    void Read(const Value& value, const Json& json, const std::string& path) const {
        try {
            ReadKind(value, json, path);
        } catch (const CastError& error) {
            // The path is empty at the root, which is shown as "/".
            throw JsonError(fmt::format("at {}: {}", path.empty() ? "/" : path, error.what()));
        }
    }

private:
    void ReadKind(const Value& value, const Json& json, const std::string& path) const {
        switch (value.Type().kind) {
            case TypeKind::Bool:
                Expect(json.is_boolean(), "true or false", json);
                return value.Assign(Value::Of(json.get<bool>()));
            case TypeKind::Integer: return value.Assign(Number(json));
            case TypeKind::Real:
                // Returning without an assignment is what keeps the field's present value.
                if (options_.skipNonFinite && IsNonFinite(json)) return;
                return value.Assign(Number(json));
            case TypeKind::Enum:
                return value.Assign(json.is_string() ? Value::Of(json.get<std::string>()) : Number(json));
            case TypeKind::Text:
                Expect(json.is_string(), "text", json);
                return value.Assign(Value::Of(json.get<std::string>()));
            case TypeKind::List: return ReadList(value, json, path);
            case TypeKind::Reference:
            case TypeKind::Shared:
                // Null leaves the reference as it is and does not clear it.
                if (json.is_null()) return;
                // Without a resolve function, even a proper name is refused here.
                Expect(json.is_string() && options_.resolve, "a resource's name", json);
                return options_.resolve(value, json.get<std::string>());
            case TypeKind::Record: return ReadRecord(value, json, path);
        }
    }

    void ReadList(const Value& list, const Json& json, const std::string& path) const {
        Expect(json.is_array(), "an array", json);
        // The list takes the array's length first, so that each At(i) below has an element to read
        // into.
        list.Resize(json.size());
        for (size_t i = 0; i < json.size(); ++i) Read(list.At(i), json[i], fmt::format("{}/{}", path, i));
    }

    void ReadRecord(const Value& record, const Json& json, const std::string& path) const {
        // Comes before the check for an object, which would refuse a string. Text for any other
        // record falls through to that check.
        if (Color* color = record.TryGet<Color>(); color && json.is_string()) {
            *color = ParseHexColor(json.get<std::string>());
            return;
        }
        // An array may stand for a nested record but not for the outermost one, whose path is
        // empty.
        const bool positional = json.is_array() && !path.empty();
        Expect(json.is_object() || positional, "an object", json);

        std::vector<std::string_view> names;
        record.ForEachField([&](const MemberInfo& member, const Value& field) {
            const size_t index = names.size();
            // Every field is noted, even one the text leaves out, because the index of the next
            // field and the checks after the loop depend on it.
            names.push_back(member.name);
            // For a record of three fields, [0, 1.5] sets the first two and leaves the third
            // alone.
            if (positional ? index >= json.size() : !json.contains(member.name)) return;
            const Json& item = positional ? json[index] : json[member.name];
            // Checked before the field is read, so that a number out of range is not stored.
            if (const auto* range = member.FindAttribute<Bounded>())
                CheckWithin(*range, item, path + '/' + member.name);
            Read(field, item, path + '/' + member.name);
            if (field.Type().assign) record.SetMember(member.name, field);  // A getter's result is only a copy.
        });

        // These checks need the complete list of names, so they run when the fields have already
        // been written.
        if (positional) {
            if (json.size() > names.size()) throw CastError(fmt::format("expected at most {} entries", names.size()));
        } else if (options_.rejectUnknownKeys) {
            for (const auto& item : json.items()) {
                if (std::ranges::count(names, item.key()) == 0) throw CastError("unknown key " + item.key());
            }
        }
    }

    // Held by reference, so the options must outlive the reader.
    const JsonRecord::ReadOptions& options_;
};

Json ToJson(const Value& value) {
    switch (value.Type().kind) {
        case TypeKind::Bool: return value.As<bool>();
        case TypeKind::Integer:
        case TypeKind::Enum: return value.As<int64_t>();
        case TypeKind::Real: return std::stod(value.ToString());  // So that 0.1f is not written as 0.10000000149.
        case TypeKind::Text: return value.As<std::string>();
        case TypeKind::List: {
            Json array = Json::array();
            for (size_t i = 0; i < value.Size(); ++i) array.push_back(ToJson(value.At(i)));
            return array;
        }
        case TypeKind::Record: {
            // The ordered JSON type keeps insertion order, so the keys come out in the order the
            // fields were described.
            Json object = Json::object();
            value.ForEachField(
                [&](const MemberInfo& member, const Value& field) { object[member.name] = ToJson(field); });
            return object;
        }
        // Both end up as null, which reading takes as leaving the reference alone.
        case TypeKind::Reference:
        case TypeKind::Shared: break;
    }
    return nullptr;
}

}  // namespace

void JsonRecord::ReadInto(const Value& record, std::string_view text, const ReadOptions& options) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts a prefix such as "[json.exception.parse_error.101] " and keeps the text with the
        // line and column.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));  // Without the library's error code.
    }
    // The empty path marks the root for Read and ReadRecord.
    Reader(options).Read(record, json, "");
}

std::string JsonRecord::Write(const Value& record) {
    // The -1 puts everything on one line, and false leaves non-ASCII text unescaped. Invalid UTF-8
    // is replaced; by default the library would throw.
    return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}
