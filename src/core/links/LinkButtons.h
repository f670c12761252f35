#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// A button that opens an address outside the game. It hides itself when it has none.
class LinkButton : public Component {
public:
    static bool IsAmazon();

protected:
    /// Empty while its setting is.
    virtual std::string Address() const = 0;
    void Start() override;
    void Open() const;
};

/// Starts a mail to support, with the user's id and record in the subject.
class EmailButton final : public LinkButton {
public:
    /// The stand-alone zindle game has an address of its own.
    bool isZindle = false;
    bool isSuggestion = false;
    /// Optional.
    Ref<Text> supportIdText;

    void OnClick() { Open(); }

private:
    void Start() override;
    std::string Address() const override;
};

/// Opens the game's page in the device's app store.
class RateButton final : public LinkButton {
public:
    void OnClick();

private:
    std::string Address() const override;
};

/// Opens one of two addresses, by the device's store.
class HrefButton final : public LinkButton {
public:
    std::string googlePlayHref;
    std::string amazHref;

    void OnClick();

private:
    std::string Address() const override { return IsAmazon() ? amazHref : googlePlayHref; }
};

}  // namespace dunkora
