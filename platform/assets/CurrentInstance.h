#pragma once
// The process-wide current object of a stand-in service (the engine has one of each): the
// first one made becomes current, MakeCurrent switches, and a destroyed current one leaves
// none. Main thread only.
//
//   class AssetLoader : public CurrentInstance<AssetLoader> {
//       static constexpr const char* kNoCurrent = "There is no asset loader.";

#include <stdexcept>

namespace tapcast::platform {

template <class T>
class CurrentInstance {
public:
    static T* Current() { return current_; }
    // Throws std::logic_error(T::kNoCurrent) when there is none.
    static T& Require() {
        if (current_ == nullptr) throw std::logic_error(T::kNoCurrent);
        return *current_;
    }
    void MakeCurrent() { current_ = static_cast<T*>(this); }

protected:
    CurrentInstance() {
        if (current_ == nullptr) current_ = static_cast<T*>(this);
    }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;
    ~CurrentInstance() {
        if (current_ == static_cast<T*>(this)) current_ = nullptr;
    }

private:
    static inline T* current_ = nullptr;
};

}  // namespace tapcast::platform
