/*
 * Funnels the three severities into one writer that adds a prefix and, if given, the object
 * concerned.
 */
#include "monetization/monetization_log.h"

#include "engine/core/log.h"

namespace Quillfen::Monetization {
namespace {

void Write(LogLevel level, std::string_view message, Ref<Object> context) {
    // Looked up for each message, so switching `EnableLogs` takes effect at once. Without the
    // settings asset even errors are dropped.
    const Ref<MonetizationData> data = MonetizationData::GetInstance();
    if (!data || !data->EnableLogs) return;
    const std::string about = context ? fmt::format(" [{}]", context->ToString()) : "";
    Log::Write(level, fmt::format("monetization: {}{}", message, about));
}

}  // namespace

void MonetizationUtility::Log(std::string_view message, Ref<Object> context) {
    Write(LogLevel::Info, message, context);
}

void MonetizationUtility::LogWarning(std::string_view message, Ref<Object> context) {
    Write(LogLevel::Warning, message, context);
}

void MonetizationUtility::LogError(std::string_view message, Ref<Object> context) {
    Write(LogLevel::Error, message, context);
}

}  // namespace Quillfen::Monetization
