/*
 * Asks the current View for the named template; a missing View gives null silently, a failed
 * instantiation null with a logged error.
 */
#include "screens/StoryTemplates.h"

#include "core/ResourceReferenceTemplate.h"
#include "engine/Log.h"
#include "screens/view/View.h"

ViewConfiguration* story_templates::Open(const char* name, bool enter) {
    if (!View::Instance) return nullptr;
    if (auto* screen = View::Instance->InstantiateView(ResourceReferenceTemplate(name), enter)) return screen;
    engine::Log::Error("The scene has no {} to open", name);
    return nullptr;
}
