// Playing an audio or video file as the alarm. The media-graph layer plugs in here; until it
// does, nothing can be played and every call reports so, which sends the alarm down its
// fallback: the failure message, then the ringing sound after the escalation time.
#pragma once

#include <string>

namespace clockreel {

class MediaAlarm {
public:
    // True when the file plays; fullScreen asks for a video on the whole screen.
    bool play(const std::wstring& path, bool fullScreen);
    void stop();
    bool playing() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace clockreel
