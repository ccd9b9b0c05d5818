#pragma once

/// How a gearbox changes gear: by the driver, by itself, or by itself behind a D/N/R/P selector.
enum class Zolt_TransmissionType { Manual, Automatic, Automatic_DNRP };
/// Where the selector of an `Automatic_DNRP` gearbox stands.
enum class Zolt_SemiAutomaticDNRPGear { D, N, R, P };
