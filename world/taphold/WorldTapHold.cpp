/*
 * Show starts the particles and Hide only clears a flag; Update then stops them once the minimum
 * time has run out.
 */
#include "world/taphold/WorldTapHold.h"

#include "platform/scene/Scene.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::world {

void WorldTapHold::Init(const shell::IContextForWorld& context) { _screenHelper = &context.ScreenHelper(); }

void WorldTapHold::Show() {
    if (platform::scene::ParticleSystem* ps = _ps.Get()) ps->Play();
    _isPlaying = true;
    // With the default 0.5, a Show at time 10 keeps the particles going until 10.5 even if Hide
    // comes at 10.2.
    _minStopTime = GetScene().Host().Time() + _minPlayTime;
    UpdatePosByCursor();
}

void WorldTapHold::Hide() { _isPlaying = false; }

void WorldTapHold::UpdatePosByCursor() {
    if (_screenHelper != nullptr) GetTransform().SetPosition(_screenHelper->CursorToWorldPos());
}

void WorldTapHold::Update() {
    if (_isPlaying) {
        UpdatePosByCursor();
        return;
    }
    platform::scene::ParticleSystem* ps = _ps.Get();
    if (ps != nullptr && ps->IsPlaying() && _minStopTime <= GetScene().Host().Time()) ps->Stop();
}

}  // namespace tapcast::world
