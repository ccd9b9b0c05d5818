#pragma once

#include "engine/core/value.h"

/// Whether `left OP right` holds, going by how the two print: a float that prints as 0.1 equals 0.1.
/// Objects are equal if they are the same one. Nothing is less or greater than none.
bool Holds(const Value& left, std::string_view op, const Value& right);
