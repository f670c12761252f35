#pragma once

#include "platform/Math.h"

namespace dunkora {

/// The surface the game is drawn on, in real pixels.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static float Aspect() { return Width() / Height(); }

private:
    friend class Engine;
    static void SetSize(Vec2 size);
};

}  // namespace dunkora
