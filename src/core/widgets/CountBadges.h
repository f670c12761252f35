#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// A bubble that shows a count, and nothing while there is none. It refreshes when it is shown and on "UpdateNum".
class CountBadge : public Component {
public:
    Ref<Object> bg;
    Ref<Text> num;

    void UpdateNum();

protected:
    CountBadge();

    virtual int Count() const = 0;
    void OnEnable() override { UpdateNum(); }
};

/// Counts the free-gold videos that are due.
class NumGoldVidsIcon final : public CountBadge {
    int Count() const override;
};

/// Shows an integer preference.
class NumItemIcon final : public CountBadge {
public:
    explicit NumItemIcon(std::string key) : playerPref(std::move(key)) {}

    std::string playerPref;

private:
    int Count() const override;
};

}  // namespace dunkora
