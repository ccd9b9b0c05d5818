#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"

/// Compound values in the save file, which itself holds only integers, floats and texts. Old saves rely on every byte.
/// The store queues its writes, so the setters cannot fail and always return true.
namespace Zolt_KeystashX {

/// The first byte of an array block. Vectors and colours are stored as plain `Float` arrays.
enum class ArrayType : uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

bool SetBool(const std::string& name, bool value);
/// Only a stored 1 is true.
bool GetBool(const std::string& name, bool defaultValue = false);

/// As two integers, under key + "_lowBits" and key + "_highBits".
void SetLong(const std::string& key, int64_t value);
int64_t GetLong(const std::string& key, int64_t defaultValue);

/// The default applies only to a missing key: a damaged or short block reads as all zeros.
bool SetVector3(const std::string& key, Vec3 vector);
Vec3 GetVector3(const std::string& key, Vec3 defaultValue);
bool SetColor(const std::string& key, Color color);
Color GetColor(const std::string& key, Color defaultValue);

/// Base64 of the type byte and the little-endian values. A damaged block is logged and reads as empty.
bool SetFloatArray(const std::string& key, std::span<const float> values);
std::vector<float> GetFloatArray(const std::string& key);

}  // namespace Zolt_KeystashX
