/*
 * Plays a list of clips in turn on the video player of the same object. ReadValues fills the clips
 * and finds the player, OnEnable starts the coroutine, and Loop hands one clip at a time to the
 * player and polls it every frame until it stops.
 */
#include "world/ambient/WorldStuffTV.h"

#include "platform/assets/TemplateJson.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::world {

void WorldStuffTV::ReadValues(const nlohmann::json& value, WorldStuffTV& tv) {
    using namespace platform::template_json;
    const std::string where = "worldTV";
    RequireObject(value, where);
    for (const auto& [name, member] : value.items()) {
        const std::string at = Member(where, name);
        if (name == "delayBetweenClips") {
            tv._delayBetweenClips = ReadFloat(member, at);
            if (tv._delayBetweenClips < 0) Fail(at, "0 or more seconds are expected");
        } else if (name == "clips") {
            RequireArray(member, at);
            tv._clips.clear();
            for (std::size_t i = 0; i < member.size(); ++i) {
                const std::string clipAt = Index(at, i);
                RequireObject(member[i], clipAt);
                platform::VideoClipAsset clip;
                for (const auto& [field, v] : member[i].items()) {
                    const std::string fieldAt = Member(clipAt, field);
                    if (field == "id") clip.id = ReadName(v, fieldAt);
                    else if (field == "length") {
                        clip.length = ReadFloat(v, fieldAt);
                        if (!(clip.length > 0)) Fail(fieldAt, "must be positive");
                    } else Fail(fieldAt, "unknown member");
                }
                // Only the id is compulsory; a clip without a length keeps the asset's default.
                if (clip.id.empty()) Fail(Member(clipAt, "id"), "missing");
                tv._clips.push_back(std::move(clip));
            }
        } else {
            Fail(at, "unknown member");
        }
    }
    // The player has to be on the object before this member is read, even if the clip list is
    // empty.
    tv._player = tv.GetComponent<platform::video::VideoPlayer>();
    if (!tv._player) Fail(where, "no videoPlayer beside it");
}

void WorldStuffTV::OnEnable() {
    _index = 0;
    // Loop takes the index modulo the clip count, so it must not start with an empty list, and the
    // list must not be emptied while it runs.
    if (_clips.empty() || !_player) return;
    StartRoutine(Loop());
}

platform::scene::Routine WorldStuffTV::Loop() {
    // With three clips the index goes 0, 1, 2, 0.
    for (_index = 0;; _index = (_index + 1) % _clips.size()) {
        platform::video::VideoPlayer* player = _player.Get();
        if (player == nullptr) co_return;
        player->SetClip(_clips[_index]);
        // Play may take some frames to show as playing, so the first wait is for the start and the
        // second for the end. Without the first, the second could pass at once and the clip would
        // be cut off by the next. If the player goes away both waits end, and the check at the top
        // of the next round leaves the loop.
        player->Play();
        while (_player && !_player->IsPlaying()) co_await platform::NextFrame();
        while (_player && _player->IsPlaying()) co_await platform::NextFrame();
        co_await platform::Delay(_delayBetweenClips);
    }
}

}  // namespace tapcast::world
