/*
 * Loads the tables of looks, sprites and colours on the first `Read`, and then answers lookups in
 * them by number. `ReadTable` refuses an empty table, which lets `Wrapped` divide by the size
 * without a test. The lookups load nothing themselves, so a caller has to come through `Get` or
 * `Read` first.
 */
#include "presentation/model/CharacterSprites.h"

#include "core/model/Singleton.h"
#include "platform/Log.h"
#include "platform/storage/Data.h"

namespace dunkora {
namespace {

Sprite ReadSprite(const Data& data) {
    // A layer without a name becomes an empty sprite, and nothing is loaded for it.
    const std::string name = data.AsText();
    return name.empty() ? Sprite() : Sprite::Load(name);
}

Color ReadColor(const Data& data) {
    return data.AsColor();
}

Look ReadLook(const Data& data) {
    const auto sprite = [&](std::string_view key) { return ReadSprite(data[key]); };
    const auto color = [&](std::string_view key) { return ReadColor(data[key]); };
    return {.hairBehind = sprite("hairBehind"),
            .head = sprite("head"),
            .headOutline = sprite("headOutline"),
            .mouth = sprite("mouth"),
            .face = sprite("face"),
            .hair = sprite("hair"),
            .eyes = sprite("eyes"),
            .nose = sprite("nose"),
            .brows = sprite("brows"),
            .skinTone = color("skinTone"),
            .headColor = color("headColor"),
            .mouthColor = color("mouthColor"),
            .hairColor = color("hairColor"),
            .eyesColor = color("eyesColor"),
            .browsColor = color("browsColor")};
}

// The element type follows from the reader that is passed in.
template <class T>
std::vector<T> ReadTable(const Data& tables, std::string_view name, T (*read)(const Data&)) {
    std::vector<T> table;
    for (const Data& item : tables[name].Items()) table.push_back(read(item));
    // Stops here, with the table's name, because `Wrapped` would later take a remainder by zero.
    if (table.empty()) throw EngineError(fmt::format("The look table \"{}\" is empty", name));
    return table;
}

template <class T>
const T& Wrapped(const std::vector<T>& table, int num) {
    // The size is made signed, or a negative `num` would be converted to a huge unsigned one. The
    // second remainder then brings negatives into range: with 5 entries, -1 goes to -1 + 5 = 4 and
    // stays 4, while 7 goes to 2 + 5 = 7 and back to 2.
    const int size = static_cast<int>(table.size());
    return table[static_cast<std::size_t>((num % size + size) % size)];
}

}  // namespace

const CharacterSprites& CharacterSprites::Read() {
    if (read_) return *this;
    const Data tables = Data::Load("looks");
    p1 = ReadTable(tables, "p1", ReadLook);
    p1Female = ReadTable(tables, "p1Female", ReadLook);
    p1Backup = ReadTable(tables, "p1Backup", ReadLook);
    p1BackupFemale = ReadTable(tables, "p1BackupFemale", ReadLook);
    p2 = ReadTable(tables, "p2", ReadLook);
    p2Female = ReadTable(tables, "p2Female", ReadLook);
    hats = ReadTable(tables, "hats", ReadSprite);
    customSkinTones = ReadTable(tables, "customSkinTones", ReadColor);
    customHairColors = ReadTable(tables, "customHairColors", ReadColor);
    customEyesColors = ReadTable(tables, "customEyesColors", ReadColor);
    jersey = ReadSprite(tables["jersey"]);
    jerseyFemale = ReadSprite(tables["jerseyFemale"]);
    jerseyGraphics = ReadTable(tables, "jerseyGraphics", ReadSprite);
    ballFills = ReadTable(tables, "ballFills", ReadSprite);
    clothingColors = ReadTable(tables, "clothingColors", ReadColor);
    // Set last, so that a read that throws leaves it false and the next call starts over.
    read_ = true;
    return *this;
}

void CharacterSprites::Awake() {
    BecomeSingleton(*this);
}

const Look& CharacterSprites::GetLook(bool isP2, bool isBackup, bool isFemale, int num) const {
    // The side is tested before `isBackup`, so a computer's backup draws from the same table as
    // its starter.
    if (isP2) return Wrapped(isFemale ? p2Female : p2, num);
    if (isBackup) return Wrapped(isFemale ? p1BackupFemale : p1Backup, num);
    return Wrapped(isFemale ? p1Female : p1, num);
}

Color CharacterSprites::ClothingColor(int num) const {
    return Wrapped(clothingColors, num);
}

const Sprite& CharacterSprites::JerseyGraphic(int num) const {
    return Wrapped(jerseyGraphics, num);
}

const Sprite& CharacterSprites::BallFill(int num) const {
    return Wrapped(ballFills, num);
}

}  // namespace dunkora
