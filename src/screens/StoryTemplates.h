#pragma once

/// The names under which the story registers the templates of its scenes, its endings and the citadel, so that
/// the screens that open them need not know the story: View::InstantiateView(ResourceReferenceTemplate(name)).
class ViewConfiguration;

namespace story_templates {
inline constexpr const char* NightBeaconGreen = "NightBeaconGreenTemplate";
inline constexpr const char* FirstContactBlue = "FirstContactBlueTemplate";
inline constexpr const char* LegacyRed = "LegacyRedTemplate";
inline constexpr const char* SOSYellow = "SOSYellowTemplate";
inline constexpr const char* ShowCitadelOrange = "ShowCitadelOrangeTemplate";
inline constexpr const char* AlienLeavesOrange = "AlienLeavesOrangeTemplate";
inline constexpr const char* BlueEnding = "BlueEndingTemplate";
inline constexpr const char* GreenEnding = "GreenEndingTemplate";
inline constexpr const char* RedEnding = "RedEndingTemplate";
inline constexpr const char* YellowEnding = "YellowEndingTemplate";
inline constexpr const char* OrangeEnding = "OrangeEndingTemplate";

/// Clones the template `name` under the scene's endings and enters it when asked; none when the scene has no
/// such template (the scene's own tests build screens without the story).
ViewConfiguration* Open(const char* name, bool enter = true);
} // namespace story_templates
