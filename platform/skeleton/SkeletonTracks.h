#pragma once
// The animation tracks of a skeleton. Tracks are sparse ints (0, 1..n, 1000, ...), each with
// a current entry and a queue behind it; Update advances them in track order.
//
//   SkeletonEntry e = tracks.SetAnimation(0, "idle", false);   // replaces, drops the queue
//   e.AddCompleteHandler([](const SkeletonEntry&) { ... });
//   tracks.AddAnimation(1000, "boost_loop", true, 0);           // after the current one ends
//
// Completion:
//   - a non-looping entry completes once, in the update in which its time reaches its end; it
//     stays current afterwards, holding its last frame (an entry of length 0 completes in its
//     first update);
//   - a looping entry completes once per loop (every pass of its end);
//   - an entry that was replaced or cleared before that never completes.
// Handlers run inside Update (the frame's animation phase) in the order they were added and
// may play, queue or clear on any track: an entry set from a handler (or from anything else
// during an update) starts at time 0 and first advances in the next update, so a handler that
// plays the next entry chains without recursion. When a handler replaces the entry, the other
// handlers of that one completion still run; later completions do not come.
// A queued entry becomes current in the update in which the entry before it passes its end
// plus the queued entry's delay, after that entry's completion; it starts with the time left
// over, and the entry before it is replaced. Queued onto a track with no current entry, it
// becomes current at once, at time 0.
//
// Handles (SkeletonEntry) stay safe to read for ever: once their entry left its track they
// read as replaced (no name, time 0, never complete), also after the tracks are gone.
// Entries come from a pool: once warm, playing, queuing and advancing allocate nothing.
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonAsset.h"

namespace tapcast::platform::skeleton {

class SkeletonEntry;
class SkeletonTracks;
using SkeletonCompleteHandler = std::function<void(const SkeletonEntry&)>;

namespace detail {

struct SkeletonEntryRecord {
    struct Handler {
        int token = 0;  // 0: removed
        SkeletonCompleteHandler call;
    };
    std::uint64_t serial = 1;  // moves on when the entry leaves its track
    std::size_t poolIndex = 0;
    const SkeletonAnimationData* animation = nullptr;
    int track = 0;
    double time = 0;  // track time: seconds advanced since it became current
    float delay = 0;
    float mixDuration = 0;
    bool loop = false;
    bool current = false;
    bool completedOnce = false;
    long loopsDone = 0;
    std::uint64_t bornInUpdate = 0;
    SkeletonEntryRecord* next = nullptr;  // the queue behind it
    std::vector<Handler> handlers;
    int nextToken = 1;
};

}  // namespace detail

// A handle to one entry of a track. Default: no entry (reads as replaced).
class SkeletonEntry {
public:
    SkeletonEntry() = default;

    // False for a default handle or once the entry left its track (replaced or cleared).
    bool IsLive() const { return record_ && record_->serial == serial_; }
    bool IsReplaced() const { return !IsLive(); }
    explicit operator bool() const { return IsLive(); }

    std::string_view Name() const;
    int TrackIndex() const { return IsLive() ? record_->track : -1; }
    // Seconds since it became current (0 while queued).
    float TrackTime() const { return IsLive() ? static_cast<float>(record_->time) : 0.0f; }
    // The time into the animation: clamped to its end, or wrapped when looping.
    float AnimationTime() const;
    // The animation's duration.
    float AnimationEnd() const;
    bool IsComplete() const;
    bool Loop() const { return IsLive() && record_->loop; }
    bool IsCurrent() const { return IsLive() && record_->current; }
    float Delay() const { return IsLive() ? record_->delay : 0.0f; }
    // Recorded only: the stand-in does not blend.
    float MixDuration() const { return IsLive() ? record_->mixDuration : 0.0f; }
    void SetMixDuration(float seconds) const {
        if (IsLive()) record_->mixDuration = seconds;
    }

    // A token (> 0) for RemoveCompleteHandler; 0 (nothing added) for an entry that left.
    int AddCompleteHandler(SkeletonCompleteHandler handler) const;
    // Later completions no longer call it; unknown tokens are ignored.
    void RemoveCompleteHandler(int token) const;

    bool operator==(const SkeletonEntry& other) const { return record_ == other.record_ && serial_ == other.serial_; }

private:
    friend class SkeletonTracks;
    SkeletonEntry(std::shared_ptr<detail::SkeletonEntryRecord> record, std::uint64_t serial)
        : record_(std::move(record)), serial_(serial) {}

    std::shared_ptr<detail::SkeletonEntryRecord> record_;
    std::uint64_t serial_ = 0;
};

// What Apply computed: per track (in track order) its current animation and animation time.
struct SkeletonPoseTrack {
    int track = 0;
    std::string animation;
    float time = 0;
    // The data `animation` was copied from, so a warm pose skips copying an unchanged name;
    // null when not known (the name is then compared).
    const SkeletonAnimationData* source = nullptr;
};

struct SkeletonPose {
    std::vector<SkeletonPoseTrack> tracks;
    // Empty when the track has no entry in the pose.
    std::string_view AnimationOn(int track) const;
    float TimeOn(int track) const;
    // Becomes a copy of `other` element-wise, so a warm pose reuses its strings.
    void CopyFrom(const SkeletonPose& other);
};

class SkeletonTracks {
public:
    static constexpr std::size_t kHistory = 32;

    explicit SkeletonTracks(std::shared_ptr<const SkeletonAsset> data = {});
    SkeletonTracks(const SkeletonTracks&) = delete;
    SkeletonTracks& operator=(const SkeletonTracks&) = delete;
    // Every handle reads as replaced afterwards.
    ~SkeletonTracks();

    const std::shared_ptr<const SkeletonAsset>& Data() const { return data_; }

    // Throws std::out_of_range naming the skeleton and the name for an unknown animation
    // (nothing changes then).
    SkeletonEntry SetAnimation(int track, std::string_view name, bool loop);
    SkeletonEntry AddAnimation(int track, std::string_view name, bool loop, float delay);
    // The current entry, or a default handle.
    SkeletonEntry GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track by `delta` seconds (negative counts as 0).
    void Update(float delta);
    void Apply(SkeletonPose& pose) const;
    bool IsUpdating() const { return updating_; }

    // Recorded: the latest names played on a track (oldest first, at most kHistory) and how
    // many entries it played (set, and queued ones that became current).
    std::vector<std::string> PlayedNames(int track) const;
    int EntriesPlayed(int track) const;
    // Tracks that were ever used, in order.
    std::vector<int> TrackIndices() const;
    // Entries made so far (the pool's size).
    std::size_t PooledEntries() const { return pool_.size(); }

private:
    using Record = detail::SkeletonEntryRecord;
    struct Track {
        Record* current = nullptr;
        std::array<const SkeletonAnimationData*, kHistory> history{};
        std::size_t historyCount = 0;  // all names ever recorded
        int played = 0;
    };

    const SkeletonAnimationData& RequireAnimation(std::string_view name) const;
    Record& NewRecord(int track, const SkeletonAnimationData& animation, bool loop);
    void Retire(Record* record);
    void RetireChain(Record* record);
    void BecomeCurrent(Track& track, Record& record, double time);
    void UpdateTrack(Track& track, double delta);
    // Calls the handlers of the completions `record` reached; false when it left its track.
    bool Complete(Record& record);
    void Dispatch(Record& record);
    SkeletonEntry Handle(Record& record) const { return SkeletonEntry(pool_[record.poolIndex], record.serial); }

    std::shared_ptr<const SkeletonAsset> data_;
    std::map<int, Track> tracks_;
    std::vector<std::shared_ptr<Record>> pool_;
    std::vector<Record*> free_;
    std::vector<Record*> retired_;  // left during an update, back to the pool after it
    std::uint64_t updateId_ = 0;
    bool updating_ = false;
};

}  // namespace tapcast::platform::skeleton
