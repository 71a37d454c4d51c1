#pragma once
// A sound as the scene refers to it: an id and a length in seconds. There is no sound output
// on this platform; sources only record what they were asked to play.

#include <memory>
#include <string>
#include <utility>

namespace tapcast::platform {

struct AudioClip {
    std::string Id;
    float Length = 0;  // seconds

    static std::shared_ptr<const AudioClip> Make(std::string id, float length) {
        return std::make_shared<const AudioClip>(AudioClip{std::move(id), length});
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace tapcast::platform
