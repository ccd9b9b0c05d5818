/*
 * Reads the traffic settings as one shared object, and stops with an error on values that the code
 * placing the cars could not work with.
 */
#include "content/traffic/traffic_file.h"

#include "engine/core/guard.h"
#include "engine/scene/resources.h"

const TrafficFile& TrafficFile::Get() {
    return *Resources::Shared("Traffic/File", [] {
        auto file = std::make_shared<TrafficFile>(Resources::Read<TrafficFile>("traffic"));
        // Cars pick by remainder or by a random index, and neither has a result for an empty list.
        if (file->models.empty() || file->paints.empty()) throw FatalError("traffic.json: cars need models and paints");
        // The length of a city loop is divided by this to get its number of cars.
        if (file->cityCarSpacing <= 0) throw FatalError("traffic.json: cityCarSpacing must be above 0");
        return file;
    });
}

void TrafficFile::Describe(TypeBuilder<TrafficFile>& type) {
    using F = TrafficFile;
    type.Field("models", &F::models)
        .Field("paints", &F::paints)
        .Field("corneringAcceleration", &F::corneringAcceleration);
    type.Field("citySpeed", &F::citySpeed).Field("cityCarSpacing", &F::cityCarSpacing);
    type.Field("highwayLaneSpeeds", &F::highwayLaneSpeeds).Field("highwayCarsPerLane", &F::highwayCarsPerLane);
    type.Field("parkedShare", &F::parkedShare);
}
