/*
 * Plays skeleton animations on numbered tracks: each track has a current record with a linked
 * queue behind it, and records are recycled through a pool. SetAnimation and AddAnimation put
 * records on a track, Update moves time on and calls the complete handlers, and Apply writes the
 * state of each occupied track into a pose. Handles share ownership of a record but also carry its
 * serial, so raising the serial cuts them all off at once. The update id and the updating flag
 * keep handlers from disturbing records that are still in use.
 */
#include "platform/skeleton/SkeletonTracks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace tapcast::platform::skeleton {

namespace {

// Frame deltas are floats: sixty steps of 1/60 s must reach 1 s.
constexpr double kTimeEpsilon = 1e-5;

// With the tolerance, 0.999995 reaches an end of 1, while 0.9999 does not.
bool Reached(double time, double end) { return time + kTimeEpsilon >= end; }

}  // namespace

// --- entry handles ---

std::string_view SkeletonEntry::Name() const {
    return IsLive() && record_->animation != nullptr ? std::string_view(record_->animation->name) : std::string_view{};
}

float SkeletonEntry::AnimationEnd() const { return IsLive() ? record_->animation->duration : 0.0f; }

namespace {

// A looping time just below the end reads as 0, which agrees with the loop count in Complete: with
// a duration of 2, a time of 5 gives 1, and 3.999995 gives 0. A length of 0 must return before
// fmod, which would yield NaN.
float AnimationTimeOf(const detail::SkeletonEntryRecord& record) {
    const double end = record.animation->duration;
    const double t = record.time;
    if (end <= 0) return 0;
    if (!record.loop) return static_cast<float>(std::min(t, end));
    double wrapped = std::fmod(t, end);
    if (end - wrapped < kTimeEpsilon) wrapped = 0;
    return static_cast<float>(wrapped);
}

// A warm pose keeps its strings: the name is copied only when it changed.
void AssignName(std::string& to, std::string_view name) {
    if (to != name) to.assign(name);
}

}  // namespace

float SkeletonEntry::AnimationTime() const { return IsLive() ? AnimationTimeOf(*record_) : 0.0f; }

// Worked out from the time and not from completedOnce. The time of a looping entry is never
// wrapped in the record, so such an entry reads as complete from its first pass of the end
// onwards.
bool SkeletonEntry::IsComplete() const { return IsLive() && record_->current && Reached(record_->time, record_->animation->duration); }

// Takes the place of a removed handler, marked by token 0, before growing the list. NewRecord
// restarts the tokens at 1, so a token means something only together with the entry it came from.
int SkeletonEntry::AddCompleteHandler(SkeletonCompleteHandler handler) const {
    if (!IsLive() || !handler) return 0;
    auto& handlers = record_->handlers;
    const int token = record_->nextToken++;
    for (auto& h : handlers) {
        if (h.token == 0) {
            h.token = token;
            h.call = std::move(handler);
            return token;
        }
    }
    handlers.push_back({token, std::move(handler)});
    return token;
}

void SkeletonEntry::RemoveCompleteHandler(int token) const {
    if (!IsLive() || token <= 0) return;
    for (auto& h : record_->handlers) {
        if (h.token == token) {
            // Blanked and not erased: Dispatch may be walking this list by index, and erasing
            // would shift the later handlers so that one is skipped.
            h.token = 0;
            h.call = nullptr;
        }
    }
}

// --- pose ---

std::string_view SkeletonPose::AnimationOn(int track) const {
    for (const auto& t : tracks)
        if (t.track == track) return t.animation;
    return {};
}

float SkeletonPose::TimeOn(int track) const {
    for (const auto& t : tracks)
        if (t.track == track) return t.time;
    return 0;
}

void SkeletonPose::CopyFrom(const SkeletonPose& other) {
    tracks.resize(other.tracks.size());
    for (std::size_t i = 0; i < other.tracks.size(); ++i) {
        tracks[i].track = other.tracks[i].track;
        // Equal sources that are not null mean the name was already copied from the same data, so
        // not even a comparison is needed.
        if (tracks[i].source != other.tracks[i].source || other.tracks[i].source == nullptr)
            AssignName(tracks[i].animation, other.tracks[i].animation);
        tracks[i].source = other.tracks[i].source;
        tracks[i].time = other.tracks[i].time;
    }
}

// --- tracks ---

SkeletonTracks::SkeletonTracks(std::shared_ptr<const SkeletonAsset> data) : data_(std::move(data)) {}

// Handles can outlive the tracks because they share the records, so the serials are raised to make
// them stale. Dropping the handlers also breaks the ownership cycle that arises when a handler
// captures a handle to its own entry.
SkeletonTracks::~SkeletonTracks() {
    for (auto& record : pool_) {
        ++record->serial;
        record->handlers.clear();
        record->next = nullptr;
        record->current = false;
    }
}

const SkeletonAnimationData& SkeletonTracks::RequireAnimation(std::string_view name) const {
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (animation == nullptr)
        throw std::out_of_range(fmt::format("skeleton {}: no animation \"{}\"", data_ ? data_->Key() : "(none)", name));
    return *animation;
}

// Resets a recycled record except for two fields. The serial must keep rising, or handles from the
// record's earlier use would match again, and poolIndex is how Handle finds the owning pointer.
SkeletonTracks::Record& SkeletonTracks::NewRecord(int track, const SkeletonAnimationData& animation, bool loop) {
    Record* r = nullptr;
    if (!free_.empty()) {
        r = free_.back();
        free_.pop_back();
    } else {
        pool_.push_back(std::make_shared<Record>());
        r = pool_.back().get();
        r->poolIndex = pool_.size() - 1;
        // Room for the usual one or two handlers, so a warm pool never grows a handler list.
        r->handlers.reserve(2);
    }
    r->animation = &animation;
    r->track = track;
    r->time = 0;
    r->delay = 0;
    r->mixDuration = 0;
    r->loop = loop;
    r->current = false;
    r->completedOnce = false;
    r->loopsDone = 0;
    // Lets UpdateTrack recognise entries made during the running update. The 0 used outside an
    // update never equals the running id, which is raised before the tracks are walked.
    r->bornInUpdate = updating_ ? updateId_ : 0;
    r->next = nullptr;
    r->nextToken = 1;
    return *r;
}

void SkeletonTracks::Retire(Record* record) {
    // Handles read it as replaced from now on; its memory waits for the end of an update, as
    // a handler of it may still be running.
    ++record->serial;
    record->current = false;
    record->next = nullptr;
    if (updating_) {
        retired_.push_back(record);
    } else {
        record->handlers.clear();
        free_.push_back(record);
    }
}

void SkeletonTracks::RetireChain(Record* record) {
    while (record != nullptr) {
        // Read first, since Retire clears the link.
        Record* next = record->next;
        Retire(record);
        record = next;
    }
}

void SkeletonTracks::BecomeCurrent(Track& track, Record& record, double time) {
    record.current = true;
    record.time = time;
    track.current = &record;
    // A ring: with 32 places, the 33rd name goes to place 0, over the oldest.
    track.history[track.historyCount % kHistory] = record.animation;
    ++track.historyCount;
    ++track.played;
}

SkeletonEntry SkeletonTracks::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimationData& animation = RequireAnimation(name);
    Track& t = tracks_[track];
    // Retiring comes before NewRecord, so outside an update the new entry can reuse the record
    // just freed. During an update the old record is held back and another one is taken.
    RetireChain(t.current);
    t.current = nullptr;
    Record& r = NewRecord(track, animation, loop);
    BecomeCurrent(t, r, 0);
    return Handle(r);
}

SkeletonEntry SkeletonTracks::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimationData& animation = RequireAnimation(name);
    Track& t = tracks_[track];
    Record& r = NewRecord(track, animation, loop);
    // Negative delays and NaN become 0. On an empty track the delay is stored but does not hold
    // the entry back.
    r.delay = delay > 0 ? delay : 0;
    if (t.current == nullptr) {
        BecomeCurrent(t, r, 0);
    } else {
        Record* last = t.current;
        while (last->next != nullptr) last = last->next;
        last->next = &r;
    }
    return Handle(r);
}

SkeletonEntry SkeletonTracks::GetCurrent(int track) const {
    const auto it = tracks_.find(track);
    if (it == tracks_.end() || it->second.current == nullptr) return {};
    return Handle(*it->second.current);
}

void SkeletonTracks::ClearTrack(int track) {
    const auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    RetireChain(it->second.current);
    // Only the entries go; the track stays in the map with its history and its played count.
    it->second.current = nullptr;
}

void SkeletonTracks::ClearTracks() {
    for (auto& [index, track] : tracks_) {
        (void)index;
        RetireChain(track.current);
        track.current = nullptr;
    }
}

void SkeletonTracks::Update(float delta) {
    const double d = delta > 0 ? delta : 0.0;
    ++updateId_;
    updating_ = true;
    // Tracks are never erased, so a handler that adds one does not disturb this walk.
    for (auto& [index, track] : tracks_) {
        (void)index;
        UpdateTrack(track, d);
    }
    updating_ = false;
    // All tracks have been walked, so the handlers of these records have returned and their lists
    // can be emptied for reuse.
    for (Record* r : retired_) {
        r->handlers.clear();
        free_.push_back(r);
    }
    retired_.clear();
}

void SkeletonTracks::UpdateTrack(Track& track, double delta) {
    Record* r = track.current;
    // A handler on an earlier track may have just set this entry; advancing it now would take it
    // off time 0 in the update that made it.
    if (r == nullptr || r->bornInUpdate == updateId_) return;
    r->time += delta;
    if (!Complete(*r)) return;
    // Queued entries take over once the one before has passed its end plus their delay.
    while (track.current == r && r->next != nullptr) {
        Record* q = r->next;
        // With a duration of 1 and a delay of 0.5 the threshold is 1.5, so at a time of 1.7 the
        // queued entry starts at 0.2. For a looping entry this means the end of its first loop
        // plus the delay, as its time keeps adding up.
        const double threshold = static_cast<double>(r->animation->duration) + q->delay;
        if (!Reached(r->time, threshold)) break;
        // One queued by a handler of this update starts at 0 and waits for the next update.
        const bool fresh = q->bornInUpdate == updateId_;
        const double leftOver = fresh ? 0.0 : std::max(0.0, r->time - threshold);
        r->next = nullptr;
        track.current = nullptr;
        Retire(r);
        BecomeCurrent(track, *q, leftOver);
        r = q;
        // A long step can carry the left-over time past the end of the new entry too, so the loop
        // goes on to the next in the queue. It stops when a handler has taken the entry off its
        // track.
        if (fresh || !Complete(*r)) return;
    }
}

// The serial taken at the start shows whether a handler retired the record, in which case the
// caller must not go on with it. True does not mean that the entry completed: one still short of
// its end returns true as well.
bool SkeletonTracks::Complete(Record& record) {
    const std::uint64_t serial = record.serial;
    const double end = record.animation->duration;
    if (!record.loop) {
        if (record.completedOnce || !Reached(record.time, end)) return true;
        record.completedOnce = true;
        Dispatch(record);
        return record.serial == serial;
    }
    if (end <= 0) {
        // A looping entry of no length passes its end in every update.
        ++record.loopsDone;
        Dispatch(record);
        return record.serial == serial;
    }
    // Counted from the total time: a duration of 0.5 and a time of 1.7 give 3 loops, so a single
    // step from 0.4 to 1.7 calls the handlers three times, unless one of them replaces the entry.
    const long loops = static_cast<long>(std::floor((record.time + kTimeEpsilon) / end));
    while (record.loopsDone < loops && record.serial == serial) {
        ++record.loopsDone;
        Dispatch(record);
    }
    return record.serial == serial;
}

// The size is read again in each round, so a handler appended by a running one is called in the
// same pass.
void SkeletonTracks::Dispatch(Record& record) {
    const SkeletonEntry handle = Handle(record);
    // By index: handlers may add handlers (appended, or in a removed one's place).
    for (std::size_t i = 0; i < record.handlers.size(); ++i) {
        const int token = record.handlers[i].token;
        if (token == 0) continue;
        // Moved out for the call, because the handler may remove itself or make the list grow, and
        // either would destroy the function while it runs.
        SkeletonCompleteHandler call = std::move(record.handlers[i].call);
        call(handle);
        // Put back only if the place still has the same token. After a removal it holds 0, or the
        // token of a newer handler whose function must not be overwritten.
        if (i < record.handlers.size() && record.handlers[i].token == token) record.handlers[i].call = std::move(call);
    }
}

// Fills the pose by position, and tracks without an entry take no place, so a position can belong
// to another track than last time. Comparing the source catches that and renews the name; the last
// resize drops places left over from a fuller pose.
void SkeletonTracks::Apply(SkeletonPose& pose) const {
    std::size_t n = 0;
    for (const auto& [index, track] : tracks_) {
        if (track.current == nullptr) continue;
        if (pose.tracks.size() <= n) pose.tracks.emplace_back();
        SkeletonPoseTrack& p = pose.tracks[n++];
        p.track = index;
        const SkeletonAnimationData* animation = track.current->animation;
        if (p.source != animation) {
            AssignName(p.animation, animation->name);
            p.source = animation;
        }
        p.time = AnimationTimeOf(*track.current);
    }
    pose.tracks.resize(n);
}

std::vector<std::string> SkeletonTracks::PlayedNames(int track) const {
    std::vector<std::string> names;
    const auto it = tracks_.find(track);
    if (it == tracks_.end()) return names;
    const Track& t = it->second;
    const std::size_t count = std::min(t.historyCount, kHistory);
    // With 40 names recorded this runs from 8 to 39, reading places 8 to 31 and then 0 to 7, which
    // is oldest first.
    for (std::size_t i = t.historyCount - count; i < t.historyCount; ++i) names.push_back(t.history[i % kHistory]->name);
    return names;
}

int SkeletonTracks::EntriesPlayed(int track) const {
    const auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.played;
}

std::vector<int> SkeletonTracks::TrackIndices() const {
    std::vector<int> indices;
    for (const auto& [index, track] : tracks_) {
        (void)track;
        indices.push_back(index);
    }
    return indices;
}

}  // namespace tapcast::platform::skeleton
