#pragma once

namespace platform {

// A tone as the system's Beep sounds it.
struct Tone {
    int frequency_hz = 0;
    int duration_ms = 0;
    friend bool operator==(const Tone&, const Tone&) = default;
};

// Where the game's Beep goes. The game's procedures know only this interface.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Starts the tone and returns at once; overlapping tones both sound.
    virtual void beep(Tone tone) = 0;
};

}
