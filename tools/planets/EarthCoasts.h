#pragma once

namespace planets {

/// How far a point of Earth lies inside land, in degrees of arc: positive on land, negative at sea, zero on the
/// coast. Longitude runs from -180 (west) to 180 and latitude from -90 (south) to 90.
double EarthLand(double longitude, double latitude);

/// Where Earth's land is dry: 0 for green country, up to 1 in the hearts of the great deserts.
double EarthDryness(double longitude, double latitude);

/// Earth's high ground: 0 on the plains, up to 1 along the crest of the highest range.
double EarthHeights(double longitude, double latitude);

} // namespace planets
