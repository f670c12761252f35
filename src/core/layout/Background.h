#pragma once

#include "platform/render/Drawable.h"

namespace dunkora {

/// A backdrop of one colour.
class Background : public Component {
public:
    Ref<Drawable> fillRenderer;

    void SetColor(Color c) { fillRenderer->color = c; }
};

}  // namespace dunkora
