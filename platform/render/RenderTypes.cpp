/*
 * Ties drawing components to the content system in two steps. The DescribeFields functions bind
 * string names to getter and setter pairs, and RegisterRenderTypes enters six component classes in
 * TypeRegistry under string names. Its own header is included first, so the
 * EnumNames<PrimitiveMesh> specialisation is declared before a template here could need it.
 */
#include "platform/render/RenderTypes.h"

#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "platform/content/FieldTable.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/content/TypeRegistry.h"

namespace Engine {

void MeshRenderer::DescribeFields(FieldTable<MeshRenderer>& t) {
    // Property takes accessor pairs, so the table is handed the class's own getter and setter and
    // not its storage.
    t.Property("mesh", &MeshRenderer::Mesh, &MeshRenderer::SetMesh)
        .Property("color", &MeshRenderer::GetColor, &MeshRenderer::SetColor);
}

void LineRenderer::DescribeFields(FieldTable<LineRenderer>& t) {
    // The strings are independent of the C++ names: Positions() can be renamed without touching
    // "positions", while editing the string changes the name the table is given.
    t.Property("positions", &LineRenderer::Positions, &LineRenderer::SetPositions)
        .Property("width", &LineRenderer::Width, &LineRenderer::SetWidth)
        .Property("color", &LineRenderer::GetColor, &LineRenderer::SetColor)
        .Property("useWorldSpace", &LineRenderer::UseWorldSpace, &LineRenderer::SetUseWorldSpace)
        .Property("dotSpacing", &LineRenderer::DotSpacing, &LineRenderer::SetDotSpacing)
        .Property("endAlpha", &LineRenderer::EndAlpha, &LineRenderer::SetEndAlpha)
        .Property("endMarkerSize", &LineRenderer::EndMarkerSize, &LineRenderer::SetEndMarkerSize)
        .Property("textureScale", &LineRenderer::TextureScale, &LineRenderer::SetTextureScale)
        .Property("dashFill", &LineRenderer::DashFill, &LineRenderer::SetDashFill);
}

void Camera::DescribeFields(FieldTable<Camera>& t) {
    // fieldOfView and orthographicSize are both listed whatever the projection, so neither entry
    // depends on the value of orthographic.
    t.Property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
        .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
        .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
        .Property("depth", &Camera::Depth, &Camera::SetDepth);
}

void ParticleSystem::DescribeFields(FieldTable<ParticleSystem>& t) {
    t.Property("duration", &ParticleSystem::Duration, &ParticleSystem::SetDuration)
        .Property("loop", &ParticleSystem::Loop, &ParticleSystem::SetLoop)
        .Property("emitCount", &ParticleSystem::EmitCount, &ParticleSystem::SetEmitCount)
        .Property("startColor", &ParticleSystem::StartColor, &ParticleSystem::SetStartColor)
        .Property("startSize", &ParticleSystem::StartSize, &ParticleSystem::SetStartSize)
        .Property("startSpeed", &ParticleSystem::StartSpeed, &ParticleSystem::SetStartSpeed)
        .Property("startLifetime", &ParticleSystem::StartLifetime, &ParticleSystem::SetStartLifetime);
}

// Registration happens when this is called, not from static initialisers, so the call has to come
// before a lookup of these names.
void RegisterRenderTypes() {
    TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer");
    TypeRegistry::RegisterComponent<LineRenderer>("LineRenderer");
    TypeRegistry::RegisterComponent<Camera>("Camera");
    TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem");
    // VirtualCamera describes its fields in its own source file, binding data members with Field
    // instead of accessor pairs.
    TypeRegistry::RegisterComponent<VirtualCamera>("VirtualCamera");
    TypeRegistry::RegisterComponent<CameraBrain>("CameraBrain");
}

}  // namespace Engine
