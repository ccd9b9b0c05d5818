#pragma once

/// How a differential shares its torque between its two wheels.
enum class Zolt_DifferentialType { Open, Limited, FullLocked, Direct };
