/*
 * Reads JSON documents through small handles that never fail on a wrong shape. Parse puts the
 * whole document under shared ownership, and each Data points at one value inside it while sharing
 * that ownership, so a part may outlive the Data it came from. The accessors go through AsJson,
 * where an empty handle reads as null, and check the kind before they convert.
 */
#include "platform/storage/Data.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/storage/Assets.h"

namespace dunkora {
namespace {

using Json = nlohmann::ordered_json;

// Static, because the reference has to outlive the call.
const Json& AsJson(const std::shared_ptr<const void>& node) {
    static const Json missing;
    return node ? *static_cast<const Json*>(node.get()) : missing;
}

std::filesystem::path FileOf(std::string_view name) {
    return Assets::Path(fmt::format("data/{}.json", name));
}

}  // namespace

Data Data::Load(std::string_view name) {
    // A shortage of file handles is not a missing file: ReadFile throws for it, and that passes
    // through here.
    if (const auto text = ReadFile(FileOf(name)))
        if (auto data = Parse(*text)) return *std::move(data);
    Log::Error("the data file \"{}\" is missing or broken", name);
    return {};
}

bool Data::Exists(std::string_view name) {
    return std::filesystem::exists(FileOf(name));
}

std::optional<Data> Data::Parse(std::string_view json) {
    auto document = std::make_shared<const Json>(Json::parse(json, nullptr, /*allow_exceptions=*/false));
    if (document->is_discarded()) return std::nullopt;
    return Data(std::move(document));
}

Data Data::operator[](std::string_view key) const {
    const Json& json = AsJson(node_);
    // A value that is not a record has no members, so lookups can be chained through missing ones.
    const auto member = json.find(std::string(key));
    return member == json.end() ? Data() : Part(&*member);
}

Data Data::At(std::size_t index) const {
    // The checks come first, since the library does not check the index of a constant list itself.
    return IsList() && index < Size() ? Part(&AsJson(node_)[index]) : Data();
}

Data::operator bool() const {
    return !AsJson(node_).is_null();
}

bool Data::IsNumber() const {
    return AsJson(node_).is_number();
}

bool Data::IsText() const {
    return AsJson(node_).is_string();
}

bool Data::IsList() const {
    return AsJson(node_).is_array();
}

bool Data::IsRecord() const {
    return AsJson(node_).is_object();
}

std::size_t Data::Size() const {
    // The library gives a plain number or text the size 1; here it has 0.
    return IsList() || IsRecord() ? AsJson(node_).size() : 0;
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    if (IsList())
        for (const Json& item : AsJson(node_)) items.push_back(Part(&item));
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    std::vector<std::pair<std::string, Data>> members;
    if (IsRecord())
        for (const auto& member : AsJson(node_).items()) members.emplace_back(member.key(), Part(&member.value()));
    return members;
}

bool Data::AsBool(bool fallback) const {
    return AsJson(node_).is_boolean() ? AsJson(node_).get<bool>() : fallback;
}

int Data::AsInt(int fallback) const {
    if (!IsNumber()) return fallback;
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, because converting one outside int's range is undefined. 3e9 gives
    // 2147483647, and 2.9 gives 2.
    return static_cast<int>(std::clamp<double>(AsJson(node_).get<double>(), Limits::min(), Limits::max()));
}

float Data::AsFloat(float fallback) const {
    return IsNumber() ? AsJson(node_).get<float>() : fallback;
}

std::string Data::AsText(std::string_view fallback) const {
    return IsText() ? AsJson(node_).get<std::string>() : std::string(fallback);
}

Vec2 Data::AsVec2(Vec2 fallback) const {
    // Each coordinate falls back by itself: [3] with the fallback (0, 5) gives (3, 5).
    return {At(0).AsFloat(fallback.x), At(1).AsFloat(fallback.y)};
}

Color Data::AsColor(Color fallback) const {
    const std::string text = AsText();
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return fallback;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that a character was no hexadecimal digit.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return fallback;
    // Eight digits hold the opacity in the lowest byte: "#ff800080" gives the colour ff8000 and
    // 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
}

}  // namespace dunkora
