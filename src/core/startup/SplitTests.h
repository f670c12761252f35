#pragma once

namespace dunkora {

/// Draws a new install's test groups and stores its tuning. Title data may later overwrite any of it.
void SetupSplitTests(int buildNumber);

}  // namespace dunkora
