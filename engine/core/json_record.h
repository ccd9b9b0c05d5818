#pragma once

#include "engine/core/type_builder.h"

/// The text is not JSON, or does not fit the record. The message names the place: a line and column, or a field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Described records as JSON objects: their scene-data fields, by name, in the order described.
/// Enumerators are written as numbers and read as numbers or names. A record can also be read from an array of its
/// fields in order, as in [0, 1.5, 0], and a colour from "#rrggbb" or "#rrggbbaa".
namespace JsonRecord {

struct ReadOptions {
    /// In a file that people edit, an unknown key is a typing mistake; in saved data it is from another version.
    bool rejectUnknownKeys = false;
    /// Lets a float keep its value where the text has none that is finite: null, which is how such a float is written,
    /// or a number that is too large.
    bool skipNonFinite = false;
    /// Sets a reference or shared pointer that the text gives by name. Without it, they cannot be read.
    std::function<void(const Value& reference, const std::string& name)> resolve;
};

/// Fields that the text leaves out keep their values. After a `JsonError`, some may have changed.
void ReadInto(const Value& record, std::string_view text, const ReadOptions& options = {});
std::string Write(const Value& record);

template <class T>
T Read(std::string_view text) {
    T record{};
    ReadInto(Value::View(record), text);
    return record;
}

template <class T>
std::string Write(const T& record) {
    return Write(Value::View(const_cast<T&>(record)));
}

}  // namespace JsonRecord
