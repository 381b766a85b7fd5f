#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Platform.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
glm::vec2 WindowPixels() {
    const glm::ivec2 size = Platform::Current().WindowSize();
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

// Canvas layers are flat, but planets drawn on them have depth: leave them plenty of room in z.
constexpr float kCanvasDepth = 10000;

// The enabled cameras, in the order they were enabled; BuildFrame sorts a copy by depth.
std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Which camera shows each subtree: its content, or for a camera without one, its own node's children.
using Claims = std::unordered_map<const Node*, const Camera*>;

// Draws a node, then its children between its drawables' BeginChildren and EndChildren (closed in reverse order,
// so that what they open nests). A subtree within that another camera shows is that camera's alone: drawn twice,
// it would also show in the wrong units. Two cameras may still show the same content.
void DrawSubtree(Node& node, DrawContext& context, const Claims& claims, bool top = false) {
    if (!node.ActiveInTree()) return;
    if (auto claim = claims.find(&node); !top && claim != claims.end() && claim->second != &context.camera) return;
    std::vector<Drawable*> drawables;
    for (auto* component : node.Components())
        if (auto* drawable = dynamic_cast<Drawable*>(component); drawable && component->IsActive())
            drawables.push_back(drawable);
    for (auto* drawable : drawables) drawable->Draw(context);
    for (auto* drawable : drawables) drawable->BeginChildren(context);
    for (auto* child : node.Children()) DrawSubtree(*child, context, claims);
    for (auto it = drawables.rbegin(); it != drawables.rend(); ++it) (*it)->EndChildren(context);
}

// Window pixels per layer unit where the camera looks: on a canvas everywhere, in perspective at the plane z = 0
// that the camera faces, so that text laid on the map is rasterised near the size at which it shows.
float PixelsPerUnit(const Camera& camera) {
    const glm::vec2 window = WindowPixels();
    if (camera.mode == Camera::Mode::Canvas) return window.y / Camera::kCanvasHeight;
    const glm::mat4 world = camera.GetNode().WorldMatrix();
    const Ray axis{glm::vec3(world[3]), -glm::normalize(glm::vec3(world[2]))};
    const auto hit = axis.IntersectPlaneZ(0);
    if (!hit) return 1;
    const float distance = std::max(glm::length(*hit - axis.origin), camera.nearPlane);
    return window.y / 2 / (std::tan(glm::radians(camera.fieldOfView) / 2) * distance);
}
} // namespace

std::optional<glm::vec3> Ray::IntersectPlaneZ(float planeZ) const {
    if (std::abs(direction.z) < 1e-7F) return std::nullopt;
    const float t = (planeZ - origin.z) / direction.z;
    if (t < 0) return std::nullopt;
    return origin + direction * t;
}

glm::vec2 Camera::CanvasSize() {
    const glm::vec2 window = WindowPixels();
    return {kCanvasHeight * window.x / window.y, kCanvasHeight};
}

glm::mat4 Camera::ViewProjection() const {
    const glm::vec2 window = WindowPixels();
    if (mode == Mode::Canvas) {
        const glm::vec2 canvas = CanvasSize();
        return glm::ortho(0.0F, canvas.x, canvas.y, 0.0F, -kCanvasDepth, kCanvasDepth);
    }
    // From the node's placement, without its scale: a scaled camera node must not stretch the picture.
    const glm::mat4 world = GetNode().WorldMatrix();
    const glm::vec3 eye(world[3]);
    const glm::vec3 forward = -glm::normalize(glm::vec3(world[2]));
    const glm::vec3 up = glm::normalize(glm::vec3(world[1]));
    const glm::mat4 view = glm::lookAt(eye, eye + forward, up);
    const glm::mat4 projection = glm::perspective(glm::radians(fieldOfView), window.x / window.y, nearPlane, farPlane);
    return projection * view;
}

Ray Camera::ScreenToRay(glm::vec2 pixel) const {
    const glm::vec2 window = WindowPixels();
    const glm::vec2 ndc{pixel.x / window.x * 2 - 1, 1 - pixel.y / window.y * 2};
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    auto unproject = [&](float z) {
        const glm::vec4 p = inverse * glm::vec4(ndc, z, 1);
        return glm::vec3(p) / p.w;
    };
    const glm::vec3 nearPoint = unproject(-1), farPoint = unproject(1);
    const glm::vec3 origin = mode == Mode::Perspective ? GetNode().WorldPosition() : nearPoint;
    return {origin, glm::normalize(farPoint - nearPoint)};
}

glm::vec2 Camera::PixelToCanvas(glm::vec2 pixel) { return pixel * (kCanvasHeight / WindowPixels().y); }

glm::vec2 Camera::CanvasToPixel(glm::vec2 canvas) { return canvas * (WindowPixels().y / kCanvasHeight); }

glm::vec2 Camera::WorldToPixel(glm::vec3 world) const {
    const glm::vec2 window = WindowPixels();
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1) / 2 * window.x, (1 - ndc.y) / 2 * window.y};
}

DrawList Camera::BuildFrame(World& /*world*/) {
    DrawList frame;
    frame.pixels = Platform::Current().WindowSize();
    auto& cameras = Cameras();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    std::vector<Camera*> order;
    for (auto& camera : cameras)
        if (camera->IsActive()) order.push_back(camera.Get());
    std::stable_sort(order.begin(), order.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    Claims claims;
    for (Camera* camera : order) claims.emplace(camera->content ? camera->content.Get() : &camera->GetNode(), camera);

    for (Camera* camera : order) {
        DrawLayer& layer = frame.layers.emplace_back();
        layer.viewProjection = camera->ViewProjection();
        layer.colorCurves = camera->colorCurves;
        layer.tiltShift = camera->tiltShift;
        DrawContext context{layer, *camera, PixelsPerUnit(*camera), 1};
        if (Node* content = camera->content.Get())
            DrawSubtree(*content, context, claims, true);
        else
            for (auto* child : camera->GetNode().Children()) DrawSubtree(*child, context, claims);
    }
    return frame;
}

void Camera::OnEnable() { Cameras().emplace_back(*this); }

void Camera::OnDisable() {
    std::erase_if(Cameras(), [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

} // namespace engine
