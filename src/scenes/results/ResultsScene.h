#pragma once

namespace dunkora {

void BuildResultsScene();

}  // namespace dunkora
