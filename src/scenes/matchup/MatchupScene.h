#pragma once

namespace dunkora {

void BuildMatchupScene();

}  // namespace dunkora
