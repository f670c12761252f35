#pragma once

#include <array>
#include <string>

#include "platform/ui/Image.h"

namespace dunkora {

class Text;

/// A rating as a row of whole and half stars, or as one star and a number when the row would be too long.
class StarRating final : public Component {
public:
    static constexpr int kMaxIcons = 5;

    /// Each is the child of an empty star, which is shown or hidden with it.
    std::array<Ref<Image>, kMaxIcons> starIcons;
    /// The single star, with its number.
    Ref<Object> starIcon;
    Ref<Text> starValue;

    void SetStars(float stars) const;
    /// "X 1.5"
    static std::string Format(float stars);
};

}  // namespace dunkora
