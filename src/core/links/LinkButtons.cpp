/*
 * Builds the addresses of the link buttons and hands them to the device. The base class drives
 * everything through the virtual Address(): Start hides the button when it is empty, and Open asks
 * for it again on the press, so a changed id or record is picked up. The subclasses add only their
 * sounds, logging and labels.
 */
#include "core/links/LinkButtons.h"

#include <cctype>

#include "core/audio/GameSounds.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "platform/scene/Object.h"
#include "platform/services/Device.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

// Works byte by byte, so a character of several bytes becomes several escapes; "a b" gives
// "a%20b".
std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kSafeMarks = "-._~";
    std::string encoded;
    for (const unsigned char c : text) {
        // The unsigned type and the limit of 128 keep isalnum within its valid range and stop a
        // locale from passing high bytes as letters.
        const bool safe = (c < 128 && std::isalnum(c)) || kSafeMarks.find(char(c)) != std::string_view::npos;
        encoded += safe ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string SupportId() {
    return PlayerPrefsHelper::GetString(prefs::kPlayFabResultId);
}

}  // namespace

bool LinkButton::IsAmazon() {
    std::string model = Use<Device>().Model();
    // Lower case first, so that "Kindle" matches as well.
    for (char& c : model) c = char(std::tolower(static_cast<unsigned char>(c)));
    return model.find("kindle") != std::string::npos || model.find("amazon") != std::string::npos;
}

void LinkButton::Start() {
    if (Address().empty()) object().SetActive(false);
}

void LinkButton::Open() const {
    if (const std::string address = Address(); !address.empty()) Use<Device>().OpenUrl(address);
}

void EmailButton::Start() {
    if (supportIdText) supportIdText->SetText("ID: " + SupportId());
    LinkButton::Start();
}

std::string EmailButton::Address() const {
    const std::string mailbox =
        Use<Settings>().Text(isZindle ? Settings::kZindleSupportEmail : Settings::kSupportEmail);
    if (mailbox.empty()) return {};
    // With id A1, 3 wins and 2 losses the subject reads "Dunkora (ID:A1)(3 2 t0)".
    return fmt::format("mailto:{}?Subject={}%20(ID:{})({}%20{}%20t0)", mailbox, isSuggestion ? "SUGGESTION" : "Dunkora",
                       PercentEncode(SupportId()), Stats::GetNumWins(), Stats::GetNumLosses());
}

void RateButton::OnClick() {
    FlurryAnalytics::LogScreenEvent("RATE_APP_CLICKED");
    GameSounds::instance->Play_light_click();
    Open();
}

std::string RateButton::Address() const {
    const std::string id = Use<Settings>().Text(IsAmazon() ? Settings::kAmazonAppId : Settings::kGooglePlayAppId);
    if (id.empty()) return {};
    return (IsAmazon() ? "amzn://apps/android?p=" : "market://details?id=") + PercentEncode(id);
}

void HrefButton::OnClick() {
    GameSounds::instance->Play_light_click();
    Open();
}

}  // namespace dunkora
