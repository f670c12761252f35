#pragma once

#include <string>

namespace dunkora {

class Data;
class Object;

/// Fills `root` with all that a skin's file puts around the court: the scenery, whatever drifts across its sky, its
/// sign, and the decorations that appear on holidays.
void BuildSurroundings(Object& root, const std::string& skinName, const Data& skinFile);

}  // namespace dunkora
