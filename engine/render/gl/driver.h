#pragma once

/// What the back end learns of the driver behind the current graphics context.
namespace Driver {

/// Looks at the driver of the context that is current, which must stay so until `Forget`.
void Learn();
void Forget();

/// Whether the driver draws on the processor. False while no context is known.
bool IsSoftware();

}  // namespace Driver
