#pragma once

/// The story scenes' and endings' templates, registered under their names (screens/StoryTemplates.h) when the
/// game scene is built.
namespace scene_templates {
void Register();
}
