#pragma once

#include "foundation/singletons.h"

namespace Quillfen::Monetization {

class MonetizationData final : public Patterns::SingletonSettingsAsset<MonetizationData> {
public:
    bool EnableLogs = false;

    static void Describe(TypeBuilder<MonetizationData>& type) {
        type.Field("EnableLogs", &MonetizationData::EnableLogs);
    }
};

/// Every message about ads goes through here, and is written only if `EnableLogs` is set.
namespace MonetizationUtility {

void Log(std::string_view message, Ref<Object> context = nullptr);
void LogWarning(std::string_view message, Ref<Object> context = nullptr);
void LogError(std::string_view message, Ref<Object> context = nullptr);

}  // namespace MonetizationUtility

}  // namespace Quillfen::Monetization
