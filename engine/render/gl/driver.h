#pragma once

/// What the back end learns of the driver behind the current graphics context.
namespace Driver {

/// Looks at the driver of the context that is current, which must stay so until `Forget`.
void Learn();
void Forget();

/// Whether the driver draws on the processor. False while no context is known.
bool IsSoftware();

/// Tells of triangles that have been given to be drawn. A software driver is then paced so that it holds no more
/// than a few thousand of them at once.
void HandOver(int triangles);

}  // namespace Driver
