#pragma once

#include <optional>

#include "platform/Math.h"

namespace dunkora {

/// What a person wants of the two controls.
struct Intent {
    /// -1 left, 0, or +1 right.
    int move = 0;
    bool jump = false;
};

/// One person's two thumbs on the touch screen.
class Thumbs {
public:
    enum class Seat { Alone, Left, Right };

    explicit Thumbs(Seat seat);

    /// Posts the touches that bring the controls to `intent` in the next frame.
    void Play(Intent intent);

private:
    struct Finger {
        int id;
        std::optional<Vec2> at;

        /// Lifts it when there is no `place`.
        void Put(std::optional<Vec2> place);
    };

    /// The pixel that lies `across` of the way from this person's left to their right.
    Vec2 Place(float across) const;

    Seat seat_;
    Finger mover_, jumper_;
};

}  // namespace dunkora
