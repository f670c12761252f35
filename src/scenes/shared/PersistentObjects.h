#pragma once

namespace dunkora {

/// Makes the objects that live for the whole launch. The first scene calls it.
void BuildPersistentObjects();

}  // namespace dunkora
