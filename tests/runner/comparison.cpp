/*
 * Evaluates a script's comparison operators on two values. Holds picks the operator and leaves the
 * work to AreEqual or Order, which both read numbers through NumberOf, from the printed text or an
 * enum's integer.
 */
#include "tests/runner/comparison.h"

#include "engine/core/parse.h"
#include "engine/core/type_builder.h"
#include "tests/runner/words.h"

namespace {

std::optional<long double> NumberOf(const Value& value) {
    return value.Is(TypeKind::Enum) ? value.As<int>() : ParseAs<long double>(value.ToString());
}

bool AreEqual(const Value& left, const Value& right) {
    if (left.AsObject() && right.AsObject()) return left.AsObject() == right.AsObject();
    const auto a = NumberOf(left);
    const auto b = NumberOf(right);
    // Two texts are compared as written, so "1.0" differs from "1"; a text and a number are
    // compared as numbers.
    const bool bothText = left.Is(TypeKind::Text) && right.Is(TypeKind::Text);
    return a && b && !bothText ? *a == *b : left.ToString() == right.ToString();
}

std::partial_ordering Order(const Value& left, const Value& right) {
    // Unordered makes all four of <, <=, > and >= false, where a text that is no number throws.
    if (!left.Target() || !right.Target()) return std::partial_ordering::unordered;
    const auto a = NumberOf(left);
    const auto b = NumberOf(right);
    if (!a || !b) throw ScriptError("{} is not a number", (a ? right : left).ToString());
    return *a <=> *b;
}

}  // namespace

bool Holds(const Value& left, std::string_view op, const Value& right) {
    if (op == "==") return AreEqual(left, right);
    if (op == "!=") return !AreEqual(left, right);
    if (op == "<") return Order(left, right) < 0;
    if (op == "<=") return Order(left, right) <= 0;
    if (op == ">") return Order(left, right) > 0;
    if (op == ">=") return Order(left, right) >= 0;
    throw ScriptError("{} is not a comparison", op);
}
