/*
 * Finds the arena skin for a number. The number picks a name from a fixed table, the name
 * completes the path of a data file, and ArenaSkin::Read turns that file's data into a skin.
 * Nothing is kept between calls, so each successful call loads and reads its file again. An empty
 * result tells the caller that there is no skin to apply.
 */
#include "presentation/arena/ArenaSkinUtilities.h"

#include <array>

#include "platform/storage/Data.h"

namespace dunkora {
namespace {

// A name's position is its skin number, and the lookup goes by position alone; the digits inside a
// name are never parsed. Inserting, removing or sorting entries would therefore give other numbers
// a different arena, so a new name belongs at the end, together with a larger kNumSkins. Too many
// names for that size fail to compile, but too few leave null pointers at the end, which must not
// be turned into a string. Each name is also part of a path: changing a letter here without
// renaming the data makes the lookup come back empty.
constexpr std::array<const char*, ArenaSkinUtilities::kNumSkins> kSkinNames{"ArenaSkin_00_Default",
                                                                            "ArenaSkin_01_UrbanCourt",
                                                                            "ArenaSkin_02_Waterfront",
                                                                            "ArenaSkin_03_Beach",
                                                                            "ArenaSkin_04_Desert",
                                                                            "ArenaSkin_05_SpookyIce",
                                                                            "ArenaSkin_06_NightGreen",
                                                                            "ArenaSkin_07_CityBright",
                                                                            "ArenaSkin_08_LushGreen",
                                                                            "ArenaSkin_09_Hell",
                                                                            "ArenaSkin_10_Autumn",
                                                                            "ArenaSkin_11_Alien",
                                                                            "ArenaSkin_12_Blue-ish",
                                                                            "ArenaSkin_13_BrightGreen",
                                                                            "ArenaSkin_14_Mountains",
                                                                            "ArenaSkin_15_Hell2",
                                                                            "ArenaSkin_16_PurplePlatforms",
                                                                            "ArenaSkin_17_Alien2",
                                                                            "ArenaSkin_18_GenericIndoor",
                                                                            "ArenaSkin_19_ConcreteBeems",
                                                                            "ArenaSkin_20_GenericOutside",
                                                                            "ArenaSkin_21_GreyFloor",
                                                                            "ArenaSkin_22_Alien2",
                                                                            "ArenaSkin_23_UrbanCourt",
                                                                            "ArenaSkin_24_Autumn",
                                                                            "ArenaSkin_25_SpookyIce",
                                                                            "ArenaSkin_26_IndoorNatural",
                                                                            "ArenaSkin_27_CartoonLights",
                                                                            "ArenaSkin_28_fadedBakery",
                                                                            "ArenaSkin_29_CityPurple",
                                                                            "ArenaSkin_30_CityModern",
                                                                            "ArenaSkin_31_PanoramaCity",
                                                                            "ArenaSkin_32_PanormamaCityGreyScale",
                                                                            "ArenaSkin_33_PlayGround",
                                                                            "ArenaSkin_34_TropicalBeach",
                                                                            "ArenaSkin_35_CityWalk",
                                                                            "ArenaSkin_36_FlatMeso",
                                                                            "ArenaSkin_37_FlatMesoGrey",
                                                                            "ArenaSkin_38_FlatMesoGrey",
                                                                            "ArenaSkin_39_DistantCity",
                                                                            "ArenaSkin_40_DistantCity",
                                                                            "ArenaSkin_41_DistantCity",
                                                                            "ArenaSkin_42_VectorCity",
                                                                            "ArenaSkin_43_VectorCity",
                                                                            "ArenaSkin_44_VectorCity",
                                                                            "ArenaSkin_45_VectorCity",
                                                                            "ArenaSkin_46_NewYork",
                                                                            "ArenaSkin_47_FerrisWheel",
                                                                            "ArenaSkin_48_FerrisWheelWater",
                                                                            "ArenaSkin_49_nightBeforeChristmas",
                                                                            "ArenaSkin_50_SummerCity",
                                                                            "ArenaSkin_51_SummerCity",
                                                                            "ArenaSkin_52_Renewables",
                                                                            "ArenaSkin_53_RoadToCity",
                                                                            "ArenaSkin_54_SpringCity",
                                                                            "ArenaSkin_55_VectorCity",
                                                                            "ArenaSkin_56_Halloween",
                                                                            "ArenaSkin_57_Christmas",
                                                                            "ArenaSkin_58_ChristmasHouse",
                                                                            "ArenaSkin_59_ChristmasLogHouse",
                                                                            "ArenaSkin_60_ChristmasLogHouse",
                                                                            "ArenaSkin_61_ThanksGiving",
                                                                            "ArenaSkin_62_NightCitySky",
                                                                            "ArenaSkin_63_CityPurpleSky",
                                                                            "ArenaSkin_64_Philly",
                                                                            "ArenaSkin_65_Boston",
                                                                            "ArenaSkin_66_Pittsburgh",
                                                                            "ArenaSkin_67_BeachFullColor",
                                                                            "ArenaSkin_68_FarmLand",
                                                                            "ArenaSkin_69_GenericIndoor",
                                                                            "ArenaSkin_70_Patriotic",
                                                                            "ArenaSkin_71_SummerCityWithSign",
                                                                            "ArenaSkin_72_SummerCityWithSign",
                                                                            "ArenaSkin_73_SummerCityWithSign",
                                                                            "ArenaSkin_74_ParkWalkway",
                                                                            "ArenaSkin_75_AfricanCity",
                                                                            "ArenaSkin_76_CactusMountains",
                                                                            "ArenaSkin_77_MountainSunset",
                                                                            "AS_Bkg_78_Blank",
                                                                            "AS_Bkg_79_VeryBasic"};

}  // namespace

// For 5 the table gives ArenaSkin_05_SpookyIce, which is put behind the directory, checked and
// read. Numbers too low and numbers too high are treated differently: a negative one has no skin,
// while one past the end falls back to the last name. A caller that walks upward through the
// numbers thus can't tell from an empty result that it has passed the last skin, and must compare
// with kNumSkins.
std::optional<ArenaSkin> ArenaSkinUtilities::LoadSkinFromIndex(int index) {
    // Must come before the table is read, because the min below bounds the index only from above:
    // -1 would pass through it and read in front of the array.
    if (index < 0) return std::nullopt;
    // kNumSkins - 1 is the last valid position, so kNumSkins and any larger number ask for the
    // same file, the one named at the table's end. The directory and the name are joined with
    // nothing between them, so the directory has to bring its own separator.
    const std::string path = std::string(ArenaSkinDirectory) + kSkinNames[std::min(index, kNumSkins - 1)];
    // Checked after the index has been bounded, so a listed name without data gives no skin
    // instead of falling back to a neighbour. The caller then keeps the arena it has, and Load is
    // not asked for a path that was just found absent.
    if (!Data::Exists(path)) return std::nullopt;
    // The path doubles as the skin's name, which Read needs to be unique to the file: the names in
    // the table all differ, so two files never share one. Numbers past the end share the last file
    // and so, rightly, its name too. The skin is returned by value and belongs to the caller.
    return ArenaSkin::Read(path, Data::Load(path));
}

}  // namespace dunkora
