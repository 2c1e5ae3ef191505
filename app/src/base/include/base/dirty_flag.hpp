// The song's dirty flag: set by every change that the engine's arrangement snapshot must hear of (an
// edit, a mixer or beat-pattern change), cleared by the publish that hands the song over. Setting it
// wakes the one listener (the republish timer), so that nothing has to look at the flag while it
// stays clear and the program can sleep. Main thread only.
#pragma once

#include <functional>
#include <utility>

namespace zorvi {

class DirtyFlag {
public:
    explicit DirtyFlag(bool set) : set_(set) {}
    DirtyFlag(const DirtyFlag&) = delete;
    DirtyFlag& operator=(const DirtyFlag&) = delete;

    // `*flag = true` marks the song dirty and wakes the listener, every time (it may be set already);
    // `*flag = false` only clears it.
    DirtyFlag& operator=(bool set)
    {
        set_ = set;
        if (set && wake_) wake_();
        return *this;
    }
    explicit operator bool() const { return set_; }

    // The one listener, replacing the one before; an empty function removes it.
    void on_set(std::function<void()> wake) { wake_ = std::move(wake); }

private:
    bool set_;
    std::function<void()> wake_;
};

}  // namespace zorvi
