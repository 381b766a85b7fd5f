#pragma once

class SpaceShip;

/// The ship's spec bars: three rows of ten (power, ecosystem, resistance), each lit up to the count of the base
/// value, then in a warning colour up to the count of the value with the bonus. Counts may fall outside 0 to 10;
/// only bars 1 to 10 exist. This is the arithmetic; the panel that draws them comes with the ship screen.
struct Specs {
    struct Row {
        int Base = 0;
        int Boosted = 0;
    };
    Row Power;
    Row Ecosystem;
    Row Resistance;

    /// The counts of a ship, from the base values as the rules see them and those values times the bonuses.
    static Specs Of(const SpaceShip& ship);

    /// Power is a cost factor: one bar at 3, more as it falls (7 at 1).
    static int ComputePowerValue(float v);
    /// Ten bars at 1.35; a lower value gives more.
    static int ComputeEcosystemValue(float v);
    /// None at 1, ten at 15.
    static int ComputeResistanceValue(float v);
};
