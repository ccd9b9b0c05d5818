/*
 * Logs the exception being handled under the culprit's name, rethrowing it to find out its type.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

void ReportException(ObjectId culprit) {
    const Object* object = culprit.Find();
    const std::string name = object ? object->ToString() : "a listener";
    try {
        // Needs an exception in flight; without one, a bare throw ends the program.
        throw;
    } catch (const FatalError&) {
        // Caught ahead of std::exception, its base class, which would otherwise swallow it.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", name, error.what());
    } catch (...) {
        Log::Error("Exception in {}", name);
    }
}
